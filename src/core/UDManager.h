#pragma once

#include <string>
#include <vector>

/// The typed face of the settings store, and the two flags that belong to the installation.
/// Reading a key never creates it.
class UDManager {
public:
    static constexpr const char* kDataRestoredKey = "key_data_restored";

    static UDManager* getInstance();
    bool init();

    /// True until the first start has got past the loading scene.
    bool getDailyFirstOpen() const { return m_dailyFirstOpen; }
    void setDailyFirstOpen(bool value);
    void readDailyFirstOpen(bool fallback);
    /// Whether the import of the legacy settings was attempted.
    bool getDataRestored() const { return m_dataRestored; }
    void setDataRestored(bool value);
    void readDataRestored(bool fallback);

    float getViewScale() const { return m_viewScale; }
    void setViewScale(float scale) { m_viewScale = scale; }
    float getViewOffX() const { return m_viewOffX; }
    void setViewOffX(float offset) { m_viewOffX = offset; }

    int getUserIntValue(const std::string& key, int fallback) const;
    bool getUserBoolValue(const std::string& key, bool fallback) const;
    std::string getUserStringValue(const std::string& key, const std::string& fallback) const;
    /// The numbers of a text such as "2024,45"; none when the key is absent.
    std::vector<int> getUserNumbers(const std::string& key) const;
    void setUserIntValue(const std::string& key, int value);
    void setUserBoolValue(const std::string& key, bool value);
    void setUserStringValue(const std::string& key, const std::string& value);
    void setUserFloatValue(const std::string& key, float value);
    void setUserDoubleValue(const std::string& key, double value);

private:
    UDManager();

    bool m_dailyFirstOpen = true;
    bool m_dataRestored = false;
    float m_viewScale = 1;
    float m_viewOffX = 0;
};
