#pragma once

#include <array>

struct SDL_Window;

namespace bench {

/// The floor that the game is measured against: SDL and GL with nothing of our engine. It stays
/// open until the process ends.
class BareWindow {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    BareWindow();

    /// Draws two blended full-screen textures and waits for them.
    void drawFrame();

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::array<unsigned, 2> m_textures{};
};

/// Waits until all that was drawn in the current GL context, the game's too, is finished.
void finishDrawing();

}  // namespace bench
