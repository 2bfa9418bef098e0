/*
 * Hands ad requests to one Java class and keeps the callers' callbacks in members until the
 * matching on...() method receives the event. Reward, full, open and banner ads have separate
 * slots, so they do not disturb one another, but a new request replaces the callbacks of an
 * earlier one of its kind. Loads and the banner call go to Java at once, while the other ads are
 * shown after a short delay.
 */
#include "platform/AdSdk.h"

#include "engine/app/Scheduler.h"
#include "engine/java/Java.h"
#include "platform/OneShot.h"

using namespace engine;

namespace {

constexpr const char* kJavaClass = "com/dolvenra/gamesdk/core/ad/AdSdk";
constexpr float kShowDelay = 0.1f;

bool ask(const char* method) {
    // A call that yields no value counts as false, so the ad is then reported as not loaded or not
    // visible.
    return java::call<bool>({kJavaClass, method, "()Z"}).value_or(false);
}

}  // namespace

AdSdk* AdSdk::getInstance() {
    static auto* instance = new AdSdk;
    return instance;
}

void AdSdk::load(Slots& slots, const char* method, Callback loaded, CodeCallback failed) {
    // Both callbacks are stored before Java is called, so that an answer arriving during the call
    // already finds them.
    slots.loaded = std::move(loaded);
    slots.loadFailed = std::move(failed);
    java::callVoid({kJavaClass, method, "()V"});
}

void AdSdk::loadRewardAd(Callback loaded, CodeCallback failed, bool needClear) {
    // Set before the load starts, so that it holds by the time a result can come.
    m_needRewardedAdClear = needClear;
    load(m_reward, "loadRewardAd", std::move(loaded), std::move(failed));
}

void AdSdk::loadFullAd(Callback loaded, CodeCallback failed) {
    load(m_full, "loadFullAd", std::move(loaded), std::move(failed));
}

void AdSdk::loadOpenAd(Callback loaded, CodeCallback failed) {
    load(m_open, "loadOpenAd", std::move(loaded), std::move(failed));
}

void AdSdk::loadBannerAd(Callback loaded, CodeCallback failed) {
    load(m_banner, "loadBannerAd", std::move(loaded), std::move(failed));
}

void AdSdk::showSoon(Slots& slots, const char* method, TextCallback clicked,
                     TextCallback impression) {
    slots.clicked = std::move(clicked);
    slots.impression = std::move(impression);
    // The method's name is also the timer's key, which gives each kind of ad its own timer. The
    // lambda keeps only the pointer, so the name must outlive the delay; the callers pass string
    // literals, which do.
    scheduler().scheduleOnce(this, method, kShowDelay, [method] {
        java::callVoid({kJavaClass, method, "()V"});
    });
}

void AdSdk::showRewardAdVideo(Callback viewed, Callback canceled, TextCallback clicked,
                              TextCallback impression) {
    // The two outcomes of a showing are kept apart from the load callbacks, so showing an ad
    // leaves those as they are.
    m_rewardViewed = std::move(viewed);
    m_rewardCanceled = std::move(canceled);
    showSoon(m_reward, "showRewardAd", std::move(clicked), std::move(impression));
}

void AdSdk::showFullAdVideo(CodeCallback closed, TextCallback clicked, TextCallback impression) {
    m_fullClosed = std::move(closed);
    showSoon(m_full, "showFullAd", std::move(clicked), std::move(impression));
}

void AdSdk::showOpenAdVideo(Callback closed, TextCallback clicked, TextCallback impression) {
    m_openClosed = std::move(closed);
    showSoon(m_open, "showOpenAd", std::move(clicked), std::move(impression));
}

void AdSdk::showBannerAd(bool visible, TextCallback clicked, Callback shown,
                         TextCallback impression) {
    // Holds what was last asked for, whereas isBannerAdVisible() asks the Java side.
    m_isShowBannerAd = visible;
    // One call serves both showing and hiding, and it replaces the three callbacks in either case.
    // Hiding with empty ones therefore drops those of the last showing.
    m_banner.clicked = std::move(clicked);
    m_banner.impression = std::move(impression);
    m_bannerShown = std::move(shown);
    java::callVoid({kJavaClass, "showBannerAd", "(Z)V"}, visible);
}

bool AdSdk::isRewardAdLoaded() const {
    return ask("isRewardAdLoaded");
}

bool AdSdk::isFullAdLoaded() const {
    return ask("isFullAdLoaded");
}

bool AdSdk::isOpenAdLoaded() const {
    return ask("isOpenAdLoaded");
}

bool AdSdk::isBannerAdLoaded() const {
    // The string picks the Java method, and here it differs from the C++ name, so renaming one
    // does not call for renaming the other.
    return ask("isBannerLoaded");
}

bool AdSdk::isBannerAdVisible() const {
    return ask("isBannerAdVisible");
}

float AdSdk::getBannerAdHeightWithScale() const {
    // Without an answer the height is 0, so a caller that makes room for the banner makes none.
    return java::call<float>({kJavaClass, "getBannerAdHeightWithScale", "()F"}).value_or(0);
}

void AdSdk::onRewardAdLoaded() {
    // A load ends in one of two ways, so the slot of the other outcome is handed over together
    // with the one to fire.
    fireInsteadOf(m_reward.loaded, m_reward.loadFailed);
}

void AdSdk::onRewardAdLoadFailed(int code) {
    // The same pair with the roles swapped; the code goes along for the failure callback.
    fireInsteadOf(m_reward.loadFailed, m_reward.loaded, code);
}

void AdSdk::onRewardAdViewed() {
    // Viewed and canceled form a pair too, as a showing ends in one or the other.
    fireInsteadOf(m_rewardViewed, m_rewardCanceled);
}

void AdSdk::onRewardAdCanceled() {
    fireInsteadOf(m_rewardCanceled, m_rewardViewed);
}

void AdSdk::onRewardAdClicked(const std::string& text) {
    // A click is no outcome, so the viewed and canceled slots are left alone and can still fire
    // after it.
    fireOnce(m_reward.clicked, text);
}

void AdSdk::onRewardAdImpression(const std::string& text) {
    fireOnce(m_reward.impression, text);
}

void AdSdk::onFullAdLoaded() {
    fireInsteadOf(m_full.loaded, m_full.loadFailed);
}

void AdSdk::onFullAdLoadFailed(int code) {
    fireInsteadOf(m_full.loadFailed, m_full.loaded, code);
}

void AdSdk::onFullAdClosed(int code) {
    // Closing is the only end reported for a full ad, so there is no opposite slot to pass; the
    // code goes to the callback.
    fireOnce(m_fullClosed, code);
}

void AdSdk::onFullAdClicked(const std::string& text) {
    fireOnce(m_full.clicked, text);
}

void AdSdk::onFullAdImpression(const std::string& text) {
    fireOnce(m_full.impression, text);
}

void AdSdk::onOpenAdLoaded() {
    fireInsteadOf(m_open.loaded, m_open.loadFailed);
}

void AdSdk::onOpenAdLoadFailed(int code) {
    fireInsteadOf(m_open.loadFailed, m_open.loaded, code);
}

void AdSdk::onOpenAdClosed() {
    fireOnce(m_openClosed);
}

void AdSdk::onBannerAdLoaded() {
    // Unlike the other kinds, a loaded banner leaves its loadFailed slot untouched, so a failure
    // that follows a success can still be reported.
    fireOnce(m_banner.loaded);
}

void AdSdk::onBannerAdLoadFailed(int code) {
    // Likewise leaves the loaded slot in place, so a success after a failure still reaches its
    // callback.
    fireOnce(m_banner.loadFailed, code);
}

void AdSdk::onBannerAdShown() {
    fireOnce(m_bannerShown);
}

void AdSdk::onBannerAdClicked(const std::string& text) {
    fireOnce(m_banner.clicked, text);
}

void AdSdk::onBannerAdImpression(const std::string& text) {
    fireOnce(m_banner.impression, text);
}

void AdSdk::onPaidEvent(const PaidEvent& event) const {
    // This callback stays set and runs for each event, and nothing happens while none is set.
    // Calling a copy keeps the running function alive if it replaces m_paid.
    if (const PaidCallback paid = m_paid) paid(event);
}
