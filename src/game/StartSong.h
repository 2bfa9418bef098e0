#pragma once

class SongData;

/// The one way from any screen into a game.

inline constexpr const char* kStartSongSound = "audio/songPlay.mp3";
inline constexpr const char* kUnlockSongSound = "audio/unlock_song.mp3";

enum class SongStart {
    Plain,
    /// The song also becomes the one that the home screen offers.
    AsHomeSong,
    DailyChallenge,
};

/// Loads a song, or tells the player that it cannot be played and returns false. Whoever charges
/// for a song asks this first; `startSong` then finds it loaded and does not fail.
bool prepareSong(const SongData* song);

/// Replaces the running scene with the play scene. When `prepareSong` refuses the song, the screen
/// stays and the result is false.
bool startSong(SongData* song, SongStart how = SongStart::Plain);
