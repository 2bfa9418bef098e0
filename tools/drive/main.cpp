/*
 * Runs the program: reads the options, starts the driver, answers each input line with one output
 * line, and saves the sound at the end if it was asked for.
 */
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "engine/app/Director.h"
#include "tools/drive/Commands.h"

namespace {

// The setters keep references to options and wavPath, so both must outlive the returned list. Each
// returns false to refuse its text.
std::vector<desktop::ExtraOption> driverOptions(drive::Options& options, std::string& wavPath) {
    const auto setSeed = [&](const std::string& text) {
        // The end pointer is the string's terminator, so it can be read below: "12x" stops at the
        // x and is refused.
        const auto [end, error] = std::from_chars(text.data(), &text[text.size()], options.seed);
        return error == std::errc() && *end == '\0';
    };
    const auto setNow = [&](const std::string& text) {
        const auto time = drive::parseLocalTime(text);
        if (time) options.now = *time;
        return time.has_value();
    };
    const auto setWav = [&](const std::string& path) {
        wavPath = path;
        return options.recordsSound = !path.empty();
    };
    return {{"--seed", "N", "Seeds the random generators", setSeed},
            {"--now", "YYYY-MM-DDTHH:MM:SS", "The local time at launch", setNow},
            {"--wav", "FILE", "Records the sound", setWav}};
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string wavPath;
    const char* description = "Plays Velquorandis from commands on standard input.";
    const auto extras = driverOptions(options, wavPath);
    if (const auto status = desktop::parseOptions(argc, argv, description, options, extras)) {
        return *status;
    }

    const auto driver = drive::Driver::start(options);
    if (!driver) return EXIT_FAILURE;
    // The director is asked first, so an ended game doesn't wait for another line. std::endl
    // flushes each answer, letting a program at the other end of a pipe read it before it sends
    // the next command.
    for (std::string line; !engine::director().hasEnded() && std::getline(std::cin, line);) {
        std::cout << drive::runCommand(*driver, line) << std::endl;
    }
    if (options.recordsSound && !driver->saveRecording(wavPath)) {
        std::cerr << "cannot write " << wavPath << '\n';
        return EXIT_FAILURE;
    }
    return engine::director().exitStatus();
}
