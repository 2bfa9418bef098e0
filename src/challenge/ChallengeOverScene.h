#pragma once

#include "base/BasicScene.h"

/// The result screen of a daily challenge.
class ChallengeOverScene : public BasicScene {
public:
    static ChallengeOverScene* createScene();
};
