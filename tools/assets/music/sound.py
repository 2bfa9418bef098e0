"""Renders, shapes and encodes mono sound, held as arrays of samples between -1 and 1."""

import tempfile
from pathlib import Path

import numpy as np

from jobs import AssetError, run_tool

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
# Leaves room for a chord over ringing notes before the mixer's limiter has to act.
NOTE_LOUDNESS_DB = -20
_HIGHEST_PEAK = 0.5
_LOUDNESS_SECONDS = 0.2


def render(source, midi, reverb):
    """Plays a MIDI file's bytes on the soundfont."""
    if not SOUNDFONT.exists():  # FluidSynth would render silence.
        raise AssetError(SOUNDFONT, "no such file")
    with tempfile.TemporaryDirectory() as folder:
        tune, result = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        tune.write_bytes(midi)
        player = ["fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1"]
        effects = ["-C", 0, "-R", int(reverb)]
        target = ["-r", RATE, "-T", "raw", "-O", "float", "-F", result]
        run_tool(source, *player, *effects, *target, SOUNDFONT, tune)
        return np.fromfile(result, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def seconds(samples):
    """The time of each sample."""
    return np.arange(len(samples)) / RATE


def from_onset(samples):
    """Drops the silence before the sound, but for half a millisecond that fades in."""
    lead = RATE // 2000
    onset = np.argmax(abs(samples) > 0.05 * abs(samples).max())
    kept = samples[max(0, onset - lead) :]
    return kept * np.minimum(1, np.arange(len(kept)) / lead)


def until_silence(samples):
    return samples[: np.flatnonzero(abs(samples) > 0.004 * abs(samples).max())[-1] + 1]


def fade_out(samples, duration):
    left = seconds(samples)[::-1]
    return samples * np.sin(np.minimum(1, left / duration) * np.pi / 2) ** 2


def loudness(samples):
    """Decibels below full scale of the loudest fifth of a second, weighted roughly as ears do."""
    window = int(_LOUDNESS_SECONDS * RATE)
    size = 1 << (len(samples) + window).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weight = squared / (squared + 38**2) * np.sqrt((2.5 * squared + 1500**2) / (squared + 1500**2))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(samples, size) * weight) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def levelled(samples, decibels):
    """Brings the sound to a loudness, or as near to it as its peak allows."""
    gain = 10 ** ((decibels - loudness(samples)) / 20)
    return samples * min(gain, _HIGHEST_PEAK / abs(samples).max())


def write_mp3(samples, output):
    """LAME's tag tells the decoder how much padding to drop, so the sound starts at once."""
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    raw = ["-r", "-s", RATE / 1000, "-m", "m", "--signed", "--little-endian"]
    run_tool(output, "lame", "--quiet", "--noreplaygain", *raw, "-V", 3, "-", output, stdin=pcm)
