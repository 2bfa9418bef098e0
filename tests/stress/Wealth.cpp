/*
 * Sums up what the player has as one number of diamonds and judges whether a later moment can
 * follow from an earlier one. now() takes the sum and, from the screens that are open, how far it
 * may move; objectionTo() applies the limits of the earlier moment to the later one. Spending 200
 * of 500 diamonds on a song leaves 300 + 200, the same sum.
 */
#include "tests/stress/Wealth.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "challenge/DailyManager.h"
#include "core/GameData.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "event/EventBoxes.h"
#include "game/Rewards.h"
#include "platform/BillManager.h"
#include "platform/SdkTools.h"
#include "song/SongDataManager.h"
#include "song/ThemeManager.h"
#include "tests/stress/Screens.h"

using namespace engine;

namespace stress {
namespace {

constexpr std::pair<const char*, int> kPacks[] = {
    {"diamond_1", 150}, {"diamond_2", 330}, {"diamond_3", 1500}};
/// No less than the sign-in's and the lottery's rewards.
constexpr int kMostFlownIn = 150;

/// What the store holds and the balance does not: a purchase that was paid and not yet consumed
/// is in the balance already, and paid a second time it would show as a gain.
int heldByStore() {
    std::istringstream ledger(files::read(files::writableFolder() + kLedgerFile).value_or(""));
    std::set<std::string> paid;
    int diamonds = 0;
    for (std::string purchase; ledger >> purchase;) {
        // insert().second is true only for the first entry of a purchase. If a paid diamond_1
        // purchase is listed twice, the first entry is skipped and the second adds 150.
        if (BillManager::isPaid(purchase) && paid.insert(purchase).second) continue;
        const std::string id = BillManager::productOf(purchase);
        for (const auto& [pack, size] : kPacks) diamonds += id == pack ? size : 0;
    }
    return diamonds;
}

int inBoxes(ClaimStateEnum wanted) {
    int diamonds = 0;
    // The states and kEventBoxes are matched by position, so there must be no more states than
    // boxes.
    for (int box = 0; const ClaimStateEnum state : GameData::getInstance()->getBoxStateVec()) {
        if (state == wanted) diamonds += kEventBoxes[box].diamonds;
        ++box;
    }
    return diamonds;
}

int inOpenedMonthBoxes() {
    DailyManager* daily = DailyManager::getInstance();
    int diamonds = 0;
    for (int box = 0; box < DailyManager::kRewardCount; ++box) {
        const DailyRewardModel* reward = daily->getRewardItem(box);
        if (reward->getIsRewardRecieved()) diamonds += reward->getRewardDiamondCount();
    }
    return diamonds;
}

/// Returns the highest price.
int addItems(Wealth& wealth) {
    int dearest = 0;
    const auto add = [&](int price, bool isLocked) {
        // Locked items count here too, since this bounds what unlocking any one of them could add
        // to the worth.
        dearest = std::max(dearest, price);
        if (isLocked) return;
        wealth.worth += price;
        ++wealth.ownedItems;
    };
    for (const SongData* song : SongDataManager::shared()->getSongDataList()) {
        // Scores count for every song, so this stands before the line that skips songs not sold
        // for diamonds.
        wealth.records += song->getBestScore();
        if (song->getUnlockType() != SongUnlockType::Diamonds) continue;
        add(song->getUnlockVal(), song->getIsLockedInDB());
    }
    for (const ThemeModel& theme : ThemeManager::getInstance()->getThemeList()) {
        add(theme.getUnlockVal(), theme.getIsLocked());
    }
    return dearest;
}

}  // namespace

Wealth Wealth::now() {
    Wealth wealth;
    // The stored balance also holds the diamonds that are still in the air.
    const int balance =
        GameData::loadIntDataByKey("diamonds_sec", GameData::getInstance()->getDiamondNum());
    wealth.worth =
        balance + heldByStore() - inBoxes(ClaimStateEnum::Claimed) - inOpenedMonthBoxes();
    // This adds to worth, so it has to follow the assignment above.
    const int dearest = addItems(wealth);

    if (SdkTools::getInstance()->isAdPending()) wealth.mostGain += dearest;
    // Takes the last pack as the largest, so kPacks must stay in ascending order. Allowances add
    // up: the store and the sign-in together permit 1500 + 150 = 1650.
    if (isShowing("store")) wealth.mostGain += std::rbegin(kPacks)->second;
    if (isShowing("SignInDialog") || isShowing("LotteryDialog")) wealth.mostGain += kMostFlownIn;
    if (isShowing("GameScene")) wealth.mostGain += kDiamondsByStars.back() + kChallengeDayDiamonds;
    if (isShowing("GameReliveDialog")) wealth.mostLoss += kRevivePrices.back();
    return wealth;
}

std::string Wealth::objectionTo(const Wealth& next) const {
    if (next.records < records) return "a record was lost";
    // Checked apart from the sum, because an item locked again with its price refunded would leave
    // worth unchanged.
    if (next.ownedItems < ownedItems) return "a song or a theme was locked again";
    const int change = next.worth - worth;
    if (change >= -mostLoss && change <= mostGain) return {};
    return format("the player's worth changed by %+d diamonds without cause", change);
}

}  // namespace stress
