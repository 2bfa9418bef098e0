#pragma once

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

}  // namespace test
