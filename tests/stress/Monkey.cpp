/*
 * Plays the game at random through the driver and the engine's input, with its choices drawn from
 * seeded dice. `move` picks an action by weight; the touching ones aim at a node that listens,
 * press, wait some ticks and lift, while `m_fingers` remembers which fingers are down and where.
 * `afterStep` runs between ticks and events, so the caller's checks also see the states in the
 * middle of a gesture. `expectResponsive` and `findWayHome` wait or play until the game is open to
 * touches again, and fail when that takes too long.
 */
#include "tests/stress/Monkey.h"

#include <algorithm>
#include <map>

#include "core/UITools.h"
#include "core/ZOrder.h"
#include "engine/app/Director.h"
#include "engine/input/Input.h"
#include "engine/ui/TableView.h"
#include "game/GameScene.h"
#include "game/TilesView.h"
#include "tests/stress/Screens.h"
#include "tests/stress/Stress.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace stress {
namespace {

/// Longer than any animation or ad that blocks the touches.
constexpr int kPatience = 15 * 60;
constexpr int kMovesToFindHome = 5000;

TilesView* board() {
    const auto* scene = dynamic_cast<GameScene*>(director().runningScene());
    return scene ? scene->board() : nullptr;
}

// The node itself may be the cell. The walk up the parents ends with false at the null above the
// root.
bool isInList(const Node* node) {
    return node && (dynamic_cast<const TableCell*>(node) || isInList(node->parent()));
}

/// What keeps touches from the game; null when nothing does.
const char* obstacle() {
    const UITools* tools = UITools::getInstance();
    if (!tools->getBtnTouchEnable()) return "the button switch";
    if (tools->getIsScrollviewScroll()) return "a list that claims to be dragged";
    const auto& children = director().runningScene()->children();
    const bool isBlocked = std::ranges::count(children, zorder::kTouchBlocker, &Node::zOrder) > 0;
    return isBlocked || tools->getDisTouchCount() > 0 ? "a touch blocker" : nullptr;
}

}  // namespace

void Monkey::move() {
    static constexpr std::pair<int, void (Monkey::*)()> kPercents[] = {
        {46, &Monkey::tap},        {5, &Monkey::tapTwice},       {12, &Monkey::tapWithBothFingers},
        {8, &Monkey::pressOrLift}, {6, &Monkey::drag},           {5, &Monkey::turnWheel},
        {4, &Monkey::pressBack},   {2, &Monkey::leaveAndReturn}, {11, &Monkey::pause},
        {1, &Monkey::draw}};
    expectProgress();
    // Three moves in ten go to the tiles while the board is uncovered. With stamina, seven in ten
    // of those go to `autoplay`, which is 21 percent of the moves on a board.
    if (board() && !topDialog() && m_dice.percent(30)) {
        return stamina > 0 && m_dice.percent(70) ? autoplay() : chaseTiles(m_dice.below(60));
    }
    // The percentages add up to 100, so a draw below 100 turns negative at some entry. A draw of
    // 50 is 4 after `tap` and -1 after `tapTwice`, which is then the action that runs.
    int draw = m_dice.below(100);
    for (const auto& [percent, action] : kPercents) {
        if ((draw -= percent) < 0) return (this->*action)();
    }
}

void Monkey::expectResponsive() {
    liftAll();
    // The obstacle is looked up anew after each tick, as one may give way to another. The patience
    // is 900 ticks, so the failure comes when touches are still blocked after 901.
    for (int waited = 0; obstacle(); ++waited) {
        if (waited > kPatience) fail("stuck in " + describeScreens() + " behind " + obstacle());
        wait(1);
    }
}

void Monkey::findWayHome() {
    const auto usual = std::exchange(
        favourites, {"Btn_Home", "over_btn_home.png", "Btn_Close", "common_btn_cancel.png"});
    for (int moves = 0; m_game.sceneName() != "MainScene" || topDialog() || obstacle(); ++moves) {
        if (moves > kMovesToFindHome) fail("no way home from " + describeScreens());
        // On an uncovered board `move` might chase tiles or autoplay and so keep the run going;
        // `stumble` plays for a moment and then idles.
        board() && !topDialog() ? stumble() : move();
    }
    favourites = usual;
    liftAll();
}

void Monkey::wait(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        m_game.frames(1);
        afterStep();
    }
}

void Monkey::chaseTiles(int ticks) {
    // The fingers take turns, and `press` lifts a finger before it goes down again, so one can
    // hold its tile while the other plays. The board is fetched anew each time, since the scene
    // may change during the wait.
    for (int finger = 0; ticks > 0 && board(); finger = 1 - finger) {
        const auto& tiles = board()->tiles();
        const auto next = std::ranges::find(tiles, false, &TileNode::getIsPlayed);
        if (next != tiles.end() && (*next)->y() < windowSize().height) {
            press(finger, (*next)->toWorld({(*next)->width() / 2, 40}));
        }
        // The rest is not cut to what is left, so the call can outlast `ticks`: asked for 1, it
        // may wait 20.
        const int rest = m_dice.between(1, 20);
        wait(rest);
        ticks -= rest;
    }
    liftAll();
}

// Fingers.

void Monkey::press(int finger, Vec2 point) {
    // A finger that is still down must come up first, or the game would get two touches down in a
    // row from it.
    lift(finger);
    // A touch on the quit dialog might end the game, so back answers it; beneath another dialog,
    // which swallows every touch, it is out of reach.
    if (const Node* top = topDialog(); top && drive::className(*top) == "QuitGameDialog") {
        return pressBack();
    }
    m_fingers[finger] = point;
    input().touchDown(finger, point);
    afterStep();
}

void Monkey::slide(int finger, Vec2 point) {
    // The finger may be up although `drag` has just pressed it, because `press` answers the quit
    // dialog with back instead.
    if (!m_fingers[finger]) return;
    m_fingers[finger] = point;
    input().touchMove(finger, point);
    afterStep();
}

void Monkey::lift(int finger) {
    // The finger is emptied before the touch ends, so lifting it again sends nothing. `liftAll`
    // relies on this when one finger is already up.
    const std::optional<Vec2> point = std::exchange(m_fingers[finger], std::nullopt);
    if (!point) return;
    input().touchUp(finger, *point);
    afterStep();
}

void Monkey::liftAll() {
    const int first = m_dice.below(2);
    lift(first);
    lift(1 - first);
}

// Moves.

void Monkey::tap() {
    const int finger = m_dice.below(2);
    press(finger, aim());
    wait(m_dice.below(3));
    lift(finger);
    wait(m_dice.below(8));
}

void Monkey::tapTwice() {
    const Vec2 point = aim();
    for (int tap = 0; tap < 2; ++tap) {
        press(0, point);
        lift(0);
        wait(m_dice.below(3));
    }
}

void Monkey::tapWithBothFingers() {
    const Vec2 point = aim();
    press(0, point);
    press(1, m_dice.percent(30) ? point : aim());
    wait(m_dice.below(3));
    lift(m_dice.below(2));
    if (m_dice.percent(50)) wait(m_dice.below(20));
    liftAll();
}

/// A finger that stays down while other things happen.
void Monkey::pressOrLift() {
    const int finger = m_dice.below(2);
    m_fingers[finger] ? lift(finger) : press(finger, aim());
}

void Monkey::drag() {
    const int finger = m_dice.below(2);
    const Vec2 from = aim(), to = anywhere();
    const int steps = m_dice.between(1, 8);
    press(finger, from);
    for (int step = 1; step <= steps; ++step) {
        wait(1);
        // The first of four steps goes a quarter of the way, and the last one lands on `to`.
        slide(finger, from + (to - from) * (static_cast<float>(step) / steps));
    }
    // One drag in five leaves its finger down for later moves to deal with.
    if (m_dice.percent(80)) lift(finger);
}

void Monkey::turnWheel() {
    const Vec2 point = anywhere();
    input().wheel(point, static_cast<float>(m_dice.between(-30, 20)));
    afterStep();
    wait(m_dice.below(20));
}

void Monkey::pressBack() {
    input().keyUp(KeyCode::Back);
    afterStep();
}

void Monkey::leaveAndReturn() {
    m_game.background();
    // The fingers are forgotten without a touch up, so no later lift ends a touch that began
    // before the game was left.
    m_fingers = {};
    afterStep();
    // An absence of five seconds brings the app-open ad.
    wait(m_dice.percent(25) ? 6 * 60 : m_dice.below(3));
    m_game.foreground();
    afterStep();
}

void Monkey::pause() {
    // Long enough, at times, for a video to be watched to its end.
    wait(m_dice.below(m_dice.percent(isShowing("video") ? 90 : 10) ? 300 : 30));
}

void Monkey::draw() {
    if (draws) director().draw();
}

/// Starts a run and loses it.
void Monkey::stumble() {
    chaseTiles(1);
    tap();
    wait(30);
}

void Monkey::autoplay() {
    m_game.autoplay(m_dice.below(m_dice.percent(15) ? stamina : 10));
    afterStep();
}

// Aiming.

Vec2 Monkey::anywhere() {
    return windowSize().at({m_dice.fraction(), m_dice.fraction()});
}

/// Every kind of node has the same chance, or the song list's many rows would get most touches.
Vec2 Monkey::aim() {
    if (m_dice.percent(8)) return anywhere();
    std::map<std::string, std::vector<Node*>> kinds;
    std::vector<Node*> liked;
    // Half of what is in a list starts a song, and then the home screen is gone for long.
    const bool shunsLists = m_dice.percent(70);
    // A null root takes in the whole screen. With a dialog on top, one aim in ten still does, to
    // try what lies beneath it.
    for (Node* node : touchableNodes(m_dice.percent(90) ? topDialog() : nullptr)) {
        if (!shunsLists || !isInList(node)) {
            kinds[drive::className(*node) + node->name() + node->shownImage()].push_back(node);
        }
        // Favourites are gathered even from lists that are shunned this time.
        const auto isFavourite = [&](const std::string& name) {
            return std::ranges::count(favourites, name) > 0;
        };
        if (isFavourite(node->name()) || isFavourite(node->shownImage()) ||
            (node->parent() && isFavourite(drive::className(*node->parent())))) {
            liked.push_back(node);
        }
    }
    if (kinds.empty()) return anywhere();
    const bool prefers = !liked.empty() && m_dice.percent(60);
    // The kind is drawn first and the node second: beside thirty rows of one kind, a lone button
    // gets half of the picks instead of one in 31.
    const Node* node = m_dice.pick(prefers ? liked : m_dice.pick(kinds).second);
    const Vec2 point = node->toWorld(node->size().at({m_dice.fraction(), m_dice.fraction()}));
    // A node can reach beyond the window although its centre lies inside, so the point is checked
    // as well.
    return Rect::of(windowSize()).contains(point) ? point : anywhere();
}

std::vector<Node*> Monkey::touchableNodes(const Node* root) const {
    std::vector<Node*> nodes = m_game.visibleNodes();
    std::erase_if(nodes, [root](const Node* node) {
        return node->listeners().empty() || (root && !node->isDescendantOf(*root)) ||
               !Rect::of(windowSize()).contains(node->worldBox().center());
    });
    return nodes;
}

}  // namespace stress
