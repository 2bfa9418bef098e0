"""Reads an ABC file: its header fields directly, its notes by way of abc2midi."""

import io
import re
import tempfile
from pathlib import Path
from typing import NamedTuple

from jobs import AssetError, run_tool

TICKS_PER_WHOLE_NOTE = 1920

# Left alone, abc2midi rolls every chord and carries an accidental into the other octaves.
_SETTINGS = ["%%MIDI chordattack 0", "%%propagate-accidentals octave"]
# It also starts every note a tick late and leaves some silence at the end of a track.
_NOTE_DELAY = 1
_TRACK_TAIL = 26


class Note(NamedTuple):
    tick: int
    pitch: int


class Voice(NamedTuple):
    notes: list
    length: int


class Score:
    """One tune in ABC notation."""

    def __init__(self, source):
        self.source = source
        try:
            self._text = source.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            raise AssetError(source, "is not UTF-8 text") from None

    def field(self, name, pattern=r"(.+?)"):
        """The groups of `pattern` in the first line that starts with `name`."""
        match = re.search(rf"^{name} *{pattern} *$", self._text, re.MULTILINE)
        if not match:
            raise AssetError(self.source, f"its {name} line is missing or malformed")
        return match.groups()

    def midi(self):
        """The tune as a MIDI file. Any complaint, such as a wrong bar length, is an error."""
        first, _, rest = self._text.partition("\n")
        with tempfile.TemporaryDirectory() as folder:
            tune, result = Path(folder, "tune.abc"), Path(folder, "tune.mid")
            tune.write_text("\n".join([first, *_SETTINGS, rest]), encoding="utf-8")
            report = run_tool(self.source, "abc2midi", tune, "-o", result)
            self._check(report.decode(errors="replace"))
            if not result.exists():
                raise AssetError(self.source, "holds no tune")
            return result.read_bytes()

    def voices(self):
        """The voices that have notes, in order, with all repeats played out."""
        import mido

        tracks = mido.MidiFile(file=io.BytesIO(self.midi())).tracks
        return [voice for voice in map(_read_track, tracks) if voice.notes]

    def _check(self, report):
        complaint = re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report)
        if complaint:
            line = max(1, int(complaint[1]) - len(_SETTINGS))
            raise AssetError(self.source, f"line {line}: {complaint[2]}")


def _read_track(track):
    notes, tick = [], 0
    for message in track:
        tick += message.time
        if message.type == "note_on" and message.velocity > 0:
            notes.append(Note(tick - _NOTE_DELAY, message.note))
    return Voice(notes, tick - _TRACK_TAIL)
