/*
 * Lays out a question, a note and two buttons on a sheet, each button carrying the answer it
 * stands for. The buttons sit 152 to either side of the middle, no on the left.
 */
#include "desktop/shell/QuestionSheet.h"

#include <algorithm>

#include "desktop/shell/Look.h"

using namespace engine;

namespace desktop::shell {

QuestionSheet::QuestionSheet(const std::string& name, const Texts& texts, Answer answer)
    : Sheet(name, texts.title, 500, std::move(answer)) {
    card()->add(paragraph(texts.question, 38, {600, 60}, {42, 132, 245}), {kWidth / 2, 318});
    card()->add(paragraph(texts.note, 28, {600, 100}, kNoteColor), {kWidth / 2, 226});
    addChoice(texts.no, "common_btn_gray.png", kWidth / 2 - 152, false);
    addChoice(texts.yes, "common_btn_orange.png", kWidth / 2 + 152, true);
}

void QuestionSheet::addChoice(const std::string& caption, const std::string& frame, float x,
                              bool yes) {
    std::string role = caption;
    // "Yes" gives the role "yes". The parameter is unsigned because tolower is undefined for
    // negative values, which bytes beyond ASCII may have as plain char.
    std::ranges::transform(role, role.begin(), [](unsigned char c) { return std::tolower(c); });
    Widget* button = addButton(role, frame, {x, 92}, yes);
    button->add(label(caption, 34), button->center() + Vec2{0, 2});
}

}  // namespace desktop::shell
