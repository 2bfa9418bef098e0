package com.dolvenra.gamesdk.core.ad;

import com.dolv.gamesdk.BaseSdk.BaseSdk;
import com.dolvenra.gamesdk.engineadapter.EngineAdapter;
import org.velquorandis.desktop.Shell;

/** Sample ads, drawn by the shell. Engine thread only. */
public final class AdSdk {
    private static final AdSlot REWARD = new AdSlot("ads.rewarded",
        EngineAdapter::onRewardAdLoadedNative, EngineAdapter::onRewardAdLoadFailedNative);
    private static final AdSlot FULL = new AdSlot("ads.fullscreen",
        EngineAdapter::onFullAdLoadedNative, EngineAdapter::onFullAdLoadFailedNative);
    private static final AdSlot OPEN = new AdSlot(
        "ads.open", EngineAdapter::onOpenAdLoadedNative, EngineAdapter::onOpenAdLoadFailedNative);
    private static final AdSlot BANNER = new AdSlot("ads.banner",
        EngineAdapter::onBannerAdLoadedNative, EngineAdapter::onBannerAdLoadFailedNative);

    private static final String SAMPLE = "This is a sample. It closes by itself.";

    private static boolean bannerVisible;

    private AdSdk() {}

    public static void initAds() {
        BaseSdk.send(EngineAdapter::onAdInitializedNative);
        // The game loads the other three itself.
        loadOpenAd();
    }

    public static void loadRewardAd() {
        REWARD.load();
    }

    public static void loadFullAd() {
        FULL.load();
    }

    public static void loadOpenAd() {
        OPEN.load();
    }

    public static void loadBannerAd() {
        BANNER.load();
    }

    public static void showRewardAd() {
        REWARD.show("video", "Sample video", "Watch to the end to get your reward.",
            EngineAdapter::onRewardAdViewedNative, EngineAdapter::onRewardAdCanceledNative);
    }

    public static void showFullAd() {
        int code = FULL.isLoaded() ? 0 : AdSlot.NO_FILL;
        Runnable closed = () -> EngineAdapter.onFullAdClosedNative(code);
        FULL.show("full_ad", "Full-screen ad", SAMPLE, closed, closed);
    }

    public static void showOpenAd() {
        Runnable closed = EngineAdapter::onOpenAdClosedNative;
        OPEN.show("open_ad", "App-open ad", SAMPLE, closed, closed);
    }

    public static void showBannerAd(boolean visible) {
        bannerVisible = visible && BANNER.isLoaded();
        Shell.showBanner(bannerVisible);
        if (bannerVisible) {
            BaseSdk.send(EngineAdapter::onBannerAdShownNative);
        }
    }

    public static boolean isRewardAdLoaded() {
        return REWARD.isLoaded();
    }

    public static boolean isFullAdLoaded() {
        return FULL.isLoaded();
    }

    public static boolean isOpenAdLoaded() {
        return OPEN.isLoaded();
    }

    public static boolean isBannerLoaded() {
        return BANNER.isLoaded();
    }

    public static boolean isBannerAdVisible() {
        return bannerVisible;
    }

    public static float getBannerAdHeightWithScale() {
        return Shell.bannerHeight();
    }
}
