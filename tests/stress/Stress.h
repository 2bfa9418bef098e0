#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tests/journeys/Journey.h"
#include "tests/stress/Dice.h"
#include "tests/support/HttpServer.h"

namespace stress {

/// Whether VELQUORANDIS_STRESS asks for the long runs (see docs/architecture.md).
bool isLong();

/// Fails the test and ends the run.
[[noreturn]] void fail(const std::string& reason);
/// Ends the run as hung unless this is called again within a minute of its processor time.
void expectProgress();

/// The fixture of the whole-game checks, which consist of rounds that each follow from one seed.
class Stress : public test::Journey {
protected:
    static constexpr const char* kPackage = "EventRes-1-1";

    /// Plays the first `few` rounds, or in a long run this shard's part of `many`, each in an empty
    /// data folder, until one fails. Returns how many it played.
    int forEachRound(int few, int many, const std::function<void(Dice&)>& round);

    /// Picks a window, a language, a day, the ads and what becomes of the event.
    void chooseCircumstances(Dice& dice);
    /// Saves a player who can afford things and has event boxes and month boxes to open.
    void beWealthy(Dice& dice);
    /// Starts the content host too: in the run, since its thread would not survive the fork.
    void startGame() override;

    /// What the content host serves as the event's package; without one there is no host.
    std::optional<std::string> package;

private:
    std::optional<test::HttpServer> m_contentHost;
};

}  // namespace stress
