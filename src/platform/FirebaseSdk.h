/*
 * Offers one shared object through which the game logs events and reads remote configuration. A
 * getter asks the Java side at each call and keeps nothing here, so the one state held is the
 * callback that waits for the configuration.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/FirebaseEventParam.h"

/// Carries analytics events to the Java side, and remote configuration values from it.
class FirebaseSdk {
public:
    using LoadedCallback = std::function<void(bool ok)>;

    static FirebaseSdk* getInstance();

    void logEvent(const std::string& name) const;
    void logEvent(const std::string& name, const std::vector<FirebaseEventParam>& params) const;
    void setUserProperty(const std::string& name, const std::string& value) const;
    std::string getUserPseudoId() const;

    // The caller picks the getter by the type it expects. Without an answer from Java, each gives
    // its type's empty value.
    std::string getStringRemoteConfig(const std::string& key) const;
    int getIntRemoteConfig(const std::string& key) const;
    double getDoubleRemoteConfig(const std::string& key) const;
    bool getBooleanRemoteConfig(const std::string& key) const;
    bool getRemoteConfigUpdateStatus() const;

    /// Fired once, when the remote configuration arrives.
    void setRemoteConfigCallback(LoadedCallback callback) { m_loaded = std::move(callback); }
    void onRemoteConfigLoaded(bool ok);

private:
    FirebaseSdk() = default;

    LoadedCallback m_loaded;
};
