/*
 * Shows vertices, draw calls and frame rate as three lines of text built from filled squares, so
 * no font is needed. Each `draw` counts one frame, reads the renderer's figures and then draws the
 * lines, which would otherwise count themselves.
 */
#include "engine/scene/FrameStatistics.h"

#include <cstdio>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kAveragedSeconds = 0.5f;
constexpr float kDot = 4;
constexpr int kColumns = 3;
constexpr int kRows = 5;
// One empty column separates the characters; a line has a spare row below its glyphs and one
// above.
constexpr float kAdvance = (kColumns + 1) * kDot;
constexpr float kLineHeight = (kRows + 2) * kDot;

// A character's place here is its index in kGlyphs, so both must change together. The letters are
// those of the three labels.
constexpr std::string_view kCharacters = "0123456789.ACEFLPRSTV";
/// An octal digit for each row of three dots, top row first.
constexpr int kGlyphs[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757,
                           071122, 075757, 075717, 000002, 025755, 034443, 074647,
                           074644, 044447, 065644, 065655, 034216, 072222, 055552};

void drawGlyph(Renderer& renderer, const Transform& transform, char character, Vec2 origin) {
    const std::size_t index = kCharacters.find(character);
    // A character without a glyph, such as the padding space, leaves a gap.
    if (index == std::string_view::npos) return;
    for (int dot = 0; dot < kColumns * kRows; ++dot) {
        if (!(kGlyphs[index] >> dot & 1)) continue;
        // Bit 0 is the right dot of the bottom row, so columns count back from the right while
        // rows go up. The full stop, 000002, has only bit 1: column 1, row 0.
        const int column = kColumns - 1 - dot % kColumns;
        const int row = dot / kColumns;
        renderer.fill({origin.x + column * kDot, origin.y + row * kDot, kDot, kDot}, transform, {},
                      {});
    }
}

void drawLine(Renderer& renderer, const Transform& transform, int line, const char* pattern,
              double value) {
    char buffer[32];
    // Longer text is cut to 31 characters and still ends in a null.
    std::snprintf(buffer, sizeof buffer, pattern, value);
    const std::string_view text = buffer;
    // The labels and padded numbers come to 11 characters, so the boxes are equally wide, 11 * 16
    // + 4 = 180, until a number outgrows its padding.
    const Rect box{0, line * kLineHeight, text.size() * kAdvance + kDot, kLineHeight};
    const Paint shade{colors::black, 0.6f};
    renderer.fill(box, transform, shade, shade);
    for (std::size_t i = 0; i < text.size(); ++i) {
        drawGlyph(renderer, transform, text[i], {kDot + i * kAdvance, box.y + kDot});
    }
}

}  // namespace

void FrameStatistics::draw(Renderer& renderer, const DrawState& state) {
    countFrame();
    // Not the last frame's figures, in which these digits would count as a thousand vertices.
    const Renderer::Statistics scene = renderer.statisticsSoFar();
    drawLine(renderer, state.transform, 2, "VERTS %5.0f", scene.vertices);
    drawLine(renderer, state.transform, 1, "CALLS %5.0f", scene.drawCalls);
    drawLine(renderer, state.transform, 0, "FPS %7.1f", m_framesPerSecond);
}

void FrameStatistics::countFrame() {
    ++m_countedFrames;
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - m_countingSince).count();
    // Until enough time has passed, the rate shown stays as it was, which keeps the digits
    // readable.
    if (seconds < kAveragedSeconds) return;
    // Divides by the time that really passed, not by the nominal half second: 31 frames in 0.51
    // seconds give 60.8.
    m_framesPerSecond = m_countedFrames / seconds;
    m_countedFrames = 0;
    m_countingSince = now;
}

}  // namespace engine
