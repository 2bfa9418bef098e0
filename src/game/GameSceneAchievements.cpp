#include <algorithm>
#include <span>

#include "engine/base/Log.h"
#include "game/GameScene.h"
#include "platform/AchieveManager.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

struct Milestone {
    int threshold;
    const char* name;
    const char* achievement;
};

constexpr Milestone kStarMilestones[] = {{1, "first_star", AchieveManager::kFirstStar},
                                         {3, "three_stars", AchieveManager::kThreeStars},
                                         {5, "five_stars", AchieveManager::kFiveStars}};
constexpr Milestone kScoreMilestones[] = {{200, "score_200", AchieveManager::kScore200},
                                          {400, "score_400", AchieveManager::kScore400}};
constexpr Milestone kTotalStarMilestones[] = {
    {20, "collect_20_stars", AchieveManager::kCollect20Stars},
    {400, "collect_400_stars", AchieveManager::kCollect400Stars}};

void reach(const char* achievement, const std::string& condition) {
    log::debug("[Achievement] realtime condition reached: %s", condition.c_str());
    AchieveManager::getInstance()->unlockAchievement(achievement);
}

/// Unlocks the milestones that lie between the highest value so far and the new one.
void advance(int& highest, int value, const char* valueName, std::span<const Milestone> steps) {
    for (const auto& [threshold, name, achievement] : steps) {
        if (highest < threshold && value >= threshold) {
            reach(achievement, format("%s, %s=%d", name, valueName, value));
        }
    }
    highest = std::max(highest, value);
}

}  // namespace

void GameScene::checkRealtimeAchievements() {
    if (!m_songRecord) return;
    const int stars = m_songRecord->getStarCountByTiles(m_tiles);
    advance(m_runMaxStars, stars, "stars", kStarMilestones);
    advance(m_runMaxScore, m_score, "score", kScoreMilestones);
    checkNewRecord();

    const auto* songs = SongDataManager::shared();
    if (songs->getIsCurrentDailyChallenge()) return;
    const int total = songs->getTotalStarsNum() + std::max(0, stars - m_songRecord->getStarCount());
    advance(m_runMaxTotalStars, total, "totalStars", kTotalStarMilestones);
}

void GameScene::checkNewRecord() {
    if (m_runNewRecord || !beatsRecord()) return;
    m_runNewRecord = true;
    reach(AchieveManager::kNewRecord, format("new_record, score=%d, tiles=%d", m_score, m_tiles));
}
