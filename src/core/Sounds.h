#pragma once

/// The sound effects that several screens play.
namespace sounds {

inline constexpr const char* kDiamondReward = "audio/diamond_reward.mp3";

}  // namespace sounds
