#include "event/EventArt.h"

#include "core/GameData.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

/// Null while no package is ready.
SpriteFrame* packagePicture(const std::string& name) {
    const GameData* data = GameData::getInstance();
    if (data->getCurEventData().resState != PackageState::Ready) return nullptr;
    return SpriteFrame::fromFile(data->getEventResPath() + name);
}

}  // namespace

Sprite* createEventSprite(const std::string& frameName) {
    Sprite* sprite = Sprite::fromFrame(frameName);
    if (SpriteFrame* picture = packagePicture(frameName)) {
        const Size builtIn = sprite->size();
        sprite->setFrame(picture);
        sprite->setSize(builtIn);
    }
    return sprite;
}

void showEventPicture(ImageView& view, const std::string& frameName) {
    if (SpriteFrame* picture = packagePicture(frameName)) {
        const Size builtIn = view.size();
        view.setPicture(picture);
        view.setSize(builtIn);
    }
}
