#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test {

/// Makes every test fail that ends with a warning it did not take.
void watchLog();

/// Takes the warnings so far that contain `text` and returns how many there were.
int takeWarnings(const std::string& text);
/// Fails the test for each warning so far that it did not take.
void expectNoWarnings();

/// The lines of any level that the test has logged and that contain `text`.
std::vector<std::string> loggedLines(const std::string& text);
/// Runs `action`, on the thread that logs it, after each line that contains `text`.
void whenLogged(const std::string& text, std::function<void()> action);

}  // namespace test
