/*
 * Passes consent requests to a Java class and keeps the one callback that waits for an answer. A
 * request in a consent country leaves its callback in m_answered, and onGDPRShowed empties that
 * slot and runs it, so a second request made before the answer replaces the first callback.
 */
#include "platform/GDPRSdk.h"

#include "engine/java/Java.h"
#include "platform/OneShot.h"

using namespace engine;

namespace {

constexpr const char* kJavaClass = "com/dolvenra/gamesdk/core/cmp/CMPSdk";

void answerWithFullConsent(const GDPRSdk::Callback& callback) {
    constexpr int kAllAds = 3;
    if (callback) callback(true, kAllAds);
}

}  // namespace

GDPRSdk* GDPRSdk::getInstance() {
    static auto* instance = new GDPRSdk;
    return instance;
}

bool GDPRSdk::isGDPRCountry() const {
    // If the Java call yields no value, the player counts as outside a consent country, so
    // requests are answered at once.
    return java::call<bool>({kJavaClass, "isGDPRCountry", "()Z"}).value_or(false);
}

void GDPRSdk::startGDPR(Callback callback) {
    if (!isGDPRCountry()) return answerWithFullConsent(callback);
    m_answered = std::move(callback);
    java::callVoid({kJavaClass, "startGDPR", "()V"});
}

void GDPRSdk::updateGDPR(const Callback& callback) {
    m_answered = callback;
    if (!isGDPRCountry()) return answerWithFullConsent(callback);
    java::callVoid({kJavaClass, "updateGDPR", "()V"});
}

void GDPRSdk::setURL(const std::string& privacy, const std::string& terms) const {
    java::callVoid({kJavaClass, "setURL", "(Ljava/lang/String;Ljava/lang/String;)V"}, privacy,
                   terms);
}

int GDPRSdk::getAdLevels() const {
    return java::call<int>({kJavaClass, "getAdLevels", "()I"}).value_or(0);
}

void GDPRSdk::onGDPRShowed(bool consented, int adLevel) {
    fireOnce(m_answered, consented, adLevel);
}
