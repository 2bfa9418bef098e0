#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FirebaseEventParam.h"

/// Why the app last left the foreground.
enum class AppResumeTypeEnum {
    Normal = 1,
    Share = 2,
    Consent = 3,
    Purchase = 4,
    RewardAd = 21,
    FullAd = 31,
    OpenAd = 41,
};

/// The screens' one entry point for ads, analytics, remote configuration and consent. It decides
/// when ads load, and blocks touches while an ad is up or the app is in the background.
class SdkTools {
public:
    using Callback = std::function<void()>;

    static SdkTools* getInstance();

    void onAppEnterBackground();
    void onAppEnterForeground();

    // One ad is up at a time: while one is pending, another is not shown and is answered at once
    // as cancelled or closed. A callback may outlive the screen that gave it.
    /// Screens use `showRewardedVideo`, which also tells the player when there is no video.
    void showRewardAd(Callback viewed, Callback canceled = {});
    /// `closed` runs exactly once: when the ad has closed, or at once where none can be shown.
    void showFullAd(std::function<void(int)> closed);
    void showOpenAd(Callback closed = {});
    bool isRewardAdLoaded() const;
    bool isAdPending() const { return m_pendingAd.has_value(); }

    void setBannerAdVisible(bool visible, Callback shown = {});
    bool isBannerAdLoaded() const;
    bool isBannerAdVisible() const;
    /// The largest height that the banner has had.
    float getBannerAdHeight();

    void logFBNullParamEvent(const std::string& name) const;
    void logFBParamsEvent(const std::string& name,
                          const std::vector<FirebaseEventParam>& params) const;
    std::string getStringRemoteConfig(const std::string& key) const;

    /// Shows the consent form if it is due, which is once per installation; `done` runs either way.
    void showGdprDialog(Callback done = {});
    void showUpdateGdprDialog();

    // Events of the Java side.
    void onAdSdkInitialized();
    void onRemoteConfigUpdated(bool ok);
    void defaultRewardAdLoadSucceed();
    void defaultRewardAdLoadFailed(int code);
    void defaultRewardAdViewed();
    void defaultRewardAdCanceled();
    void defaultFullAdClosed();
    void defaultOpenAdLoadSucceed();
    void defaultOpenAdClosed();

    /// Static, so that a billing thread can clear the flag without creating the instance.
    static bool getIsInBackground() { return s_isInBackground; }
    static void setIsInBackground(bool isIn) { s_isInBackground = isIn; }

    bool getIsAdStartInit() const { return m_isAdStartInit; }
    void setIsAdStartInit(bool started) { m_isAdStartInit = started; }
    bool getIsAdInited() const { return m_isAdInited; }
    void setIsAdInited(bool inited) { m_isAdInited = inited; }
    bool getIsSupportAdDevice() const { return m_isSupportAdDevice; }
    void setIsSupportAdDevice(bool supports) { m_isSupportAdDevice = supports; }
    bool getIsRemoteUpdated() const { return m_isRemoteUpdated; }
    void setIsRemoteUpdated(bool updated) { m_isRemoteUpdated = updated; }
    bool getIsShowGDPR() const { return m_isShowGDPR; }
    void setIsShowGDPR(bool mayShow) { m_isShowGDPR = mayShow; }
    bool getIsAdStartLoaded() const { return m_isAdStartLoaded; }
    void setIsAdStartLoaded(bool started) { m_isAdStartLoaded = started; }
    bool getIsInGameScene() const { return m_isInGameScene; }
    void setIsInGameScene(bool isIn) { m_isInGameScene = isIn; }
    bool getCanResumeAudio() const { return m_canResumeAudio; }
    void setCanResumeAudio(bool can) { m_canResumeAudio = can; }
    AppResumeTypeEnum getAppResumeType() const { return m_appResumeType; }
    void setAppResumeType(AppResumeTypeEnum type) { m_appResumeType = type; }
    bool getCanshowAppOpen() const { return m_canshowAppOpen; }
    void setCanshowAppOpen(bool can) { m_canshowAppOpen = can; }
    float getBannerHeight() const { return m_bannerHeight; }
    void setBannerHeight(float height) { m_bannerHeight = height; }
    bool getIsGdprShown() const { return m_isGdprShown; }
    void setIsGdprShown(bool shown);
    void readIsGdprShown(bool fallback);

private:
    SdkTools();

    void loadAllAds();
    void loadAllAdsInOrder();
    bool beginAd(AppResumeTypeEnum ad);
    void endAdSoon(AppResumeTypeEnum ad, Callback fire);
    bool isOpenAdDue() const;
    void delayResumeApp();
    void blockTouchesForBackground(bool block);

    static inline std::atomic<bool> s_isInBackground = false;

    std::int64_t m_backgroundTime = 0;
    int m_loadStep = 0;
    bool m_isAdStartInit = false;
    bool m_isAdInited = false;
    bool m_isSupportAdDevice = false;
    bool m_isRemoteUpdated = false;
    bool m_isShowGDPR = false;
    bool m_isAdStartLoaded = false;
    bool m_isInGameScene = false;
    bool m_canResumeAudio = false;
    AppResumeTypeEnum m_appResumeType = AppResumeTypeEnum::Normal;
    bool m_canshowAppOpen = true;
    float m_bannerHeight = 0;
    bool m_isGdprShown = false;

    // Each of these two stands for exactly one block of the touches.
    std::optional<AppResumeTypeEnum> m_pendingAd;
    bool m_blocksForBackground = false;
};
