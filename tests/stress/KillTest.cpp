#include <algorithm>
#include <atomic>
#include <csignal>
#include <map>
#include <span>
#include <utility>

#include "core/GameData.h"
#include "engine/app/Director.h"
#include "engine/storage/Files.h"
#include "home/HomeTab.h"
#include "home/MainScene.h"
#include "tests/stress/Killer.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/Screens.h"
#include "tests/stress/Shared.h"
#include "tests/stress/Stress.h"
#include "tests/stress/Wealth.h"
#include "tests/support/Warnings.h"

using namespace engine;

namespace stress {
namespace {

constexpr int kRounds = 100;
/// How long the monkey goes on when the write that would kill it does not come.
constexpr int kMostMoves = 120;
/// The lines logged as a credit begins whose consumption or record is written after it.
constexpr const char* kCredits[] = {"PurchaseDialog::onPurchaseSucceed",
                                    "EventLayer::onBoxClaimClick"};
/// Enough to reach past both the credit and what must go with it.
constexpr int kMostWritesAfterACredit = 8;

int killsInRound() {
    return isLong() ? 10 : 3;
}

/// A way to spend or to be paid: where it starts, and what to touch on the way.
struct Errand {
    HomeTabType tab;
    std::vector<std::string> nodes;
    bool scrolls = false;
};

const Errand kErrands[] = {
    {HomeTabType::SongList, {"Btn_Diamond"}, true},
    {HomeTabType::SongList, {"Btn_Diamond", "Btn_AD"}, true},
    {HomeTabType::ThemeShop, {"Btn_Diamond"}},
    {HomeTabType::Settings, {"home_top_img_item_bg.png", "set_btn_yellow.png", "store_buy"}},
    {HomeTabType::Challenge, {"home_top_img_item_bg.png", "set_btn_yellow.png", "store_buy"}},
    {HomeTabType::SongList, {"home_tab_icon_event.png", "Btn_Box_1", "Btn_Box_2", "Btn_Box_3"}},
    {HomeTabType::SongList, {"Btn_Start", "relive_btn_diamond.png", "Btn_Next"}}};
/// Those that lead to one of the credits.
const std::span<const Errand> kErrandsToACredit(&kErrands[3], 3);

/// What the player had after the last whole step. A kill can also come while that is being noted.
class Witness {
public:
    struct Statement {
        Wealth wealth;
        char screens[200];
    };

    void note() {
        Statement& next = m_statements[(m_count + 1) % 2];
        next = {Wealth::now()};
        describeScreens().copy(next.screens, sizeof next.screens - 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        ++m_count;
    }
    const Statement* last() const { return m_count > 0 ? &m_statements[m_count % 2] : nullptr; }

private:
    Statement m_statements[2];
    int m_count = 0;
};

class KillCheck : public Stress {
protected:
    void playRound(Dice& dice) {
        *m_witness = {};
        chooseCircumstances(dice);
        if (dice.percent(85)) beWealthy(dice);
        for (int kill = 0; kill < killsInRound() && !HasFailure(); ++kill) {
            Dice runDice(options.seed = dice.seed());
            const bool atLaunch = dice.percent(10);
            const int status =
                statusOf([&] { atLaunch ? dieAtLaunch(runDice) : dieInPlay(runDice); });
            EXPECT_EQ(status, SIGKILL) << "the run failed";
            ++m_killsIn[atLaunch || !m_witness->last() ? "the launch" : m_witness->last()->screens];
        }
        launch([this] { expectNothingLost(); });
    }

    void dieAtLaunch(Dice& dice) {
        killAfterWrites(options.dataFolder, dice.between(1, 40));
        startGame();
        raise(SIGKILL);
    }

    void dieInPlay(Dice& dice) {
        startGame();
        expectNothingLost();
        Monkey monkey(game(), dice.seed());
        monkey.stamina = 60;
        monkey.draws = false;
        monkey.afterStep = [this] { witnessStep(); };
        witnessStep();
        const bool aimsAtACredit = dice.percent(85);
        setOut(monkey, dice.pick(aimsAtACredit ? kErrandsToACredit : std::span(kErrands)));
        if (aimsAtACredit) aimAtTheNextCredit(dice.between(1, kMostWritesAfterACredit));
        const int armedAt = aimsAtACredit ? -1 : dice.percent(70) ? 0 : dice.below(60);
        for (int moves = 0; moves < kMostMoves; ++moves) {
            if (moves == armedAt) arm(dice);
            monkey.move();
        }
        raise(SIGKILL);
    }

    void aimAtTheNextCredit(int writes) {
        for (const char* credit : kCredits) {
            test::whenLogged(credit, [this, writes, armed = false]() mutable {
                if (std::exchange(armed, true) || m_isArmed) return;
                m_isArmed = true;
                ++*m_killsAtACredit;
                killAfterWrites(options.dataFolder, writes);
            });
        }
    }

    /// Opens the errand's tab, and if need be scrolls until the first thing to touch is in sight.
    void setOut(Monkey& monkey, const Errand& errand) {
        monkey.favourites = errand.nodes;
        if (game().sceneName() != "MainScene") return;
        GameData::getInstance()->setSelectHomeTab(static_cast<int>(errand.tab));
        show(MainScene::createScene());
        for (int turns = 0; turns < 20 && errand.scrolls && !find(errand.nodes[0]); ++turns) {
            input().wheel(windowSize().center(), -8);
            monkey.wait(10);
        }
    }

    void arm(Dice& dice) {
        // The real clock would make the short run differ from one time to the next.
        const bool byClock = dice.percent(30) && isLong();
        const int amount = dice.between(1, byClock ? 200000 : 12);
        byClock ? killAfterMicroseconds(amount) : killAfterWrites(options.dataFolder, amount);
    }

    /// Also after the kill, where a purchase or a box that was paid for could be paid again.
    void witnessStep() {
        test::expectNoWarnings();
        if (HasFailure()) fail("in " + describeScreens());
        if (const Witness::Statement* before = m_witness->last()) {
            const std::string objection = before->wealth.objectionTo(Wealth::now());
            if (!objection.empty()) fail(objection + " in " + describeScreens());
        }
        m_witness->note();
    }

    void expectNothingLost() {
        const Witness::Statement* before = m_witness->last();
        if (!before) return;
        const Wealth now = Wealth::now();
        const std::string objection = before->wealth.objectionTo(now);
        if (now.ownedItems > before->wealth.ownedItems) ++*m_killsWhileUnlocking;
        if (!objection.empty()) fail("after a kill in " + (before->screens + (", " + objection)));
    }

    Shared<Witness> m_witness;
    Shared<int> m_killsWhileUnlocking;
    Shared<int> m_killsAtACredit;
    /// Whether this run's kill is set; each run is a process of its own.
    bool m_isArmed = false;
    std::map<std::string, int> m_killsIn;
};

TEST_F(KillCheck, CostsThePlayerNothing) {
    const int rounds = forEachRound(1, kRounds, [this](Dice& dice) { playRound(dice); });
    std::cout << rounds * killsInRound() << " kills, " << *m_killsAtACredit
              << " a few writes after a credit began, " << *m_killsWhileUnlocking
              << " just after an unlocking was stored\n";
    for (const auto& [place, kills] : m_killsIn) std::cout << kills << " in " << place << '\n';
}

}  // namespace
}  // namespace stress
