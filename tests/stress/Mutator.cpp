/*
 * Damages a copy of the input: binary() overwrites aligned 32-bit words, text() replaces tokens or
 * drops and repeats lines, and json() edits the parsed tree and writes it out again. Each makes
 * changeCount() small changes and now and then takes a rougher way that can break the form. The
 * choices come from the one Dice the caller owns, so adding, dropping or reordering a draw changes
 * what a given seed produces.
 */
#include "tests/stress/Mutator.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <climits>
#include <cstring>
#include <vector>

using rapidjson::Value;

namespace stress {
namespace {

constexpr int kIntegers[] = {0,   1,     -1,    2,       3,       4,       5,           7,
                             31,  127,   255,   256,     -100,    1000,    65535,       65536,
                             100, 99999, -9999, 1 << 24, 1 << 29, INT_MAX, INT_MAX - 1, INT_MIN};
constexpr const char* kNumerals[] = {"0.5",  "1e-9",  "1e-40",      "1e9", "-1e9", "3e38",
                                     "1e39", "1e308", "4294967296", "nan", "inf",  "-0"};
// clang-format off
constexpr const char* kTexts[] = {
    "", " ", "%s%s%n", "%d%d", "%", "%999999999d", "\\n\\n", "\n", ",", ";;", "\"", "&#0;", "&#x110000;",
    "\xFF\xFE", "\xE2\x82", "\xF0\x9F\x8E\xB9", "\xD9\x84\xD8\xA7 1 \xD9\x8E", "\xE0\xA5\x8D",
    "..", "/", "../../escaped", "/dev/zero", "db", "home_bg.png", "CommonRes.plist"};
constexpr const char* kJsonValues[] = {"null", "true", "false", "0", "\"\"", "[]", "{}", "[0,0]", "[[]]"};
// clang-format on

struct Span {
    std::size_t start, length;
};

/// The stretches between the signs that structure XML, tables and stored values.
std::vector<Span> tokensOf(const std::string& text) {
    constexpr const char* kSigns = "<>\"=,;@&\n\t";
    std::vector<Span> tokens;
    for (std::size_t end = 0; end < text.size();) {
        const std::size_t start = text.find_first_not_of(kSigns, end);
        if (start == std::string::npos) break;
        end = std::min(text.find_first_of(kSigns, start), text.size());
        const bool isMarkup = (start > 0 && text[start - 1] == '<') || text[end] == '=';
        if (!isMarkup) tokens.push_back({start, end - start});
    }
    return tokens;
}

// Lists the value itself before its descendants, so the list is never empty. The pointers lead
// into the tree and hold only until it changes, which is why changeValue() gathers them anew on
// each call.
void collect(Value& value, std::vector<Value*>& all) {
    all.push_back(&value);
    if (value.IsArray()) {
        for (Value& element : value.GetArray()) collect(element, all);
    } else if (value.IsObject()) {
        // By index: clang finds the member iterators' comparison ambiguous in C++20.
        for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i) {
            collect(value.MemberBegin()[i].value, all);
        }
    }
}

}  // namespace

std::string Mutator::binary(std::string bytes) {
    // changeBytes() may shorten the data, so the size is checked before each change; 16 bytes
    // still leave four words to choose from.
    for (int i = changeCount(); i > 0 && bytes.size() >= 16; --i) {
        if (m_dice.percent(25)) {
            changeBytes(bytes);
            continue;
        }
        // Headers and the first records matter most.
        const std::size_t reach = m_dice.percent(60) ? 128 : bytes.size();
        const int number = extremeNumber();
        // Only whole words at multiples of four are hit: 18 bytes give 18 / 4 = 4 places, at 0, 4,
        // 8 and 12, so the copy stays within the string.
        std::memcpy(&bytes[4 * m_dice.below(std::min(reach, bytes.size()) / 4)], &number, 4);
    }
    return bytes;
}

std::string Mutator::text(std::string text) {
    for (int i = changeCount(); i > 0 && !text.empty(); --i) {
        const int way = m_dice.below(10);
        way == 0 ? changeBytes(text) : way == 1 ? changeLines(text) : changeToken(text);
    }
    return text;
}

std::string Mutator::json(const std::string& original) {
    if (m_dice.percent(10)) return text(original);
    rapidjson::Document document;
    document.Parse(original.c_str());
    for (int i = changeCount(); i > 0; --i) changeValue(document);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // The writer's defaults refuse nan and inf, so a number that was set to one of them ends the
    // output at that point.
    document.Accept(writer);
    return buffer.GetString();
}

int Mutator::extremeNumber() {
    return m_dice.pick(kIntegers);
}

std::string Mutator::oddText() {
    if (m_dice.percent(10)) return std::string(3000, m_dice.pick(std::string("W9 [")));
    return m_dice.pick(kTexts);
}

int Mutator::changeCount() {
    return m_dice.between(1, m_dice.percent(25) ? 12 : 3);
}

void Mutator::changeBytes(std::string& bytes) {
    const std::size_t at = m_dice.below(bytes.size());
    switch (m_dice.below(5)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, m_dice.between(1, 16)); break;
        case 2: bytes.insert(at, oddText()); break;
        default: bytes[at] = static_cast<char>(m_dice.below(256));
    }
}

void Mutator::changeToken(std::string& text) {
    const std::vector<Span> tokens = tokensOf(text);
    if (tokens.empty()) return;
    const Span target = m_dice.pick(tokens), other = m_dice.pick(tokens);
    const bool isNumber = text[target.start] >= '0' && text[target.start] <= '9';
    std::string token = m_dice.percent(50) ? oddText() : text.substr(other.start, other.length);
    // A leading digit makes a number, so 7 mostly becomes another number and seldom a text; -7
    // counts as text here.
    if (m_dice.percent(isNumber ? 85 : 10)) {
        token = m_dice.percent(75) ? std::to_string(extremeNumber()) : m_dice.pick(kNumerals);
    }
    text.replace(target.start, target.length, token);
}

void Mutator::changeLines(std::string& text) {
    // A draw before the first newline finds none, and npos + 1 wraps to 0, the start of the first
    // line. A draw on a newline gives the start of the line after it.
    const auto lineStart = [&] { return text.rfind('\n', m_dice.below(text.size())) + 1; };
    const std::size_t start = lineStart();
    const std::string line = text.substr(start, text.find('\n', start) + 1 - start);
    switch (m_dice.below(3)) {
        case 0: text.erase(start, line.size()); break;
        case 1: text.insert(lineStart(), line); break;
        default: text.resize(start);
    }
}

void Mutator::changeValue(rapidjson::Document& document) {
    auto& memory = document.GetAllocator();
    std::vector<Value*> all;
    collect(document, all);
    Value& value = *m_dice.pick(all);
    // A deep copy, because either pick may contain the other, and the assignment below moves its
    // source, which would leave a null in the tree.
    Value other(*m_dice.pick(all), memory);
    // The one branch that can turn a value into another kind, say a number into an array; the
    // others keep the kind that a reader expects.
    if (m_dice.percent(10)) {
        value.CopyFrom(rapidjson::Document().Parse(m_dice.pick(kJsonValues)), memory);
    } else if (other.GetType() == value.GetType() && m_dice.percent(60)) {
        value = other;
    } else if (value.IsBool()) {
        value.SetBool(!value.GetBool());
    } else if (value.IsNumber()) {
        value.SetInt(extremeNumber());
        if (m_dice.percent(30)) value.SetDouble(std::atof(m_dice.pick(kNumerals)));
    } else if (value.IsString()) {
        value.SetString(text(value.GetString()).c_str(), memory);
    } else if (value.IsArray() && !value.Empty()) {
        value.Erase(value.Begin() + m_dice.below(value.Size()));
    } else if (value.IsObject() && value.MemberCount() > 0) {
        value.EraseMember(value.MemberBegin() + m_dice.below(value.MemberCount()));
    }
}

}  // namespace stress
