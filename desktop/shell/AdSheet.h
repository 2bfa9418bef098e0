#pragma once

#include "desktop/shell/Sheet.h"

namespace desktop::shell {

/// A sample ad that plays for three seconds of game time, and answers yes when it has run out.
class AdSheet : public Sheet {
public:
    AdSheet(const std::string& name, const std::string& title, const std::string& text,
            Answer answer);

private:
    void addScreen();
    void addCountdown();
};

}  // namespace desktop::shell
