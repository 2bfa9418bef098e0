/*
 * Checks the dialogs that fly diamonds, stars and badges to their targets, by timing a flight and
 * then inspecting the pieces left inside the dialog. The tests run their scripts through launch,
 * on the save that the fixture's constructor prepared. play lets frames pass until a dialog has
 * left the scene; piecesOf and expectAllAt then read where its pieces stopped, so the script must
 * still hold the dialog by a Ref.
 */
#include <set>

#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/UIHelpers.h"
#include "engine/app/NotificationCenter.h"
#include "home/CollectRewardDialog.h"
#include "home/CollectStarsDialog.h"
#include "home/HomeTop.h"
#include "home/HomeTopManager.h"
#include "tests/journeys/TabJourney.h"

using namespace engine;

namespace {

class FlyIn : public test::TabJourney {
protected:
    FlyIn() { beReturningPlayer(30); }

    /// Shows the dialog, and returns the seconds until it has removed itself.
    float play(const Ref<Node>& dialog) {
        const auto start = director().tickCount();
        showDialog(dialog);
        waitUntil("the fly-in's end", [&] { return !dialog->parent(); });
        return static_cast<float>(director().tickCount() - start) / 60;
    }
    static std::vector<Node*> piecesOf(const Node& dialog, const std::string& image) {
        std::vector<Node*> pieces;
        // Reads the dialog's direct children, which works after the dialog has left the scene and
        // a search of the visible nodes would miss it.
        for (Node* child : dialog.children()) {
            if (child->shownImage() == image) pieces.push_back(child);
        }
        return pieces;
    }
    static void expectAllAt(const std::vector<Node*>& pieces, Vec2 target) {
        // An empty list would otherwise pass, as the loop would have nothing to compare.
        EXPECT_FALSE(pieces.empty());
        for (const Node* piece : pieces) {
            EXPECT_NEAR(piece->x(), target.x, 0.1f);
            EXPECT_NEAR(piece->y(), target.y, 0.1f);
        }
    }
};

TEST_F(FlyIn, DiamondsLandOnTheBarAndAreCreditedOnceIfAsked) {
    launch([&] {
        std::set<std::size_t> counts;
        // Odd rounds ask for the 7 diamonds to be credited, even rounds expect an unchanged
        // balance. The rounds together must also have shown 6, 7 and 8 gems and no other number.
        for (int round = 0; round < 16; ++round) {
            const bool credits = round % 2 == 1;
            const int expected = diamonds() + (credits ? 7 : 0);
            const Ref dialog = CollectRewardDialog::create(7);
            dialog->setInitPos({360, 500});
            dialog->setNeedSaveRewardResult(credits);
            dialog->setIsShowTopDiamond(credits);
            std::vector<int> balancesAtFinish;
            dialog->setFinishCallback([&](Object*) { balancesAtFinish.push_back(diamonds()); });

            const float seconds = play(dialog.get());
            const auto gems = piecesOf(*dialog, "home_icon_diamind_m.png");
            counts.insert(gems.size());
            // Six gems should take 0.84 + 0.6 = 1.44 s and eight 1.64 s; the tolerance is a little
            // over two frames.
            EXPECT_NEAR(seconds, 0.84f + 0.1f * gems.size(), 0.04f);
            expectAllAt(gems, HomeTopManager::getInstance()->getDiamondIconGlobalPos());
            // A single entry proves that the callback ran once, and its value that the credit was
            // already booked by then.
            EXPECT_THAT(balancesAtFinish, testing::ElementsAre(expected));
            EXPECT_TRUE(hasDiamonds(expected));
        }
        EXPECT_THAT(counts, testing::ElementsAre(6, 7, 8));
    });
}

TEST_F(FlyIn, DiamondsInTheAirAreKeptOnceHoweverTheRunEnds) {
    int balance = 30;
    for (const bool isKilled : {false, true}) {
        launch([&] {
            auto* dialog = CollectRewardDialog::create(7);
            dialog->setNeedSaveRewardResult(true);
            showDialog(dialog);
            // Changes the balance in mid-flight: 30 - 2 = 28 shows while the 7 are in the air, and
            // 35 must be in the save afterwards. The killed round goes from 35 over 33 to 40.
            GameData::getInstance()->addDiamondsAndNotify(-2);
            wait(0.5f);
            EXPECT_TRUE(hasDiamonds(balance - 2));
            if (isKilled) killGame();
        });
        // Updated out here because the script runs in a child process, whose changes to variables
        // are lost.
        balance += 7 - 2;
        launch([&] { EXPECT_EQ(diamonds(), balance); });
    }
}

TEST_F(FlyIn, StarsFlyFirstAndThenBadges) {
    launch([&] {
        const struct {
            int stars, badges;
            float seconds;
        } cases[] = {{0, 0, 0}, {3, 0, 1.56f}, {0, 4, 1.21f}, {1, 4, 2.57f}};
        for (const auto& [stars, badges, seconds] : cases) {
            std::string steps;
            notifications().observe(&steps, msg::kBadgeCollectAni,
                                    [&](Object*) { steps += "post"; });
            GameData::getInstance()->setGameBadgeNum(badges);
            const Ref dialog = CollectStarsDialog::create(stars, {76, 243});
            dialog->setFinishCallback([&](Object*) { steps += "finish, "; });

            EXPECT_NEAR(play(dialog.get()), seconds, 0.05f);
            // The observer writes to this round's steps, so it must go before that string does.
            notifications().removeObservers(&steps);
            EXPECT_EQ(steps, "finish, post");
            if (badges > 0) expectAllAt(piecesOf(*dialog, "home_top_icon_badge.png"), {76, 243});
            // Without stars there are no pieces, which expectAllAt would count as a failure.
            if (stars == 0) continue;
            expectAllAt(piecesOf(*dialog, "home_img_star.png"),
                        HomeTopManager::getInstance()->getStarIconGlobalPos());
        }
    });
}

}  // namespace
