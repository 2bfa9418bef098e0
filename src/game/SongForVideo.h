#pragma once

#include <functional>

class SongData;

/// Shows a video for a locked song, or says why not. Once it has been watched the song is open for
/// good and `unlocked` runs, whichever screen is up by then.
void offerSongForVideo(const SongData* song, std::function<void()> unlocked);
