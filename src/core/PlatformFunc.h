#pragma once

#include <atomic>
#include <cstdint>
#include <string>

/// The device's services, which the app's Java side provides, and the wall clock. Without the Java
/// method a call does nothing and gives false or an empty text.
class PlatformFunc {
public:
    /// Any thread may call this.
    static PlatformFunc* getInstance();

    /// Hands over the window's size in points.
    static void initAndroidData(int width, int height);
    static bool isSupportAdDevice();
    static std::string getVersionName();
    static bool isInDebugModel();
    static void rateGame();
    static void shareText(const std::string& text);
    static void showToast(const std::string& text);
    static void unlockAchievement(const std::string& id);

    static std::int64_t getUnixTimeSecond();
    /// Such as "2024/03/07 09:05:00".
    static std::string getLocalTime();

    /// In points. The Java side reports it from its own thread.
    int getTopNotchHeight() const { return m_topNotchHeight; }
    void setTopNotchHeight(int height) { m_topNotchHeight = height; }
    bool getIsWakeupAlarmInit() const { return m_isWakeupAlarmInit; }
    void setIsWakeupAlarmInit(bool isInit) { m_isWakeupAlarmInit = isInit; }

private:
    PlatformFunc() = default;

    std::atomic<int> m_topNotchHeight = 0;
    bool m_isWakeupAlarmInit = false;
};
