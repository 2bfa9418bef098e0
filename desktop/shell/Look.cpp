/*
 * Makes the sprites and labels of the shell's pieces. Pictures and panels get their frames through
 * loadedFrame, which loads the sheet before it requires the frame, so callers need not prepare
 * anything.
 */
#include "desktop/shell/Look.h"

#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace desktop::shell {

SpriteFrame* loadedFrame(const std::string& name) {
    // The prefix alone picks the sheet: "shell_banner.png" is sought in Shell.plist,
    // "common_btn_gray.png" in CommonRes.plist.
    spriteFrames().loadSheet(name.starts_with("shell_") ? "sheets/Shell.plist"
                                                        : "sheets/CommonRes.plist");
    return spriteFrames().require(name);
}

Sprite* picture(const std::string& frame) {
    return make<Sprite>(loadedFrame(frame));
}

NineSliceSprite* panel(const std::string& frame, Size size) {
    auto* sprite = make<NineSliceSprite>(loadedFrame(frame), Rect{});
    sprite->setSize(size);
    return sprite;
}

Label* label(const std::string& text, float size, Color color) {
    auto* result = Label::withSystemFont(text, "fonts/AllType.ttf", size);
    result->setColor(color);
    return result;
}

Label* paragraph(const std::string& text, float size, Size box, Color color) {
    auto* result = label(text, size, color);
    result->setBox(box);
    result->setAlignment(HAlign::Center, VAlign::Center);
    result->setShrinksToFit(true);
    return result;
}

}  // namespace desktop::shell
