#pragma once

#include "engine/app/Application.h"

/// The application object: sets the game up at launch and passes on its life cycle.
class GameApplication : public engine::Application {
public:
    static constexpr const char* kTitle = "Velquorandis";

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void requestContextAttributes() override;
};

/// The library's entry, which a host calls first. It creates the application object, in place
/// of an earlier one.
extern "C" void velquorandis_create_application();
