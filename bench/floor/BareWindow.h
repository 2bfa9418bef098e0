#pragma once

#include <array>

namespace bench {

/// The floor that the game is measured against: SDL and GL with nothing of our engine. It stays
/// open, and its thread's current context, until the process ends.
/// A program of the floors' own, linked in the context that is current. The fragment stage has
/// the texture `picture` and the varying `place` declared.
unsigned linkFloorProgram(const char* vertexSource, const char* fragmentSource);

class BareWindow {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    BareWindow();

    /// Draws two blended full-screen textures and waits for them.
    void drawFrame();

private:
    unsigned m_program = 0;
    std::array<unsigned, 2> m_textures{};
};

}  // namespace bench
