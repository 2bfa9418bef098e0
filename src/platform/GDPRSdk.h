#pragma once

#include <functional>
#include <string>

/// The Java side's consent form. Outside a consent country there is no form, and a request is
/// answered at once with full consent.
class GDPRSdk {
public:
    using Callback = std::function<void(bool consented, int adLevel)>;

    static GDPRSdk* getInstance();

    bool isGDPRCountry() const;
    void startGDPR(Callback callback);
    /// Opens the form again.
    void updateGDPR(const Callback& callback);
    void setURL(const std::string& privacy, const std::string& terms) const;
    int getAdLevels() const;

    void onGDPRShowed(bool consented, int adLevel);

private:
    GDPRSdk() = default;

    Callback m_answered;
};
