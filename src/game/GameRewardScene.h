#pragma once

#include "base/BasicScene.h"

/// The result screen of an ordinary run.
class GameRewardScene : public BasicScene {
public:
    static GameRewardScene* createScene();
};
