#pragma once

#include "game/GameRewardItems.h"

/// The kinds of reward card. All but the lottery differ only in their pictures.

class GameRewardDiamondA : public GameRewardItems {
public:
    static GameRewardDiamondA* create(int diamonds);
    explicit GameRewardDiamondA(int diamonds)
        : GameRewardItems("over_img_diamond_bg_a.png", diamonds) {}
    void initView() override;
};

class GameRewardDiamondB : public GameRewardItems {
public:
    static GameRewardDiamondB* create(int diamonds);
    explicit GameRewardDiamondB(int diamonds)
        : GameRewardItems("over_img_diamond_bg_b.png", diamonds) {}
    void initView() override;
};

class GameRewardDiamondC : public GameRewardItems {
public:
    static GameRewardDiamondC* create(int diamonds);
    explicit GameRewardDiamondC(int diamonds)
        : GameRewardItems("over_img_diamond_bg_c.png", diamonds) {}
    void initView() override;
};

class GameRewardGift : public GameRewardItems {
public:
    static GameRewardGift* create(int diamonds);
    explicit GameRewardGift(int diamonds) : GameRewardItems("over_img_gift_bg.png", diamonds) {}
    void initView() override;
};

/// Opens the lottery, which pays by itself; the reward callback is not used.
class GameRewardLottery : public GameRewardItems {
public:
    static GameRewardLottery* create();
    GameRewardLottery() : GameRewardItems("over_img_lottery_bg.png", 0) {}
    void doRewardAni() override;
};

/// The card for a run with that many stars, by a random number from 0 up to 1.
GameRewardItems* drawRewardCard(int stars, double chance);
