#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Ticks.h"

namespace engine {
void PrintTo(Pixel pixel, std::ostream* out);
}

namespace test {

inline constexpr engine::Pixel kBlack{0, 0, 0, 255};
inline constexpr engine::Pixel kWhite{255, 255, 255, 255};
inline constexpr engine::Pixel kRed{255, 0, 0, 255};
inline constexpr engine::Pixel kGreen{0, 255, 0, 255};
inline constexpr engine::Pixel kBlue{0, 0, 255, 255};
inline constexpr engine::Pixel kClear{};

/// Matches a pixel whose colour is the expected one but for rounding.
testing::Matcher<engine::Pixel> looksLike(engine::Pixel expected, int tolerance = 2);

/// A frame that shows a whole image.
engine::SpriteFrame* frameOf(engine::Image image);
/// A frame of one colour.
engine::SpriteFrame* solidFrame(engine::Size size, engine::Pixel pixel);

/// For tests that draw: a black view with one pixel for each point, and an empty running scene.
class DrawingTest : public testing::Test {
protected:
    explicit DrawingTest(engine::Size viewSize = {720, 1280}) : m_viewSize(viewSize) {}

    void SetUp() override;
    void TearDown() override;

    static engine::GLView& view() { return *engine::director().view(); }
    static engine::Scene* scene() { return engine::director().runningScene(); }

    /// Draws a frame and reads it back, top row first. The functions below look at it.
    const engine::Image& draw();
    /// The pixel at a point from the bottom left.
    engine::Pixel pixelAt(engine::Vec2 point) const;
    int countPixels(const testing::Matcher<engine::Pixel>& matcher) const;
    /// The box around all pixels that are not black, from the bottom left; empty without any.
    engine::Rect paintedBox() const;
    static int drawCalls() { return engine::renderer().statistics().drawCalls; }

private:
    engine::Size m_viewSize;
    engine::Image m_frame;
};

}  // namespace test
