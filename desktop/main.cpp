/*
 * Parses the options, starts the host from them, and runs frames until the director has ended.
 */
#include <cstdlib>

#include "desktop/Host.h"
#include "desktop/WindowLoop.h"
#include "engine/app/Director.h"

using namespace engine;

int main(int argc, char** argv) {
    desktop::Options options;
    const char* description = "Velquorandis: touch the falling tiles to play the piano.";
    if (const auto status = desktop::parseOptions(argc, argv, description, options)) return *status;

    const auto host = desktop::Host::start(options);
    if (!host) return EXIT_FAILURE;

    // Holds a reference to the host, so it is declared later and destroyed first.
    desktop::WindowLoop loop(*host);
    while (!director().hasEnded()) loop.runFrame();
    return director().exitStatus();
}
