#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

/// Small helpers for text, numbers, dates and layout.

inline constexpr const char* kBitmapFont = "fonts/bmfont.fnt";
inline constexpr const char* kSystemFont = "fonts/AllType.ttf";

/// The non-empty pieces between occurrences of the delimiter, after skipping the leading characters
/// that occur anywhere in it.
void Split2String(const std::string& text, std::vector<std::string>& out,
                  const std::string& delimiter);
/// The same pieces, each read by `String2Int`.
void Split2Int(const std::string& text, std::vector<int>& out, const std::string& delimiter);

std::string Int2String(int value);
/// The number that a text starts with, after white space, clamped to an int; 0 without one.
int String2Int(std::string_view text);
/// The text with a number in place of its first "%d". Nothing else in it has a meaning, so it is
/// safe for texts that come from files.
std::string withNumber(std::string text, int number);
/// The text with `value` in place of its first placeholder.
std::string withText(std::string text, const std::string& value,
                     std::string_view placeholder = "%s");
/// A count after a signed change: at least 0, and without overflow.
int changedCount(int count, int change);

/// Reads a text such as "FF8800"; a group that is missing or not hexadecimal gives 0.
engine::Color Hex2Color3B(const std::string& text);

/// Today's local date: months and days count from 1, the day of the year from 0.
void DaysInYear(int& year, int& month, int& day, int& dayOfYear);

/// The point at those fractions of a node's size, or of the window's.
engine::Vec2 PerVec2(float fx, float fy, const engine::Node* node = nullptr);
engine::Vec2 PerVec2Center(const engine::Node* node = nullptr);

/// Centres an icon, a gap and a label as one group across the background's width.
void AlignBtnCenter(const engine::Node* background, engine::Node* icon, engine::Node* label,
                    float gap);

engine::Label* zel_CreateLabel(const std::string& text, float size, bool bitmapFont);
