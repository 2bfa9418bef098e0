#include "core/Utils.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "engine/app/Director.h"
#include "engine/base/Calendar.h"

using namespace engine;

namespace {

int clampedToInt(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

std::uint8_t hexGroupAt(std::string_view text, std::size_t place) {
    const std::string_view group = text.substr(std::min(place, text.size()), 2);
    std::uint8_t value = 0;
    std::from_chars(group.data(), group.data() + group.size(), value, 16);
    return value;
}

}  // namespace

void Split2String(const std::string& text, std::vector<std::string>& out,
                  const std::string& delimiter) {
    out.clear();
    for (std::size_t start = text.find_first_not_of(delimiter); start < text.size();) {
        const std::size_t next =
            delimiter.empty() ? std::string::npos : text.find(delimiter, start);
        const std::size_t end = std::min(next, text.size());
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
}

void Split2Int(const std::string& text, std::vector<int>& out, const std::string& delimiter) {
    std::vector<std::string> pieces;
    Split2String(text, pieces, delimiter);
    out.resize(pieces.size());
    std::ranges::transform(pieces, out.begin(), String2Int);
}

std::string Int2String(int value) {
    return std::to_string(value);
}

int String2Int(std::string_view text) {
    return clampedToInt(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::string withNumber(std::string text, int number) {
    return withText(std::move(text), Int2String(number), "%d");
}

std::string withText(std::string text, const std::string& value, std::string_view placeholder) {
    const std::size_t place = text.find(placeholder);
    if (place != std::string::npos) text.replace(place, placeholder.size(), value);
    return text;
}

int changedCount(int count, int change) {
    return std::max(clampedToInt(static_cast<long long>(count) + change), 0);
}

Color Hex2Color3B(const std::string& text) {
    return {hexGroupAt(text, 0), hexGroupAt(text, 2), hexGroupAt(text, 4)};
}

void DaysInYear(int& year, int& month, int& day, int& dayOfYear) {
    const std::tm today = calendar::localNow();
    year = today.tm_year + 1900;
    month = today.tm_mon + 1;
    day = today.tm_mday;
    dayOfYear = today.tm_yday;
}

Vec2 PerVec2(float fx, float fy, const Node* node) {
    return (node ? node->size() : windowSize()).at({fx, fy});
}

Vec2 PerVec2Center(const Node* node) {
    return PerVec2(0.5f, 0.5f, node);
}

void AlignBtnCenter(const Node* background, Node* icon, Node* label, float gap) {
    if (!background || !icon || !label) return;
    icon->setAnchorPoint(anchor::right);
    label->setAnchorPoint(anchor::left);
    const float labelWidth = label->width() * label->scaleX();
    icon->setX((background->width() - icon->width() - labelWidth - gap) / 2 + icon->width());
    label->setX(icon->x() + gap);
}

Label* zel_CreateLabel(const std::string& text, float size, bool bitmapFont) {
    return bitmapFont ? Label::withBitmapFont(text, kBitmapFont, size)
                      : Label::withSystemFont(text, kSystemFont, size);
}
