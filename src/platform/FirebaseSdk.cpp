/*
 * Logs events and user properties through the Java side, and reads remote configuration back from
 * it. Event parameters are gathered into an Android Bundle by toBundle, each with the put method
 * of its type. The getters share ask, which gives a default when the call yields no value. The
 * arrival of the configuration comes the other way, through onRemoteConfigLoaded, and fires the
 * stored callback.
 */
#include "platform/FirebaseSdk.h"

#include "engine/java/Java.h"
#include "platform/OneShot.h"

using namespace engine;

namespace {

constexpr const char* kJavaClass = "com/dolvenra/gamesdk/core/firebase/FirebaseSdk";
constexpr const char* kBundle = "android/os/Bundle";

/// By a parameter's type code.
constexpr java::Method kPut[] = {
    {kBundle, "putInt", "(Ljava/lang/String;I)V"},
    {kBundle, "putString", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {kBundle, "putBoolean", "(Ljava/lang/String;Z)V"},
    {kBundle, "putDouble", "(Ljava/lang/String;D)V"},
};

java::LocalRef toBundle(const std::vector<FirebaseEventParam>& params) {
    java::LocalRef bundle = java::construct(kBundle, "()V");
    for (const FirebaseEventParam& param : params) {
        const auto put = [&](const auto& value) {
            // The variant's index picks the method, so kPut must keep the order of the variant's
            // alternatives. For {"ID", 3} the index is 0, which gives putInt; a string has index 1
            // and gives putString. A type added to the variant needs its row at the same place in
            // the table.
            java::callVoidOn(bundle, kPut[param.value.index()], param.name, value);
        };
        std::visit(put, param.value);
    }
    return bundle;
}

// Result must agree with the return type in the signature, such as int with I. Without an answer
// the caller gets an empty string, 0 or false, which it cannot tell from a configured value that
// is the same.
template <class Result, class... Args>
Result ask(const char* method, const char* signature, const Args&... args) {
    return java::call<Result>({kJavaClass, method, signature}, args...).value_or(Result{});
}

}  // namespace

FirebaseSdk* FirebaseSdk::getInstance() {
    static auto* instance = new FirebaseSdk;
    return instance;
}

void FirebaseSdk::logEvent(const std::string& name) const {
    java::callVoid({kJavaClass, "logEvent", "(Ljava/lang/String;)V"}, name);
}

void FirebaseSdk::logEvent(const std::string& name,
                           const std::vector<FirebaseEventParam>& params) const {
    java::callVoid({kJavaClass, "logEvent", "(Ljava/lang/String;Landroid/os/Bundle;)V"}, name,
                   toBundle(params));
}

void FirebaseSdk::setUserProperty(const std::string& name, const std::string& value) const {
    java::callVoid({kJavaClass, "setUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V"}, name,
                   value);
}

std::string FirebaseSdk::getUserPseudoId() const {
    return ask<std::string>("getUserPseudoId", "()Ljava/lang/String;");
}

std::string FirebaseSdk::getStringRemoteConfig(const std::string& key) const {
    return ask<std::string>("getStringRemoteConfig", "(Ljava/lang/String;)Ljava/lang/String;", key);
}

int FirebaseSdk::getIntRemoteConfig(const std::string& key) const {
    return ask<int>("getIntRemoteConfig", "(Ljava/lang/String;)I", key);
}

double FirebaseSdk::getDoubleRemoteConfig(const std::string& key) const {
    return ask<double>("getDoubleRemoteConfig", "(Ljava/lang/String;)D", key);
}

bool FirebaseSdk::getBooleanRemoteConfig(const std::string& key) const {
    return ask<bool>("getBooleanRemoteConfig", "(Ljava/lang/String;)Z", key);
}

bool FirebaseSdk::getRemoteConfigUpdateStatus() const {
    return ask<bool>("getRemoteConfigUpdateStatus", "()Z");
}

void FirebaseSdk::onRemoteConfigLoaded(bool ok) {
    fireOnce(m_loaded, ok);
}
