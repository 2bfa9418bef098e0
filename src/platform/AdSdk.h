#pragma once

#include <functional>
#include <string>

/// The native half of the Java side's ad facade. A call stores its callbacks in place of earlier
/// ones, and the matching event fires each once. Screens go through `SdkTools`.
class AdSdk {
public:
    using Callback = std::function<void()>;
    using CodeCallback = std::function<void(int)>;
    using TextCallback = std::function<void(const std::string&)>;

    /// What an ad earned, as the ad network reports it.
    struct PaidEvent {
        std::string platform;
        std::string source;
        std::string format;
        std::string unit;
        std::string currency;
        double value = 0;
        std::string precision;
    };
    using PaidCallback = std::function<void(const PaidEvent&)>;

    static AdSdk* getInstance();

    void loadRewardAd(Callback loaded, CodeCallback failed, bool needClear);
    void loadFullAd(Callback loaded, CodeCallback failed);
    void loadOpenAd(Callback loaded, CodeCallback failed);
    void loadBannerAd(Callback loaded, CodeCallback failed);

    // These three reach the Java side a moment later; calls within that moment count as one.
    void showRewardAdVideo(Callback viewed, Callback canceled, TextCallback clicked = {},
                           TextCallback impression = {});
    void showFullAdVideo(CodeCallback closed, TextCallback clicked = {},
                         TextCallback impression = {});
    void showOpenAdVideo(Callback closed, TextCallback clicked = {}, TextCallback impression = {});
    void showBannerAd(bool visible, TextCallback clicked, Callback shown, TextCallback impression);

    bool isRewardAdLoaded() const;
    bool isFullAdLoaded() const;
    bool isOpenAdLoaded() const;
    bool isBannerAdLoaded() const;
    bool isBannerAdVisible() const;
    float getBannerAdHeightWithScale() const;

    // Events of the Java side.
    void onRewardAdLoaded();
    void onRewardAdLoadFailed(int code);
    void onRewardAdViewed();
    void onRewardAdCanceled();
    void onRewardAdClicked(const std::string& text);
    void onRewardAdImpression(const std::string& text);
    void onFullAdLoaded();
    void onFullAdLoadFailed(int code);
    void onFullAdClosed(int code);
    void onFullAdClicked(const std::string& text);
    void onFullAdImpression(const std::string& text);
    void onOpenAdLoaded();
    void onOpenAdLoadFailed(int code);
    void onOpenAdClosed();
    void onBannerAdLoaded();
    void onBannerAdLoadFailed(int code);
    void onBannerAdShown();
    void onBannerAdClicked(const std::string& text);
    void onBannerAdImpression(const std::string& text);
    void onPaidEvent(const PaidEvent& event) const;

    /// Unlike the other callbacks, this one stays.
    void setPaidEventCallback(PaidCallback callback) { m_paid = std::move(callback); }

    bool getIsAdMobInit() const { return m_isAdMobInit; }
    void setIsAdMobInit(bool isInit) { m_isAdMobInit = isInit; }
    bool getIsShowBannerAd() const { return m_isShowBannerAd; }
    void setIsShowBannerAd(bool shows) { m_isShowBannerAd = shows; }
    bool getNeedRewardedAdClearCallbacks() const { return m_needRewardedAdClear; }
    void setNeedRewardedAdClearCallbacks(bool need) { m_needRewardedAdClear = need; }
    int getFullAdClosedErrorCode() const { return m_fullAdClosedErrorCode; }
    void setFullAdClosedErrorCode(int code) { m_fullAdClosedErrorCode = code; }

private:
    /// The callbacks that every kind of ad has.
    struct Slots {
        Callback loaded;
        CodeCallback loadFailed;
        TextCallback clicked;
        TextCallback impression;
    };

    AdSdk() = default;
    static void load(Slots& slots, const char* method, Callback loaded, CodeCallback failed);
    void showSoon(Slots& slots, const char* method, TextCallback clicked, TextCallback impression);

    bool m_isAdMobInit = false;
    bool m_isShowBannerAd = false;
    bool m_needRewardedAdClear = false;
    int m_fullAdClosedErrorCode = 0;

    Slots m_reward;
    Slots m_full;
    Slots m_open;
    Slots m_banner;
    Callback m_rewardViewed;
    Callback m_rewardCanceled;
    CodeCallback m_fullClosed;
    Callback m_openClosed;
    Callback m_bannerShown;
    PaidCallback m_paid;
};
