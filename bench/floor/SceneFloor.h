#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// A frame as plain numbers: what the game has put on the screen, for a floor to draw again.
struct FrameScene {
    struct Corner {
        /// In the window's pixels, from its bottom left.
        float x, y;
        /// In fractions of the picture's size, from its top left.
        float u, v;
        /// Premultiplied red, green, blue and alpha, in that order in memory.
        std::uint32_t color;
    };

    /// Consecutive quads of one picture.
    struct Run {
        /// A PNG file; a picture that has none is drawn blank at its size, which costs the same.
        std::string picture;
        int width = 0;
        int height = 0;
        /// Whether every pixel of every quad hides what lies behind it.
        bool opaque = false;
        /// Whether the quads' pixels are alike across, or down, as far as filtering reaches.
        bool evenAcross = false;
        bool evenDown = false;
        int quads = 0;
        /// In the window's pixels; drawing outside it is left out.
        int clip[4] = {};
    };

    /// Four for each quad, in the order of the runs.
    std::vector<Corner> corners;
    std::vector<Run> runs;
    /// Whether the first quad hides the whole window.
    bool coversFrame = false;
};

/// The floor that a frame of play is measured against: the same quads of the same pictures,
/// with the same blending, drawn with as little as GL needs. One program; an opaque run is drawn
/// without blending; a run whose every pixel lies on a texel, or meets only alike texels along the
/// axes where it does not, samples the nearest one; the window
/// is cleared only when the first quad leaves some of it showing; no clip is set where the whole
/// window is allowed. It draws in the context that is current on its thread.
class SceneFloor {
public:
    /// Draws it and waits for it.
    void drawFrame(const FrameScene& scene);

private:
    void setUp();
    void indexQuads(std::size_t quads);
    unsigned pictureFor(const FrameScene::Run& run);

    unsigned m_program = 0;
    /// Position, texel and colour.
    std::array<unsigned, 3> m_attributes{};
    unsigned m_buffer = 0;
    unsigned m_indices = 0;
    std::size_t m_indexedQuads = 0;
    std::map<std::string, unsigned> m_pictures;
};

}  // namespace bench
