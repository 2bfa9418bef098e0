#include "tests/stress/Monkey.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/ui/ImageView.h"
#include "home/MainScene.h"
#include "song/ThemeManager.h"
#include "tests/stress/Screens.h"
#include "tests/stress/Shared.h"
#include "tests/stress/Stress.h"
#include "tests/stress/Wealth.h"

using namespace engine;

namespace stress {
namespace {

constexpr int kRounds = 80;
constexpr int kLaunchesInRound = 2;
/// With the above, two million in all.
constexpr int kTicksInLaunch = 12500;
constexpr int kTicksInShortLaunch = 3000;
/// The view, the blank scene, the singletons and a page of glyphs.
constexpr std::size_t kMostStrays = 7;
/// Digits, particles and the shell's sheet, which are loaded only when first needed.
constexpr std::size_t kLateTextures = 6;

// clang-format off
constexpr std::array kScreens{
    "MainScene", "GameScene", "GameRewardScene", "ChallengeOverScene",
    "SongListLayer", "ThemeLayer", "ChallengeLayer", "SettingLayer", "EventLayer",
    "GameReliveDialog", "LotteryDialog", "PurchaseDialog", "StarsInfoDialog", "QuitGameDialog",
    "RateUsDialog", "SignInDialog", "CollectStarsDialog", "CollectRewardDialog",
    "DeveloperInfoDialog", "UnlockSongsDialog", "LanguageSetDialog", "SongListenDialog",
    "video", "full_ad", "open_ad", "banner", "store", "consent", "toast"};
// clang-format on

struct Tally {
    std::uint64_t ticks = 0;
    int visitsHome = 0;
    int comparableVisits = 0;
    /// For each of `kScreens`, the steps after which it was showing.
    std::array<int, kScreens.size()> sightings{};
};

/// What is left of the game's objects at a visit home.
struct Visit {
    std::size_t strays = 0;
    std::size_t textures = 0;
    /// Visits are comparable while this stays the same.
    std::size_t experience = 0;
};

/// The objects that a tree holds: its nodes, their listeners, and the picture that a view such as
/// a button draws itself, outside its children.
std::size_t objectsIn(const Node& node) {
    const auto* view = dynamic_cast<const ImageView*>(&node);
    std::size_t count = 1 + node.listeners().size() + (view && !view->shownImage().empty() ? 1 : 0);
    for (const Node* child : node.children()) count += objectsIn(*child);
    return count;
}

class MonkeyCheck : public Stress {
protected:
    void playRound(Dice& dice) {
        chooseCircumstances(dice);
        if (dice.percent(60)) beWealthy(dice);
        for (int i = 0; i < (isLong() ? kLaunchesInRound : 1); ++i) {
            troubleTheStore(dice);
            const unsigned seed = dice.seed();
            launch([&] { letLoose(seed); });
            options.now += 24 * 60 * 60;
        }
    }

    /// Leaves purchases that were never granted, or keeps the store from recording new ones. Like
    /// any store, it holds one unconsumed purchase of a product at a time.
    void troubleTheStore(Dice& dice) {
        const std::string ledger = options.dataFolder + kLedgerFile;
        files::removeFolder(ledger + ".new");
        if (!files::exists(ledger) && dice.percent(15)) {
            files::createFolder(ledger + ".new");
        } else if (dice.percent(25)) {
            const bool holdsOne =
                files::read(ledger).value_or("").find("diamond_2") != std::string::npos;
            std::ofstream(ledger, std::ios::app)
                << (holdsOne ? "" : "diamond_2\n") << "withdrawn\n";
        }
    }

    void letLoose(unsigned seed) {
        Monkey monkey(game(), seed);
        monkey.stamina = 400;
        // The only way to the lottery, which few runs earn.
        monkey.favourites = {"GameRewardLottery", "lottery_btn_yellow.png"};
        monkey.afterStep = [this, before = Wealth::now()]() mutable {
            const Wealth now = Wealth::now();
            const std::string objection = std::exchange(before, now).objectionTo(now);
            if (!objection.empty()) fail(objection + " in " + describeScreens());
            noteScreens();
        };
        const unsigned ticks = isLong() ? kTicksInLaunch : kTicksInShortLaunch;
        for (int moves = 1; director().tickCount() < ticks; ++moves) {
            monkey.move();
            if (moves % 25 == 0) monkey.expectResponsive();
            if (moves % 120 == 0) visitHome(monkey);
        }
        visitHome(monkey);
        m_tally->ticks += director().tickCount();
    }

    void noteScreens() {
        game().takeCalls();
        for (const Node* node : screens()) {
            const auto* found = std::ranges::find(kScreens, drive::className(*node));
            if (found == kScreens.end()) found = std::ranges::find(kScreens, node->name());
            if (found == kScreens.end()) continue;
            ++m_tally->sightings[found - kScreens.begin()];
            if (!node->isDescendantOf(*director().overlay())) m_experience.insert(*found);
        }
        if (isShowing("GameScene")) m_experience.insert(themeFrame("theme %d"));
    }

    void visitHome(Monkey& monkey) {
        monkey.findWayHome();
        show(make<Scene>());
        monkey.wait(2);
        monkey.expectResponsive();
        expectNoGrowth();
        show(MainScene::createScene());
        ++m_tally->visitsHome;
    }

    /// With no screen open, every object is the shell's, a cache's or one of a few singletons.
    void expectNoGrowth() {
        const Visit visit{.strays = Object::liveCount() - objectsIn(*director().overlay()) -
                                    textures().count() - spriteFrames().count(),
                          .textures = textures().count(),
                          .experience = m_experience.size()};
        if (visit.strays > kMostStrays) fail(format("%zu objects have no owner", visit.strays));
        if (visit.experience != m_firstLikeVisit.experience) {
            m_firstLikeVisit = visit;
            return;
        }
        ++m_tally->comparableVisits;
        if (visit.textures > m_firstLikeVisit.textures + kLateTextures) {
            fail("the textures keep growing:\n" + textures().describe());
        }
    }

    Shared<Tally> m_tally;
    /// The screens and themes that this run has shown, whose pictures may stay loaded.
    std::set<std::string> m_experience;
    Visit m_firstLikeVisit;
};

TEST_F(MonkeyCheck, BreaksNothing) {
    const int rounds = forEachRound(1, kRounds, [this](Dice& dice) { playRound(dice); });
    std::cout << rounds << " rounds, " << m_tally->ticks << " ticks, " << m_tally->visitsHome
              << " visits home, " << m_tally->comparableVisits << " of them comparable\n";
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        std::cout << kScreens[i] << ": " << m_tally->sightings[i] << " steps\n";
        // A smaller shard may miss the rarest by chance.
        if (rounds >= kRounds / 4 && m_tally->sightings[i] == 0)
            ADD_FAILURE() << "never reached " << kScreens[i];
    }
}

}  // namespace
}  // namespace stress
