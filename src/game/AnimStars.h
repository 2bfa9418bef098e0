#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// A star that pops into place on a result screen, in a flash of light, and stays.
class AnimStars : public engine::Node {
public:
    struct sAnimTime {
        float duration;
        float scale;
        /// From 0 to 1.
        float opacity;
    };

    bool init() override;

    /// The first keyframe is the state in which the node starts.
    static void playAction(engine::Node* node, const std::vector<sAnimTime>& keyframes, float wait,
                           bool hidesAtEnd);

private:
    engine::Node* addPicture(int number);
};
