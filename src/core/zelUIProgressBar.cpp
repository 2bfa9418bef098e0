#include "core/zelUIProgressBar.h"

#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace {

Sprite* spriteOf(const std::string& image) {
    SpriteFrame* frame = spriteFrames().find(image);
    Sprite* sprite = frame || image.empty() ? make<Sprite>(frame) : Sprite::fromFile(image);
    sprite->setName(image);
    return sprite;
}

}  // namespace

zelUIProgressBar* zelUIProgressBar::create(const std::string& fillImage,
                                           const std::string& backgroundImage) {
    return make<zelUIProgressBar>(fillImage, backgroundImage);
}

zelUIProgressBar::zelUIProgressBar(const std::string& fillImage, const std::string& backgroundImage)
    : m_background(addBar(backgroundImage, 0)), m_fill(addBar(fillImage, 1)) {
    m_background->setPercentage(100);
    setSize(m_background->size());
    setDirection(eProgressDirection::LeftToRight);
}

ProgressTimer* zelUIProgressBar::addBar(const std::string& image, int z) {
    auto* timer = make<ProgressTimer>(spriteOf(image));
    timer->setType(ProgressTimer::Type::Bar);
    addChild(timer, z);
    return timer;
}

void zelUIProgressBar::setDirection(eProgressDirection direction) {
    using enum eProgressDirection;
    const bool isVertical = direction == TopToBottom || direction == BottomToTop;
    const Vec2 midpoint{direction == RightToLeft ? 1.0f : 0, direction == TopToBottom ? 1.0f : 0};
    const Vec2 changeRate = isVertical ? Vec2{0, 1} : Vec2{1, 0};
    for (ProgressTimer* timer : {m_fill, m_background}) {
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(changeRate);
    }
    m_fill->setPercentage(m_fill->percentage());
}

void zelUIProgressBar::setAnchorPoint(Vec2 anchor) {
    m_background->setAnchorPoint(anchor);
    m_fill->setAnchorPoint(anchor);
}
