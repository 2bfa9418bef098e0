#include <cstdlib>

#include "desktop/Host.h"
#include "desktop/WindowLoop.h"
#include "engine/app/Director.h"
#include "engine/audio/Mixer.h"

using namespace engine;

int main(int argc, char** argv) {
    desktop::Options options;
    const char* description = "Velquorandis: touch the falling tiles to play the piano.";
    if (const auto status = desktop::parseOptions(argc, argv, description, options)) return *status;

    const auto host = desktop::Host::start(options);
    if (!host) return EXIT_FAILURE;
    if (const auto icon = Image::load("window_icon.png")) director().view()->setIcon(*icon);
    mixer().openDevice();

    desktop::WindowLoop loop(*host);
    while (!director().hasEnded()) loop.runFrame();

    mixer().closeDevice();
    return director().exitStatus();
}
