#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/stress/Dice.h"
#include "tools/drive/Driver.h"

namespace stress {

/// A player with two fingers and no plan. It never quits the game.
class Monkey {
public:
    Monkey(drive::Driver& game, unsigned seed) : m_game(game), m_dice(seed) {}

    /// Runs after every tick and event, and after every stretch of `autoplay`.
    std::function<void()> afterStep = [] {};
    /// The nodes that it prefers whenever it sees one: names, images or their parents' classes.
    std::vector<std::string> favourites;
    /// The most tiles that it gives to `autoplay` at once.
    int stamina = 0;
    /// Whether it has a frame drawn now and then, which is slow.
    bool draws = true;

    /// Does one random thing.
    void move();
    /// Lets go of everything and waits; fails unless the game then takes touches again.
    void expectResponsive();
    /// Moves until the home screen lies open; fails when there seems to be no way there.
    void findWayHome();

    void wait(int ticks);
    void liftAll();
    /// Goes for the next tile on every few of that many ticks, whatever the song is like.
    void chaseTiles(int ticks);

private:
    void press(int finger, engine::Vec2 point);
    void slide(int finger, engine::Vec2 point);
    void lift(int finger);

    void tap();
    void tapTwice();
    void tapWithBothFingers();
    void pressOrLift();
    void drag();
    void turnWheel();
    void pressBack();
    void leaveAndReturn();
    void pause();
    void draw();
    void stumble();
    void autoplay();

    engine::Vec2 anywhere();
    engine::Vec2 aim();
    std::vector<engine::Node*> touchableNodes(const engine::Node* root) const;

    drive::Driver& m_game;
    Dice m_dice;
    std::array<std::optional<engine::Vec2>, 2> m_fingers;
};

}  // namespace stress
