/*
 * Gives drawing tests a view, frames made from images, and ways to examine what was drawn. draw()
 * has to run before the pixel functions, which read the frame it stored in m_frame. That frame
 * starts with the top row while points and boxes count from the bottom left, so pixelAt() and
 * paintedBox() flip y.
 */
#include "tests/support/DrawingTest.h"

#include <algorithm>

#include "engine/base/Log.h"

using namespace engine;

void engine::PrintTo(Pixel pixel, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace test {
namespace {

MATCHER_P2(LooksLike, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    // The widest channel difference decides, and alpha is ignored: at tolerance 2, 253 passes for
    // 255 and 252 does not.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= tolerance;
}

}  // namespace

testing::Matcher<Pixel> looksLike(Pixel expected, int tolerance) {
    return LooksLike(expected, tolerance);
}

SpriteFrame* frameOf(Image image) {
    auto* texture = make<Texture>(std::move(image));
    return make<SpriteFrame>("test.png", texture, Rect::of(texture->size()));
}

SpriteFrame* solidFrame(Size size, Pixel pixel) {
    return frameOf(Image::filled(int(size.width), int(size.height), pixel));
}

void DrawingTest::SetUp() {
    director().setView(GLView::create("Test", m_viewSize));
    ASSERT_TRUE(director().view()) << GLView::lastError();
    runScene();
}

void DrawingTest::TearDown() {
    director().shutDown();
}

const Image& DrawingTest::draw() {
    director().draw();
    return m_frame = view().capture();
}

Pixel DrawingTest::pixelAt(Vec2 point) const {
    // With a height of 1280, y = 0 reads row 1279 and y = 1279 reads row 0.
    return m_frame.at(int(point.x), m_frame.height - 1 - int(point.y));
}

int DrawingTest::countPixels(const testing::Matcher<Pixel>& matcher) const {
    return int(std::ranges::count_if(m_frame.pixels, [&](Pixel p) { return matcher.Matches(p); }));
}

Rect DrawingTest::paintedBox() const {
    int left = m_frame.width, right = 0, top = m_frame.height, bottom = 0;
    for (int y = 0; y < m_frame.height; ++y) {
        for (int x = 0; x < m_frame.width; ++x) {
            if (m_frame.at(x, y) == kBlack) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // right lies one past the last painted column, so 0 can only mean that none was found. A lone
    // pixel at x = 10 in the lowest row gives {10, 0, 1, 1}.
    if (right == 0) return {};
    return {float(left), float(m_frame.height - bottom), float(right - left), float(bottom - top)};
}

}  // namespace test
