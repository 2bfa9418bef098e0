/*
 * Unlocks achievements while the song is still being played, instead of waiting for its end. The
 * board's callbacks run `checkRealtimeAchievements` again and again, so each tracked value keeps
 * its highest level so far and a milestone fires only when that level first passes it. These
 * levels live in the scene and start from zero with each new one.
 */
#include <algorithm>
#include <span>

#include "core/Utils.h"
#include "engine/base/Log.h"
#include "game/GameScene.h"
#include "platform/AchieveManager.h"
#include "song/SongDataManager.h"

using namespace engine;

namespace {

// `logLine` must hold exactly one `%d`, which receives the value reached.
struct Milestone {
    int threshold;
    const char* achievement;
    const char* logLine;
};

constexpr Milestone kStarMilestones[] = {
    {1, AchieveManager::kFirstStar,
     "[Achievement] realtime condition reached: first_star, stars=%d"},
    {3, AchieveManager::kThreeStars,
     "[Achievement] realtime condition reached: three_stars, stars=%d"},
    {5, AchieveManager::kFiveStars,
     "[Achievement] realtime condition reached: five_stars, stars=%d"},
};
constexpr Milestone kScoreMilestones[] = {
    {200, AchieveManager::kScore200,
     "[Achievement] realtime condition reached: score_200, score=%d"},
    {400, AchieveManager::kScore400,
     "[Achievement] realtime condition reached: score_400, score=%d"},
};
constexpr Milestone kTotalStarMilestones[] = {
    {20, AchieveManager::kCollect20Stars,
     "[Achievement] realtime condition reached: collect_20_stars, totalStars=%d"},
    {400, AchieveManager::kCollect400Stars,
     "[Achievement] realtime condition reached: collect_400_stars, totalStars=%d"},
};

/// Unlocks the milestones that lie between the highest value so far and the new one.
void advance(int& highest, int value, std::span<const Milestone> steps) {
    for (const auto& [threshold, achievement, logLine] : steps) {
        // Going from 1 star to 3 skips the milestone at 1, unlocks the one at 3 and leaves 5 for
        // later. A jump over several unlocks them all.
        if (highest >= threshold || value < threshold) continue;
        log::debug("%s", withNumber(logLine, value).c_str());
        AchieveManager::getInstance()->unlockAchievement(achievement);
    }
    highest = std::max(highest, value);
}

}  // namespace

void GameScene::checkRealtimeAchievements() {
    if (!m_songRecord) return;
    const int stars = m_songRecord->getStarCountByTiles(m_tiles);
    advance(m_runMaxStars, stars, kStarMilestones);
    advance(m_runMaxScore, m_score, kScoreMilestones);
    checkNewRecord();

    const auto* songs = SongDataManager::shared();
    if (songs->getIsCurrentDailyChallenge()) return;
    // Adds only the stars that this run has beyond the stored ones: with a total of 19 and 2
    // stored for the song, reaching 3 gives 20. A weaker run adds 0 rather than lowering the
    // total.
    const int total = songs->getTotalStarsNum() + std::max(0, stars - m_songRecord->getStarCount());
    advance(m_runMaxTotalStars, total, kTotalStarMilestones);
}

void GameScene::checkNewRecord() {
    // The flag limits this to one unlock per scene, although the record stays beaten on later
    // calls.
    if (m_runNewRecord || !beatsRecord()) return;
    m_runNewRecord = true;
    log::debug("[Achievement] realtime condition reached: new_record, score=%d, tiles=%d", m_score,
               m_tiles);
    AchieveManager::getInstance()->unlockAchievement(AchieveManager::kNewRecord);
}
