#pragma once

#include <string>
#include <vector>

#include "platform/FirebaseEventParam.h"

using AttrEventParam = FirebaseEventParam;

/// Carries attribution events to the Java side, and asks it where the installation came from.
class AttrSdk {
public:
    static AttrSdk* getInstance();

    void trackEvent(const std::string& name) const;
    void trackEvent(const std::string& name, const std::vector<AttrEventParam>& params) const;

    // Both give "unknown" without the Java method.
    std::string getAttrNetwork() const;
    std::string getAttrCampaign() const;

private:
    AttrSdk() = default;
};
