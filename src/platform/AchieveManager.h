#pragma once

#include <string>
#include <unordered_set>

/// Asks the Java side to unlock each achievement at most once per installation, so a caller may
/// ask whenever its condition holds. A request that failed may be made again.
class AchieveManager {
public:
    static constexpr const char* kFirstStar = "velq_01_first-star";
    static constexpr const char* kThreeStars = "velq_02_three-star";
    static constexpr const char* kFiveStars = "velq_03_five-stars";
    static constexpr const char* kScore200 = "velq_04_score-0200";
    static constexpr const char* kScore400 = "velq_05_score-0400";
    static constexpr const char* kNewRecord = "velq_06_new-record";
    static constexpr const char* kCollect20Stars = "velq_07_stars-0020";
    static constexpr const char* kCollect400Stars = "velq_08_stars-0400";
    static constexpr const char* kCompleteDailyChallenge = "velq_09_daily-song";
    static constexpr const char* kUnlockSong = "velq_10_fresh-song";

    static AchieveManager* getInstance();

    void unlockAchievement(const std::string& id);
    void onUnlockResult(const std::string& id, bool ok);

private:
    AchieveManager() = default;

    std::unordered_set<std::string> m_pending;
};
