package com.dolvenra.gamesdk.engineadapter;

/** The game's handlers for ads, remote configuration and consent; engine thread only. */
public final class EngineAdapter {
    private EngineAdapter() {}

    public static native void onAdInitializedNative();
    public static native void onRemoteConfigLoadedNative(boolean ok);
    public static native void onGDPRShowedNative(boolean consented, int adLevel);

    public static native void onRewardAdLoadedNative();
    public static native void onRewardAdLoadFailedNative(int code);
    public static native void onRewardAdViewedNative();
    public static native void onRewardAdCanceledNative();
    public static native void onRewardAdClickedNative(String text);
    public static native void onRewardAdImpressionNative(String text);

    public static native void onFullAdLoadedNative();
    public static native void onFullAdLoadFailedNative(int code);
    public static native void onFullAdClosedNative(int code);
    public static native void onFullAdClickedNative(String text);
    public static native void onFullAdImpressionNative(String text);

    public static native void onOpenAdLoadedNative();
    public static native void onOpenAdLoadFailedNative(int code);
    public static native void onOpenAdClosedNative();

    public static native void onBannerAdLoadedNative();
    public static native void onBannerAdLoadFailedNative(int code);
    public static native void onBannerAdShownNative();
    public static native void onBannerAdClickedNative(String text);
    public static native void onBannerAdImpressionNative(String text);

    public static native void onPaidEventNative(String platform, String source, String format,
        String unit, String currency, double value, String precision);
}
