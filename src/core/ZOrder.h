#pragma once

#include <array>

/// The layers of a scene, from the bottom up.
namespace zorder {

inline constexpr int kSceneDialog = 101;
inline constexpr int kEventScreen = 10000;
/// Badges and particles that fly across the screen.
inline constexpr int kFlyingEffect = 10001;
inline constexpr int kGlobalDialog = 10002;
inline constexpr int kTouchBlocker = 10086;

}  // namespace zorder

/// The names under which dialogs are added to the running scene.
namespace dialogs {

inline constexpr const char* kListen = "listen";
inline constexpr const char* kLanguage = "language";
inline constexpr const char* kSetting = "setting";
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kStyleSelect = "style_sel";
inline constexpr const char* kLevelUp = "levelup";
inline constexpr const char* kRate = "rate";
inline constexpr const char* kQuit = "quit";
inline constexpr const char* kSignIn = "sign";
/// While this is open the back key does nothing.
inline constexpr const char* kProgress = "progress";

/// One press of the back key closes the first of these that is open.
inline constexpr std::array kClosedByBackKey{kListen,      kLanguage, kSetting, kPurchase,
                                             kStyleSelect, kLevelUp,  kRate,    kQuit};

}  // namespace dialogs
