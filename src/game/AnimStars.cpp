/*
 * Plays four pictures of a star side by side, every one driven by its own list of keyframes. init
 * holds the lists, and playAction sets the first keyframe at once and chains the rest into one
 * sequence. The first picture is the one that remains: it waits a beat, overshoots to 1.2 and
 * settles at 1 after three beats, half a second in.
 */
#include "game/AnimStars.h"

#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kBeat = 1.0f / 6;

// The cast drops the fraction, so 0.78 gives 198, not 199.
std::uint8_t opacityOf(const AnimStars::sAnimTime& keyframe) {
    return static_cast<std::uint8_t>(keyframe.opacity * 255);
}

}  // namespace

bool AnimStars::init() {
    playAction(addPicture(1), {{0, 0.12f, 0}, {kBeat, 1.2f, 1}, {kBeat, 1, 1}}, kBeat, false);
    playAction(addPicture(2), {{0, 0.12f, 0.71f}, {kBeat, 1.3f, 1}}, kBeat, true);
    playAction(addPicture(3), {{0, 0.06f, 0.71f}, {2 * kBeat, 1.3f, 0}}, 0, true);
    playAction(addPicture(4), {{0, 4, 0}, {kBeat, 2, 0.78f}, {kBeat, 0.2f, 0}}, 0, false);
    return true;
}

Node* AnimStars::addPicture(int number) {
    return add(Sprite::fromFrame(withNumber("over_ani_img_star_%d.png", number)), {});
}

void AnimStars::playAction(Node* node, const std::vector<sAnimTime>& keyframes, float wait,
                           bool hidesAtEnd) {
    node->setScale(keyframes.front().scale);
    node->setOpacity(opacityOf(keyframes.front()));

    std::vector<Action> steps;
    if (wait > 0) steps.push_back(delay(wait));
    // The first keyframe was applied above, so its duration is not used.
    for (auto key = keyframes.begin() + 1; key != keyframes.end(); ++key) {
        steps.push_back(
            together(scaleTo(key->duration, key->scale), fadeTo(key->duration, opacityOf(*key))));
    }
    if (hidesAtEnd) steps.push_back(hide());
    node->run(sequence(std::move(steps)));
}
