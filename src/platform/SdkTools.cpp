/*
 * Lets one full-screen ad run at a time and ties it to the blocking of touches, the app's way to
 * and from the background, and the consent form. beginAd claims the pending slot and blocks
 * touches; the close event from the Java side goes through endAdSoon, which after a short delay
 * frees the slot, lifts the block and then tells AdSdk. m_appResumeType remembers why the app was
 * left, so that coming back from an ad, a share or a purchase does not bring up an open ad.
 */
#include "platform/SdkTools.h"

#include <algorithm>
#include <utility>

#include "core/GameData.h"
#include "core/Notifications.h"
#include "core/PlatformFunc.h"
#include "core/UITools.h"
#include "engine/app/Director.h"
#include "engine/app/NotificationCenter.h"
#include "engine/app/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "platform/AdSdk.h"
#include "platform/FirebaseSdk.h"
#include "platform/GDPRSdk.h"

using namespace engine;

namespace {

constexpr const char* kGdprShownKey = "key_is_gdpr_shown";
constexpr const char* kLoadTimer = "loadAllAdsInOrder";
constexpr const char* kResumeTimer = "delayResumeApp";

constexpr float kLoadInterval = 5.0f;
/// The pause between coming back, from an ad or from the background, and going on.
constexpr float kReturnDelay = 0.1f;
constexpr std::int64_t kSecondsAwayForOpenAd = 5;

// The values are the loading order: m_loadStep starts at 0 and counts up through them.
enum LoadStep { kLoadFullAd, kLoadRewardAd, kLoadBannerAd };

/// Whether the app left for something of its own that sends no close event.
bool endsOnReturn(AppResumeTypeEnum type) {
    using enum AppResumeTypeEnum;
    // The ad types are left out because endAdSoon sets them back to Normal.
    return type == Share || type == Consent || type == Purchase;
}

}  // namespace

SdkTools* SdkTools::getInstance() {
    static auto* instance = new SdkTools;
    return instance;
}

SdkTools::SdkTools() {
    readIsGdprShown(false);
}

void SdkTools::onAppEnterBackground() {
    // A resume still waiting from a short return would otherwise run in the background and lift
    // the touch block set below.
    scheduler().unschedule(this, kResumeTimer);
    notifications().post(msg::kEnterBackground);
    setIsInBackground(true);
    blockTouchesForBackground(true);
    director().stopAnimation();
    m_backgroundTime = PlatformFunc::getUnixTimeSecond();
}

void SdkTools::onAppEnterForeground() {
    director().startAnimation();
    scheduler().scheduleOnce(this, kResumeTimer, kReturnDelay, [this] { delayResumeApp(); });
    // Tested before the type is reset on the next line: a return from Share, Consent or Purchase
    // still carries its type here and so gets no open ad.
    if (isOpenAdDue()) showOpenAd();
    if (endsOnReturn(m_appResumeType)) m_appResumeType = AppResumeTypeEnum::Normal;
}

bool SdkTools::isOpenAdDue() const {
    // Counted in whole seconds: an app left at 100 and reopened at 104 gets no open ad, while at
    // 105 it may.
    return PlatformFunc::getUnixTimeSecond() - m_backgroundTime >= kSecondsAwayForOpenAd &&
           m_appResumeType == AppResumeTypeEnum::Normal && m_isSupportAdDevice &&
           AdSdk::getInstance()->isOpenAdLoaded();
}

void SdkTools::delayResumeApp() {
    notifications().post(msg::kEnterForeground);
    setIsInBackground(false);
    blockTouchesForBackground(false);
}

void SdkTools::blockTouchesForBackground(bool block) {
    // Touches change only when the state flips, so two background events in a row make one block,
    // which one return lifts.
    if (std::exchange(m_blocksForBackground, block) != block) {
        UITools::getInstance()->setTouchEnable(!block);
    }
}

void SdkTools::onAdSdkInitialized() {
    m_isAdInited = true;
    loadAllAds();
}

void SdkTools::loadAllAds() {
    // Both the ad SDK's start and the arrival of the remote configuration lead here, in either
    // order. The first call that finds everything ready starts the loading, and m_isAdStartLoaded
    // stops later calls from starting it again.
    if (!m_isAdInited || !m_isSupportAdDevice || m_isAdStartLoaded) return;
    m_isAdStartLoaded = true;
    // The first step runs now and the timer does the rest: full ad at 0 seconds, reward ad at 5,
    // banner at 10, and at 15 the timer removes itself.
    loadAllAdsInOrder();
    scheduler().schedule(this, kLoadTimer, {.interval = kLoadInterval}, [this](float) {
        log::debug("Ossimvale loadAllAdsInOrder: %d", m_loadStep);
        loadAllAdsInOrder();
    });
}

void SdkTools::loadAllAdsInOrder() {
    AdSdk* ads = AdSdk::getInstance();
    switch (m_loadStep++) {
        case kLoadFullAd: return ads->loadFullAd({}, {});
        case kLoadRewardAd: return ads->loadRewardAd({}, {}, true);
        case kLoadBannerAd: ads->loadBannerAd({}, {}); return setBannerAdVisible(false);
        default: return scheduler().unschedule(this, kLoadTimer);
    }
}

void SdkTools::showRewardAd(Callback viewed, Callback canceled) {
    if (!m_isSupportAdDevice) return;
    if (beginAd(AppResumeTypeEnum::RewardAd)) {
        AdSdk::getInstance()->showRewardAdVideo(std::move(viewed), std::move(canceled));
    } else if (canceled) {
        canceled();
    }
}

void SdkTools::showFullAd(std::function<void(int)> closed) {
    if (!m_isSupportAdDevice) {
        log::debug("[GameOver] full ad skipped: unsupported device, continuing settlement");
    } else if (beginAd(AppResumeTypeEnum::FullAd)) {
        // Returning here keeps `closed` from running a second time below. Both refusals, an
        // unsupported device and another pending ad, fall through to that direct call.
        return AdSdk::getInstance()->showFullAdVideo(std::move(closed));
    }
    if (closed) closed(0);
}

void SdkTools::showOpenAd(Callback closed) {
    if (!m_isSupportAdDevice) return;
    if (beginAd(AppResumeTypeEnum::OpenAd)) {
        AdSdk::getInstance()->showOpenAdVideo(std::move(closed));
    } else if (closed) {
        closed();
    }
}

// Claims the ad slot. After true, touches stay blocked until endAdSoon is called with the same
// type, so the caller must go on to show that ad.
bool SdkTools::beginAd(AppResumeTypeEnum ad) {
    if (m_pendingAd) return false;
    m_pendingAd = ad;
    // Returning from an ad longer than five seconds would otherwise look like an ordinary return
    // and make an open ad due.
    m_appResumeType = ad;
    UITools::getInstance()->setTouchEnable(false);
    return true;
}

void SdkTools::endAdSoon(AppResumeTypeEnum ad, Callback fire) {
    // Only the first close event of the pending ad counts: any other has no block to lift.
    constexpr const char* kCloseTimer = "endAd";
    // A second event within the delay is stopped by the running timer, and a later one by the
    // empty slot. If "viewed" is followed by "canceled" for the same ad, only "viewed" is passed
    // on.
    if (m_pendingAd != ad || scheduler().isScheduled(this, kCloseTimer)) return;
    scheduler().scheduleOnce(this, kCloseTimer, kReturnDelay, [this, fire = std::move(fire)] {
        // The slot is freed and touches are restored before `fire` runs, so that a callback can
        // show the next ad; beginAd would refuse it while the slot is taken.
        m_pendingAd.reset();
        m_appResumeType = AppResumeTypeEnum::Normal;
        UITools::getInstance()->setTouchEnable(true);
        fire();
    });
}

void SdkTools::defaultRewardAdViewed() {
    endAdSoon(AppResumeTypeEnum::RewardAd, [] { AdSdk::getInstance()->onRewardAdViewed(); });
}

void SdkTools::defaultRewardAdCanceled() {
    endAdSoon(AppResumeTypeEnum::RewardAd, [] { AdSdk::getInstance()->onRewardAdCanceled(); });
}

void SdkTools::defaultFullAdClosed() {
    endAdSoon(AppResumeTypeEnum::FullAd, [] { AdSdk::getInstance()->onFullAdClosed(0); });
}

void SdkTools::defaultOpenAdClosed() {
    endAdSoon(AppResumeTypeEnum::OpenAd, [] { AdSdk::getInstance()->onOpenAdClosed(); });
}

void SdkTools::defaultRewardAdLoadSucceed() {
    AdSdk::getInstance()->onRewardAdLoaded();
}

void SdkTools::defaultRewardAdLoadFailed(int code) {
    AdSdk::getInstance()->onRewardAdLoadFailed(code);
}

void SdkTools::defaultOpenAdLoadSucceed() {
    AdSdk::getInstance()->onOpenAdLoaded();
}

bool SdkTools::isRewardAdLoaded() const {
    return m_isSupportAdDevice && AdSdk::getInstance()->isRewardAdLoaded();
}

void SdkTools::setBannerAdVisible(bool visible, Callback shown) {
    if (m_isSupportAdDevice) AdSdk::getInstance()->showBannerAd(visible, {}, std::move(shown), {});
}

bool SdkTools::isBannerAdLoaded() const {
    return m_isSupportAdDevice && AdSdk::getInstance()->isBannerAdLoaded();
}

bool SdkTools::isBannerAdVisible() const {
    return m_isSupportAdDevice && AdSdk::getInstance()->isBannerAdVisible();
}

float SdkTools::getBannerAdHeight() {
    // On a supported device the height does not shrink between calls: readings of 50, 0 and 60
    // return 50, 50 and 60.
    m_bannerHeight =
        m_isSupportAdDevice
            ? std::max(m_bannerHeight, AdSdk::getInstance()->getBannerAdHeightWithScale())
            : 0;
    return m_bannerHeight;
}

void SdkTools::logFBNullParamEvent(const std::string& name) const {
    FirebaseSdk::getInstance()->logEvent(name);
}

void SdkTools::logFBParamsEvent(const std::string& name,
                                const std::vector<FirebaseEventParam>& params) const {
    FirebaseSdk::getInstance()->logEvent(name, params);
}

std::string SdkTools::getStringRemoteConfig(const std::string& key) const {
    return FirebaseSdk::getInstance()->getStringRemoteConfig(key);
}

void SdkTools::onRemoteConfigUpdated(bool) {
    // The argument is ignored, so whatever it reports, ads start loading and the form may appear.
    // The flag must be set before showGdprDialog, which refuses without it.
    m_isRemoteUpdated = m_isShowGDPR = true;
    GameData::getInstance()->initEventData();
    loadAllAds();
    showGdprDialog();
}

void SdkTools::showGdprDialog(Callback done) {
    // Taking any arguments lets the same lambda be called plainly and serve as the consent
    // callback, whose two values it drops.
    const auto finish = [done = std::move(done)](auto...) {
        if (done) done();
    };
    GDPRSdk* consent = GDPRSdk::getInstance();
    if (m_isGdprShown || m_isInGameScene || !m_isShowGDPR || !consent->isGDPRCountry()) {
        return finish();
    }
    // Stored when the form is requested, not when it is answered, so a form that was left
    // unanswered does not come up again by itself.
    setIsGdprShown(true);
    m_appResumeType = AppResumeTypeEnum::Consent;
    consent->startGDPR(finish);
}

void SdkTools::showUpdateGdprDialog() {
    GDPRSdk* consent = GDPRSdk::getInstance();
    // Unlike showGdprDialog, this does not look at m_isGdprShown, so the form can be opened
    // repeatedly.
    if (m_isShowGDPR && consent->isGDPRCountry()) consent->updateGDPR({});
}

void SdkTools::setIsGdprShown(bool shown) {
    m_isGdprShown = shown;
    settings().setBool(kGdprShownKey, shown);
}

void SdkTools::readIsGdprShown(bool fallback) {
    // Goes through the setter, so the value read, or the fallback, is also written back to the
    // settings.
    setIsGdprShown(settings().getBool(kGdprShownKey, fallback));
}
