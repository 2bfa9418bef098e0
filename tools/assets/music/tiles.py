"""The song compiler: cuts a score for two hands into tiles and writes the tile file."""

import struct
from bisect import bisect_right
from typing import NamedTuple

from jobs import AssetError

from .piano import KEYS
from .score import TICKS_PER_WHOLE_NOTE, Note, Score

_HEADER = struct.Struct("<4i")
_TILE = struct.Struct("<3i")
_NOTE = struct.Struct("<BH")
_LONGEST_TILE_TICKS = 0xFFFF


class Tile(NamedTuple):
    """`start` counts from the first tile, the ticks of `notes` from this one."""

    start: int
    duration: int
    notes: list


def compile_song(source, output):
    score = Score(source)
    tempo, unit = _pace(score)
    tiles = _cut(*_hands(score), unit)
    if any(tile.duration > _LONGEST_TILE_TICKS for tile in tiles):
        raise AssetError(source, "the melody holds or rests for longer than a tile can last")
    output.write_bytes(_pack(tempo, unit, tiles))


def tile_count(tile_file):
    return _HEADER.unpack_from(tile_file.read_bytes())[2]


def _pace(score):
    """The tile file's tempo and ticks per tile. `Q:1/8=180` is 180 quaver-long tiles a minute."""
    top, bottom, per_minute = map(int, score.field("Q:", r"([1-9]\d*)/([1-9]\d*)=([1-9]\d*)"))
    if per_minute % 2:
        raise AssetError(score.source, "Q: must be even, since a beat of the game is two tiles")
    return per_minute // 2, TICKS_PER_WHOLE_NOTE * top // bottom


def _hands(score):
    """The melody's notes, the accompaniment's notes and the tick at which both end."""
    voices = score.voices()
    if len(voices) != 2:
        raise AssetError(score.source, "needs two voices: the melody, then the accompaniment")
    melody, accompaniment = voices
    beats, beat = map(int, score.field("M:", r"([1-9]\d*)/([1-9]\d*)"))
    # abc2midi checks every bar but the first and the last.
    if any(voice.length % (TICKS_PER_WHOLE_NOTE * beats // beat) for voice in voices):
        raise AssetError(score.source, "the first or the last bar has the wrong length")
    if accompaniment.notes[0].tick < melody.notes[0].tick:
        raise AssetError(score.source, "the accompaniment starts before the melody")
    if any(note.pitch not in KEYS for voice in voices for note in voice.notes):
        raise AssetError(score.source, "a note lies outside the piano's range")
    return melody.notes, accompaniment.notes, melody.length


def _tile_starts(melody, end, unit):
    """The melody's onsets that get a tile; the others are too quick and ride in the tile before."""
    onsets = sorted({note.tick for note in melody})
    starts = onsets[:1]
    for onset, following in zip(onsets[1:], [*onsets[2:], end]):
        stressed = onset % unit == 0 or following - onset >= unit
        if stressed and onset - starts[-1] >= unit and end - onset >= unit:
            starts.append(onset)
    return starts


def _cut(melody, accompaniment, end, unit):
    starts = _tile_starts(melody, end, unit)
    stops = [*starts[1:], end]
    tiles = [Tile(start - starts[0], stop - start, []) for start, stop in zip(starts, stops)]
    # A key that both hands strike at once sounds once.
    for tick, pitch in sorted({*melody, *accompaniment}):
        index = bisect_right(starts, tick) - 1
        tiles[index].notes.append(Note(tick - starts[index], pitch))
    return tiles


def _pack(tempo, unit, tiles):
    notes = [note for tile in tiles for note in tile.notes]
    return b"".join(
        [
            _HEADER.pack(tempo, unit, len(tiles), len(notes)),
            *(_TILE.pack(tile.start, tile.duration, len(tile.notes)) for tile in tiles),
            *(_NOTE.pack(note.pitch, note.tick) for note in notes),
        ]
    )
