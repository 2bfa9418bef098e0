#pragma once

#include "engine/scene/ColorLayer.h"
#include "tests/support/DrawingTest.h"

namespace test {

/// Two by two blocks: red and green above blue and white.
inline engine::Image quadrants(int side) {
    auto image = engine::Image::filled(side, side);
    const engine::Pixel colors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) image.at(x, y) = colors[2 * y / side][2 * x / side];
    }
    return image;
}

/// A view of 100 by 100 pixels.
class SmallView : public DrawingTest {
protected:
    SmallView() : DrawingTest({100, 100}) {}

    /// Makes a node fill a box of its parent.
    template <class T>
    static T* fit(T* node, engine::Rect box) {
        node->setAnchorPoint(engine::anchor::bottomLeft);
        node->setPosition(box.origin());
        node->setSize(box.size());
        return node;
    }

    static engine::Sprite* addSprite(engine::SpriteFrame* frame, engine::Rect box) {
        return scene()->add(fit(engine::make<engine::Sprite>(frame), box), box.origin());
    }

    static engine::ColorLayer* addLayer(engine::Node* parent, engine::Pixel p) {
        return parent->add(engine::make<engine::ColorLayer>(engine::Color{p.r, p.g, p.b}, p.a), {});
    }
};

}  // namespace test
