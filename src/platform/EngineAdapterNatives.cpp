// The natives through which the Java side reports ads, remote configuration and consent. They
// belong to the engine thread, so the Java side sends each through `nativeRunOnGLThread`.

#include "engine/app/WorkQueue.h"
#include "engine/java/Java.h"
#include "platform/AdSdk.h"
#include "platform/FirebaseSdk.h"
#include "platform/GDPRSdk.h"
#include "platform/SdkTools.h"

using namespace engine;

extern "C" {

// Hands a Runnable from the Java side to the engine's work queue. The function's name follows
// JNI's scheme of package, class and method, here and in the natives below, so renaming either
// side alone breaks the link between them.
JNIEXPORT void Java_com_dolv_gamesdk_BaseSdk_BaseSdk_nativeRunOnGLThread(JNIEnv*, jclass,
                                                                         jobject runnable) {
    // The jobject is a local reference, which dies when this native returns. The global reference
    // held by the lambda keeps the Runnable alive until the queue gets to it.
    post([runnable = java::GlobalRef(runnable)] {
        java::callVoidOn(runnable, {"java/lang/Runnable", "run", "()V"});
    });
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onAdInitializedNative(JNIEnv*,
                                                                                           jclass) {
    SdkTools::getInstance()->onAdSdkInitialized();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRewardAdLoadedNative(
    JNIEnv*, jclass) {
    // A reward ad's loads, failures, views and cancellations go through SdkTools, while its clicks
    // and impressions go straight to AdSdk.
    SdkTools::getInstance()->defaultRewardAdLoadSucceed();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRewardAdLoadFailedNative(
    JNIEnv*, jclass, jint code) {
    SdkTools::getInstance()->defaultRewardAdLoadFailed(code);
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRewardAdViewedNative(
    JNIEnv*, jclass) {
    SdkTools::getInstance()->defaultRewardAdViewed();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRewardAdCanceledNative(
    JNIEnv*, jclass) {
    SdkTools::getInstance()->defaultRewardAdCanceled();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRewardAdClickedNative(
    JNIEnv*, jclass, jstring text) {
    // The text is converted here, while the jstring's local reference is still valid, so that
    // nothing behind this call has to deal with JNI types.
    AdSdk::getInstance()->onRewardAdClicked(java::toString(text));
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRewardAdImpressionNative(
    JNIEnv*, jclass, jstring text) {
    AdSdk::getInstance()->onRewardAdImpression(java::toString(text));
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onFullAdLoadedNative(JNIEnv*,
                                                                                          jclass) {
    // Unlike a reward ad's load, this one skips SdkTools and goes to AdSdk, as does the failure
    // below. Of a full ad's events, the close alone takes the way through SdkTools.
    AdSdk::getInstance()->onFullAdLoaded();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onFullAdLoadFailedNative(
    JNIEnv*, jclass, jint code) {
    AdSdk::getInstance()->onFullAdLoadFailed(code);
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onFullAdClosedNative(
    JNIEnv*, jclass, jint code) {
    // The code goes into AdSdk first because defaultFullAdClosed takes no argument. In the other
    // order, a reader of getFullAdClosedErrorCode during the close would get the code of the ad
    // before: after closes with 0 and then 3, it would still see 0.
    AdSdk::getInstance()->setFullAdClosedErrorCode(code);
    SdkTools::getInstance()->defaultFullAdClosed();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onFullAdClickedNative(
    JNIEnv*, jclass, jstring text) {
    AdSdk::getInstance()->onFullAdClicked(java::toString(text));
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onFullAdImpressionNative(
    JNIEnv*, jclass, jstring text) {
    AdSdk::getInstance()->onFullAdImpression(java::toString(text));
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onOpenAdLoadedNative(JNIEnv*,
                                                                                          jclass) {
    // An open ad's load and close go through SdkTools, but its failed load goes straight to AdSdk.
    // A step added to one of these paths is therefore not run by the other.
    SdkTools::getInstance()->defaultOpenAdLoadSucceed();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onOpenAdLoadFailedNative(
    JNIEnv*, jclass, jint code) {
    AdSdk::getInstance()->onOpenAdLoadFailed(code);
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onOpenAdClosedNative(JNIEnv*,
                                                                                          jclass) {
    SdkTools::getInstance()->defaultOpenAdClosed();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onBannerAdLoadedNative(
    JNIEnv*, jclass) {
    // The five banner events all go straight to AdSdk, with no step of SdkTools between.
    AdSdk::getInstance()->onBannerAdLoaded();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onBannerAdLoadFailedNative(
    JNIEnv*, jclass, jint code) {
    AdSdk::getInstance()->onBannerAdLoadFailed(code);
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onBannerAdShownNative(JNIEnv*,
                                                                                           jclass) {
    AdSdk::getInstance()->onBannerAdShown();
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onBannerAdClickedNative(
    JNIEnv*, jclass, jstring text) {
    AdSdk::getInstance()->onBannerAdClicked(java::toString(text));
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onBannerAdImpressionNative(
    JNIEnv*, jclass, jstring text) {
    AdSdk::getInstance()->onBannerAdImpression(java::toString(text));
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onPaidEventNative(
    JNIEnv*, jclass, jstring platform, jstring source, jstring format, jstring unit,
    jstring currency, jdouble value, jstring precision) {
    using java::toString;
    // The braces fill PaidEvent by position, so the arguments must keep the order of its members.
    // Six of the seven are strings: two of them swapped would still compile, and would report,
    // say, the unit as the format.
    AdSdk::getInstance()->onPaidEvent({toString(platform), toString(source), toString(format),
                                       toString(unit), toString(currency), value,
                                       toString(precision)});
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onRemoteConfigLoadedNative(
    JNIEnv*, jclass, jboolean ok) {
    // FirebaseSdk hears of the result first, so the callback stored there is fired before SdkTools
    // handles the update. Both are told of a failure as well, through the flag.
    FirebaseSdk::getInstance()->onRemoteConfigLoaded(ok);
    SdkTools::getInstance()->onRemoteConfigUpdated(ok);
}

JNIEXPORT void Java_com_dolvenra_gamesdk_engineadapter_EngineAdapter_onGDPRShowedNative(
    JNIEnv*, jclass, jboolean consented, jint adLevel) {
    GDPRSdk::getInstance()->onGDPRShowed(consented, adLevel);
}

}  // extern "C"
