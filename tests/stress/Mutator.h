#pragma once

#include <rapidjson/document.h>

#include <string>

#include "tests/stress/Dice.h"

namespace stress {

/// Damages inputs in a few places. Most damage keeps the form of the input, so that it gets past
/// the parser to the code that trusts what was parsed.
class Mutator {
public:
    explicit Mutator(Dice& dice) : m_dice(dice) {}

    /// Any bytes, among them 32-bit numbers.
    std::string binary(std::string bytes);
    /// Lines that hold numbers and words: XML, tables, stored values.
    std::string text(std::string text);
    std::string json(const std::string& original);

    int extremeNumber();
    std::string oddText();

private:
    int changeCount();
    void changeBytes(std::string& bytes);
    void changeToken(std::string& text);
    void changeLines(std::string& text);
    void changeValue(rapidjson::Document& document);

    Dice& m_dice;
};

}  // namespace stress
