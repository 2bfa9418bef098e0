#pragma once

#include <functional>

/// What a rewarded video was watched for.
enum class VideoReward { Song, Diamond, Revive, Skin };

/// Shows a rewarded video, or tells the player that there is none. Returns whether it is shown:
/// if so, exactly one of the callbacks runs later, and if not, neither does. The screen may have
/// gone by then, so a callback holds its nodes through `Ref`, grants the reward in any case, and
/// touches the view only while it `isRunning()`.
bool showRewardedVideo(std::function<void()> viewed, std::function<void()> canceled = {});

/// Logs "e_adv_show_success": a watched video has granted its reward.
void logVideoReward(VideoReward reward);
