"""The song compiler, the songbook, and the sounds as they come out of their MP3 files."""

import contextlib
import csv
import io
import itertools
import math
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools" / "assets"))

from jobs import AssetError, Build, Folders
from language.faces import LATIN
from music import catalogue, effects, piano, sound
from music.score import Score

FREE, STARS, DIAMONDS, VIDEO = "0", "1", "2", "3"


def build(source, target, *kinds):
    folders = Folders(source, target)
    with contextlib.redirect_stdout(io.StringIO()):
        Build(folders).run([job for kind in kinds for job in kind.jobs(folders)])
    return folders.out


class BuiltSong:
    """A row of the built table and its tile file; a tile is (start, duration, [(tick, pitch)])."""

    def __init__(self, out, row):
        self.row = row
        self.title, self.author, self.file, self.unlock = row[2:6]
        self.unlock_value = int(row[6])
        data = io.BytesIO((out / "tiles" / self.file).read_bytes())
        self.tempo, self.unit, count, self.note_count = struct.unpack("<4i", data.read(16))
        records = list(struct.iter_unpack("<3i", data.read(12 * count)))
        notes = ((tick, pitch) for pitch, tick in struct.iter_unpack("<BH", data.read()))
        self.tiles = [(*span, list(itertools.islice(notes, n))) for *span, n in records]
        self.lengths = [duration / self.unit for _, duration, _ in self.tiles]
        self.score = sum(1 if length < 1.5 else math.ceil(length) + 1 for length in self.lengths)


def built_songs(source, target):
    out = build(source, target, catalogue)
    rows = list(csv.reader((out / "db/song_list.csv").read_text(encoding="utf-8").splitlines()))
    return [BuiltSong(out, row) for row in rows[1:]]


def tune(melody, left="C4 | C4 | C4", pace="1/4=180"):
    header = f"X:1\nT:Air, Twice\nC:Nobody\nM:4/4\nL:1/4\nQ:{pace}\nK:C"
    return f"{header}\nV:1\n{melody} |]\nV:2\n{left} |]\n"


class CompilerTest(unittest.TestCase):
    def compile(self, text, listing="7 air diamonds 50"):
        with tempfile.TemporaryDirectory() as folder:
            songs = Path(folder, "songs")
            songs.mkdir()
            (songs / "air.abc").write_text(text)
            (songs / "catalogue.txt").write_text(listing)
            return built_songs(Path(folder), Path(folder, "build"))[0]

    def test_a_tune_is_cut_into_tiles_and_listed(self):
        melody = "z3 ^c | d/e/ f>g [ac'] | ^C c z2"
        song = self.compile(tune(melody, "z4 | D, z/ A,/ z A | C,2 z G,"))
        self.assertEqual((song.tempo, song.unit), (90, 480))
        self.assertEqual(song.row, "1|7|Air, Twice|Nobody|air.bin|2|50|0|0|0|6".split("|"))
        expected = [
            (0, 480, [(0, 73)]),  # The rests before an upbeat are dropped.
            (480, 480, [(0, 50), (0, 74), (240, 76)]),  # A quick note rides.
            (960, 960, [(0, 77), (240, 57), (720, 79)]),  # So does one off the beat.
            (1920, 480, [(0, 69), (0, 81), (0, 84)]),  # A chord is struck at once.
            (2400, 480, [(0, 48), (0, 61)]),
            (2880, 1440, [(0, 72), (960, 55)]),  # A sharp keeps to its octave; rests join in.
        ]
        self.assertEqual(song.tiles, expected)

    def test_a_syncopated_note_gets_its_own_tile(self):
        song = self.compile(tune("c3/2 d3/2 e | c/ d c/ e3/2 c/", "C4 | C4"))
        self.assertEqual(song.lengths, [1.5, 1.5, 1, 2, 2])

    def test_broken_sources_are_named_with_the_reason(self):
        good = tune("c4 | c4 | c4")
        songs = {
            "line 9: .* has 3 time units": tune("c4 | c3 | c5"),
            "first or the last bar": tune("c3 | c4 | c4", "C3 | C4 | C4"),
            "quarter notes long": tune("c4 | c4"),
            "two voices": tune("c4 | c4 | c4", "z4 | z4 | z4"),
            "starts before the melody": tune("z c3 | c4 | c4"),
            "outside the piano": tune("c''''4 | c4 | c4"),
            "longer than a tile": tune("c4" + " | z4" * 35, "C4" + " | C4" * 35),
            "must be even": tune("c4 | c4 | c4", pace="1/4=181"),
            "C: line": good.replace("C:Nobody\n", ""),
            "T: line": good.replace("Twice", '"Twice"'),
        }
        listings = {
            "catalogue.txt: line 1: expected": "7 air stars",
            "catalogue.txt: line 2: .* twice": "7 air free\n7 other free",
            "air.abc: is not listed": "",
            "other.abc: no such file": "7 air free\n8 other free",
        }
        cases = [(f"air.abc: .*{reason}", text, "7 air free") for reason, text in songs.items()]
        cases += [(reason, good, listing) for reason, listing in listings.items()]
        for reason, text, listing in cases:
            with self.subTest(reason), self.assertRaisesRegex(AssetError, reason):
                self.compile(text, listing)


class SongbookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            cls.songs = built_songs(PROJECT / "assets", Path(folder))

    def test_tiles_join_up_and_hold_every_note_in_its_place(self):
        for song in self.songs:
            with self.subTest(song.file):
                source = (PROJECT / "assets/songs" / song.file).with_suffix(".abc")
                melody, left = Score(source).voices()
                first = melody.notes[0].tick
                played = [
                    (first + start + tick, pitch)
                    for start, _, notes in song.tiles
                    for tick, pitch in notes
                ]
                self.assertEqual(played, sorted({*melody.notes, *left.notes}))
                self.assertEqual(len(played), song.note_count)
                position, onsets = 0, {note.tick - first for note in melody.notes}
                for start, duration, notes in song.tiles:
                    self.assertEqual(start, position)
                    self.assertIn(start, onsets)
                    self.assertGreaterEqual(duration, song.unit)
                    # The game sounds a tick of 10 or less at the touch.
                    self.assertTrue(all(tick == 0 or 10 < tick < duration for tick, _ in notes))
                    position += duration

    def test_songs_have_a_playable_size_and_grow_faster(self):
        for song in self.songs:
            with self.subTest(song.file):
                self.assertIn(len(song.tiles), range(60, 301))
                self.assertLessEqual(max(song.lengths), 10)
        speeds = [song.tempo / 30 for song in self.songs]
        self.assertEqual(speeds, sorted(speeds))
        self.assertEqual((speeds[0], speeds[-1]), (2.4, 5.5))

    def test_the_songbook_is_large_enough_for_the_achievements(self):
        self.assertGreaterEqual(5 * len(self.songs), 400)
        self.assertGreaterEqual(sum(song.score >= 200 for song in self.songs), 10)

    def test_three_stars_on_the_songs_above_it_reach_each_step_of_the_ladder(self):
        self.assertEqual({song.unlock for song in self.songs[:5]}, {FREE})
        self.assertEqual({song.unlock for song in self.songs}, {FREE, STARS, DIAMONDS, VIDEO})
        unpaid = [song for song in self.songs if song.unlock in (FREE, STARS)]
        earned, previous = 0, 0
        for step, group in itertools.groupby(unpaid, lambda song: song.unlock_value):
            size = len(list(group))
            if step:
                self.assertIn(step, range(previous + 6, earned + 1))
                self.assertIn(size, (2, 3))
                previous = step
            earned += 3 * size

    def test_titles_and_authors_fit_their_rows(self):
        for song in self.songs:
            with self.subTest(song.title):
                # The star level dialog shows a title larger than the song list does.
                room = 300 if song.unlock == STARS else 370
                self.assertLessEqual(LATIN.at(30).getlength(song.title), room)
                self.assertLessEqual(LATIN.at(22).getlength(song.author), 280)


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            out = build(PROJECT / "assets", Path(folder), piano, effects)
            cls.notes = {key: cls.decode(out / f"notes/{key}.mp3") for key in range(21, 109)}
            cls.effects = {file.name: cls.decode(file) for file in out.glob("audio/*.mp3")}

    @staticmethod
    def decode(file):
        pcm = subprocess.check_output(["lame", "--quiet", "--decode", "-t", file, "-"])
        return np.frombuffer(pcm, "<i2") / 32768

    def test_every_sound_starts_at_once_and_fades_to_nothing(self):
        for name, samples in {**self.notes, **self.effects}.items():
            with self.subTest(name):
                peak = abs(samples).max()
                self.assertLess(peak, 0.6)
                self.assertGreater(abs(samples[: sound.RATE // 500]).max(), 0.03 * peak)
                self.assertLess(abs(samples[-50:]).max(), 0.002)

    def test_notes_are_in_tune(self):
        size = 1 << 19
        frequencies = np.fft.rfftfreq(size, 1 / sound.RATE)
        for key, samples in self.notes.items():
            # The lowest strings have hardly any fundamental.
            expected = 440 * 2 ** ((key - 69) / 12) * (3 if key < 40 else 1)
            near = abs(frequencies / expected - 1) < 0.1
            strongest = frequencies[near][abs(np.fft.rfft(samples, size))[near].argmax()]
            self.assertLess(abs(1200 * math.log2(strongest / expected)), 8, key)

    def test_notes_are_even_and_no_effect_is_louder(self):
        levels = [20 * math.log10(note[: sound.RATE // 5].std()) for note in self.notes.values()]
        self.assertLess(max(levels) - min(levels), 7)
        self.assertEqual(len(self.effects), 12)
        for name, samples in self.effects.items():
            self.assertLess(sound.loudness(samples), sound.loudness(self.notes[72]) + 0.5, name)


if __name__ == "__main__":
    unittest.main()
