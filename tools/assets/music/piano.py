"""One sound file for each key of the piano."""

import io

from jobs import Job

KEYS = range(21, 109)
NOTE_SECONDS = 2

_KEYS_PER_JOB = 11
_VELOCITY = 88
_SLOT_SECONDS = 3
_FADE_SECONDS = 0.7
# The game strikes every note equally hard and never damps one. So that the melody leads and
# harmonies do not blur, the left hand's keys are a little softer and die sooner than real strings.
_BASS_SOFTER_DB = 3
_BASS_DAMPING_DB_PER_SECOND = 15
# How many cents the soundfont's samples are sharp, from each of these keys upward.
_SHARP_FROM = {21: -4, 31: 0, 39: -7, 43: -3, 55: 0, 75: 2, 85: 6, 95: 15, 100: 21, 105: 28}


def jobs(folders):
    for first in KEYS[::_KEYS_PER_JOB]:
        keys = range(first, min(first + _KEYS_PER_JOB, KEYS.stop))
        files = [folders.out / "notes" / f"{key}.mp3" for key in keys]
        yield Job(_write_notes, (keys, files), [], files)


def _write_notes(keys, files):
    from . import sound

    scale = sound.render(files[0], _scale(keys), reverb=False)
    for slot, (key, file) in enumerate(zip(keys, files)):
        bass = min(1, max(0, (72 - key) / 18))
        struck = scale[slot * _SLOT_SECONDS * sound.RATE :][: _SLOT_SECONDS * sound.RATE]
        note = sound.from_onset(struck)[: NOTE_SECONDS * sound.RATE]
        note = note * 10 ** (-bass * _BASS_DAMPING_DB_PER_SECOND * sound.seconds(note) / 20)
        note = sound.fade_out(note, _FADE_SECONDS)
        sound.write_mp3(sound.levelled(note, sound.NOTE_LOUDNESS_DB - bass * _BASS_SOFTER_DB), file)


def _scale(keys):
    """A MIDI file that strikes one key in each slot, and is silent before the next."""
    import mido

    tenth = 96  # Ticks in a tenth of a second at MIDI's default tempo.
    held = NOTE_SECONDS * 10 + 2
    track = mido.MidiTrack()
    for key in keys:
        cents = _SHARP_FROM[max(first for first in _SHARP_FROM if first <= key)]
        track.append(mido.Message("pitchwheel", pitch=-cents * 8192 // 200))
        track.append(mido.Message("note_on", note=key, velocity=_VELOCITY, time=tenth))
        track.append(mido.Message("note_off", note=key, time=held * tenth))
        track.append(mido.Message("control_change", control=120, time=tenth))  # All sound off.
        track.append(mido.MetaMessage("marker", time=(_SLOT_SECONDS * 10 - held - 2) * tenth))
    file = io.BytesIO()
    mido.MidiFile(tracks=[track]).save(file=file)
    return file.getvalue()
