/*
 * Builds the kinds of reward card and picks one by the run's stars and a random number. The
 * diamond and gift cards add their pictures and amount on top of the common view. The lottery card
 * replaces the reward step instead: it opens a dialog and hides itself once that has paid.
 */
#include "game/RewardCards.h"

#include "core/UIHelpers.h"
#include "engine/scene/Sprite.h"
#include "game/LotteryDialog.h"
#include "game/Rewards.h"

using namespace engine;

GameRewardDiamondA* GameRewardDiamondA::create(int diamonds) {
    return make<GameRewardDiamondA>(diamonds);
}

void GameRewardDiamondA::initView() {
    GameRewardItems::initView();
    m_cardSprite->add(Sprite::fromFrame("over_icon_diamond_l.png"), center());
    addAmount(40, center() + Vec2{35, 0}, anchor::left);
}

GameRewardDiamondB* GameRewardDiamondB::create(int diamonds) {
    return make<GameRewardDiamondB>(diamonds);
}

void GameRewardDiamondB::initView() {
    GameRewardItems::initView();
    addAmount(40, {332, 120}, anchor::middle);
}

GameRewardDiamondC* GameRewardDiamondC::create(int diamonds) {
    return make<GameRewardDiamondC>(diamonds);
}

void GameRewardDiamondC::initView() {
    GameRewardItems::initView();
    addAmount(60, {226, 86}, anchor::left);
}

GameRewardGift* GameRewardGift::create(int diamonds) {
    return make<GameRewardGift>(diamonds);
}

void GameRewardGift::initView() {
    GameRewardItems::initView();
    addAmount(25, {334, 118}, anchor::middle);
}

GameRewardLottery* GameRewardLottery::create() {
    return make<GameRewardLottery>();
}

void GameRewardLottery::doRewardAni() {
    auto* lottery = LotteryDialog::create();
    // The callback holds a reference to the card, so the card is still there to be hidden when the
    // dialog calls back.
    lottery->setLotteryRewardCallback([self = Ref(this)](LotteryDialog*) { self->hideCard(); });
    showDialog(lottery);
}

// The branches are tested in rising order, so each limit is the end of a range and not a chance of
// its own. With four stars or more, the lottery gets 50 %, look A 16 %, look B 17 % and the gift
// 17 %. A chance of 0.5 gives look C at three stars and look A at four. The amount passed is the
// one that ResultScene::payCardBonus pays, so the two must stay equal.
GameRewardItems* drawRewardCard(int stars, double chance) {
    if (stars < kStarsForLottery) {
        if (chance <= kFewStarsCardB) return GameRewardDiamondB::create(kCardDiamonds);
        if (chance < kFewStarsCardC) return GameRewardDiamondC::create(kCardDiamonds);
    } else {
        if (chance < kLotteryCard) return GameRewardLottery::create();
        if (chance < kManyStarsCardA) return GameRewardDiamondA::create(kCardDiamonds);
        if (chance < kManyStarsCardB) return GameRewardDiamondB::create(kCardDiamonds);
    }
    return GameRewardGift::create(kCardDiamonds);
}
