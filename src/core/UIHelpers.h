#pragma once

#include <string>

#include "core/MySprite.h"
#include "core/ZOrder.h"
#include "engine/text/Label.h"

/// One call each for the pieces that most screens are made of.

/// Adds a label in the bitmap font.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        engine::Vec2 position, engine::Color color = engine::colors::white,
                        engine::Vec2 anchor = engine::anchor::middle);

/// A button with a white caption in the bitmap font at its centre, scaled down if it is too wide.
MySprite* captionedButton(const std::string& frameName, const std::string& caption,
                          float captionSize, MySprite::Callback callback,
                          ClickAction action = ClickAction::Shrink);

/// Scales a node down, never up, so that it is at most that wide.
void shrinkToWidth(engine::Node* node, float maxWidth);
/// The same for a label, now and whenever its text changes.
void keepWithinWidth(engine::Label* label, float maxWidth);
/// The room for a caption between a button's round ends.
float captionWidth(const engine::Node* button);
/// `AlignBtnCenter`, with the label scaled down to the room that the icon leaves on the button.
void fitIconAndLabel(const engine::Node* button, engine::Node* icon, engine::Node* label,
                     float gap);

/// Adds a dialog to the running scene, if there is one, under one of the names in `dialogs`. A name
/// is open only once, since two fingers may press two buttons that lead to it.
void showDialog(engine::Node* dialog, const std::string& name = {}, int z = zorder::kGlobalDialog);

/// Covers the running scene with an invisible widget of that tag that swallows every touch, or
/// takes it away.
void setTouchBlocker(int tag, bool blocks);
