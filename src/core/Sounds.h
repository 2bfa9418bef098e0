#pragma once

/// The sound effects that more than one screen plays or preloads.
namespace sounds {

inline constexpr const char* kAmazing = "audio/amazing.mp3";
inline constexpr const char* kChallengeWon = "audio/overNewRecord.mp3";
inline constexpr const char* kDiamondReward = "audio/diamond_reward.mp3";
inline constexpr const char* kGameOver = "audio/game_over.mp3";
inline constexpr const char* kLevelUp = "audio/leveup.mp3";
inline constexpr const char* kMistake = "audio/error_piano.mp3";
inline constexpr const char* kScoreUpdate = "audio/scoreUpdate.mp3";

}  // namespace sounds
