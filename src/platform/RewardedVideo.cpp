/*
 * Puts the checks that a screen needs in front of a rewarded ad, and logs the reward once it is
 * granted.
 */
#include "platform/RewardedVideo.h"

#include "core/CStrinCfg.h"
#include "core/PlatformFunc.h"
#include "platform/SdkTools.h"

bool showRewardedVideo(std::function<void()> viewed, std::function<void()> canceled) {
    SdkTools* sdk = SdkTools::getInstance();
    // A second finger, on another offer: the player is getting a video already.
    if (sdk->isAdPending()) return false;
    if (!sdk->isRewardAdLoaded()) {
        PlatformFunc::showToast(localized("tips_no_video"));
        return false;
    }
    sdk->showRewardAd(std::move(viewed), std::move(canceled));
    return true;
}

void logVideoReward(VideoReward reward) {
    // Indexed by the value of VideoReward, so both lists must keep the same order: Revive is 2 and
    // logs "Revive".
    constexpr const char* kTypes[] = {"Song", "Diamond", "Revive", "Skin"};
    SdkTools::getInstance()->logFBParamsEvent("e_adv_show_success",
                                              {{"Type", kTypes[static_cast<int>(reward)]}});
}
