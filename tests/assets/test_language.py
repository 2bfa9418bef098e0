"""The string tables, the fonts and the pictures that are made from text."""

import contextlib
import io
import json
import re
import shutil
import sys
import tempfile
import unicodedata
import unittest
from pathlib import Path
from xml.etree import ElementTree

from fontTools.ttLib import TTFont
from PIL import Image, ImageFont

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools" / "assets"))

import language
from jobs import AssetError, Build, Folders
from language import right_to_left
from language.sources import read_table

STRINGS = PROJECT / "assets" / "strings"


def copy_sources(root):
    folders = Folders(root / "assets", root / "build")
    shutil.copytree(STRINGS, folders.source / "strings")
    (folders.source / "songs").mkdir()
    (folders.source / "songs" / "song.abc").write_text("T:Humoreska\nC:Dvořák\n", encoding="utf-8")
    return folders


def build(folders):
    with contextlib.redirect_stdout(io.StringIO()):
        Build(folders).run(language.jobs(folders))


def records(font_file, kind):
    """The numbers on each line of one kind in a bitmap font."""
    return [{name: int(value) for name, value in re.findall(r"(\w+)=(-?\d+)", line)}
            for line in font_file.read_text().splitlines() if line.split()[0] == kind]


class BuiltAssets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.folders = copy_sources(cls.root / "first")
        cls.fonts = cls.folders.out / "fonts"
        build(cls.folders)
        offered = json.loads((cls.folders.out / "db/language_support.json").read_bytes())
        cls.names = {each["type"]: each["name"] for each in offered}

    def table(self, name):
        root = ElementTree.parse(self.folders.out / f"db/language/{name}.xml").getroot()
        self.assertEqual(root.tag, "string")
        return {item.get("key"): item.get("value") for item in root.findall("item")}

    def test_the_built_fonts_have_every_character_that_is_shown(self):
        files = ["AllType.ttf", *(self.fonts / "AllType.fallbacks").read_text().split()]
        outline = {chr(code) for file in files for code in TTFont(self.fonts / file).getBestCmap()}
        bitmap = {chr(glyph["id"]) for glyph in records(self.fonts / "bmfont.fnt", "char")}
        self.assertEqual(len(self.names), 13)
        self.assertLessEqual(set("Dvořák"), bitmap)
        self.assertLessEqual(set("$€£¥₹₺₽\u202f"), outline)
        for name, display_name in self.names.items():
            with self.subTest(name):
                text = display_name + "".join(self.table(name).values()).replace("\n", "")
                self.assertLessEqual(set(text + right_to_left.shape(text)), outline)
                if name not in ("chinese", "hindi", "arabic", "farsi"):
                    self.assertLessEqual(set(text), bitmap)

    def test_a_line_break_survives_in_an_attribute(self):
        self.assertEqual(self.table("english")["headphone_tip"], "Sounds best\nwith headphones")

    def test_arabic_script_is_ordered_for_a_left_to_right_engine(self):
        arabic, farsi = self.table("arabic"), self.table("farsi")
        source = read_table(STRINGS / "arabic.txt")
        self.assertEqual(arabic["dialog_signin_day"], "%d اليوم")
        self.assertEqual(farsi["dialog_signin_day"], "%d \ufeaf\ufeed\ufead")
        self.assertEqual(arabic["game_revive_title_only"], source["game_revive_title_more"])
        self.assertEqual(arabic["dialog_revive_close_record_2"],
                         source["dialog_revive_close_record_1"])
        self.assertEqual(self.names["farsi"], "\ufbfd\ufeb3\ufead\ufe8e\ufed3")

    def test_the_shared_text_leaves_the_game_in_reading_order(self):
        loaded = {"arabic": right_to_left.reverse_runs(self.table("arabic")["share_google"]),
                  "farsi": self.table("farsi")["share_google"]}
        for name, text in loaded.items():
            self.assertEqual(unicodedata.normalize("NFKC", text),
                             read_table(STRINGS / f"{name}.txt")["share_google"])

    def test_hindi_keeps_its_conjuncts(self):
        font = ImageFont.truetype(str(self.fonts / "AllType-Devanagari.ttf"), 100)
        self.assertLess(font.getlength("क्ष"), 0.7 * font.getlength("कष"))

    def test_capitals_are_centred_in_one_line_box_in_both_fonts(self):
        file = self.fonts / "bmfont.fnt"
        line, size = records(file, "common")[0], records(file, "info")[0]["size"]
        capital = next(glyph for glyph in records(file, "char") if glyph["id"] == ord("H"))
        self.assertAlmostEqual(capital["yoffset"] + capital["height"] / 2, line["lineHeight"] / 2,
                               delta=1)
        ascent, descent = ImageFont.truetype(str(self.fonts / "AllType.ttf"), size).getmetrics()
        self.assertAlmostEqual(ascent, line["base"], delta=1)
        self.assertAlmostEqual(ascent + descent, line["lineHeight"], delta=1)

    def test_kerning_agrees_with_the_outline_font(self):
        amounts = {chr(pair["first"]) + chr(pair["second"]): pair["amount"]
                   for pair in records(self.fonts / "bmfont.fnt", "kerning")}
        font = ImageFont.truetype(str(self.fonts / "AllType.ttf"), 6400)
        self.assertLess(amounts["To"], 0)
        for pair in "To", "AV", "Yé", "P.", "Те", "HH", "11":
            kerning = (font.getlength(pair) - sum(map(font.getlength, pair))) / 100
            self.assertAlmostEqual(amounts.get(pair, 0), kerning, delta=0.6, msg=pair)

    def test_each_digit_fills_its_cell_without_being_cut(self):
        for name, width, height, count in [("Num_Game_Score", 60, 80, 10),
                                           ("Num_Over_Score", 60, 90, 10),
                                           ("Num_Relive_Timer", 80, 100, 10),
                                           ("long_tile_score", 51, 87, 11)]:
            with self.subTest(name), Image.open(self.fonts / f"{name}.png") as strip:
                self.assertEqual(strip.size, (width * count, height))
                for x in range(0, strip.width, width):
                    cell = strip.getchannel("A").crop((x, 0, x + width, height))
                    left, top, right, bottom = cell.point(lambda alpha: alpha > 64).getbbox()
                    self.assertTrue(0 < left < right < width and 0 < top < bottom < height, x)
                    self.assertGreater(right - left, 0.4 * width)

    def test_event_pictures_are_centred_in_every_language(self):
        files = list((self.folders.work / "text-images/EventLayer").glob("*.png"))
        self.assertEqual(len(files), 6 * len(self.names))
        for file in files:
            with self.subTest(file.name), Image.open(file) as picture:
                left, _, right, _ = picture.getchannel("A").getbbox()
                self.assertGreater(left, 0)
                self.assertLess(right, picture.width)
                self.assertAlmostEqual((left + right) / 2, picture.width / 2, delta=5)

    def test_a_second_build_gives_the_same_bytes(self):
        second = copy_sources(self.root / "second")
        build(second)
        for file in self.folders.build.rglob("*.*"):
            if file.name != "signatures.json":
                twin = second.build / file.relative_to(self.folders.build)
                self.assertTrue(file.read_bytes() == twin.read_bytes(), file.name)


class RightToLeft(unittest.TestCase):
    def test_text_is_shaped_and_ordered(self):
        for text, drawn in [
            ("بيت", "\ufe96\ufef4\ufe91"),
            ("ملا", "\ufefc\ufee3"),
            ("اب", "\ufe8f\ufe8d"),
            ("پچگ", "\ufb93\ufb7d\ufb58"),
            ("می\u200cرو", "\ufeed\ufead\ufbfd\ufee3"),
            ("ب\u064eت", "\ufe96\u064e\ufe91"),
            ("د %d (ر)!", "!(\ufead) %d \ufea9"),
            ("د %s.", ".%s \ufea9"),
            ("د Big Tune ۱۲\nر", "۱۲ Big Tune \ufea9\n\ufead"),
        ]:
            with self.subTest(text):
                self.assertEqual(right_to_left.as_drawn(text), drawn)


class BadSources(unittest.TestCase):
    def test_a_fault_fails_the_build_with_the_file_and_the_reason(self):
        folders = copy_sources(Path(self.enterContext(tempfile.TemporaryDirectory())))
        german = "strings/german.txt"
        for name, old, new, reason in [
            (german, "btn_close = Schließen", "", "lacks btn_close"),
            (german, "btn_close =", "btn_shut = Zu\nbtn_close =", "btn_shut is not a key"),
            (german, "btn_close =", "btn_get =", "repeats the key btn_get"),
            (german, "btn_close =", "btn_close", "is not 'key = text'"),
            (german, "Tag %d", "Tag", "placeholders of dialog_signin_day"),
            (german, "Tag %d", "Tag %s", "placeholders of dialog_signin_day"),
            (german, "als %s", "als %d", "placeholders of store_progress_unreadable"),
            (german, "Schließen", "ปิด", "U+0E1B"),
            (german, "btn_play = Start", "btn_play = Abspielen", "wide at size 27"),
            (german, "more = für", "more = weitere Kacheln für", "title_only and game_"),
            (german, "Schließen", "Zu\\nZu", "btn_close has 2 lines"),
            (german, "Öffnen", "Belohnung jetzt abholen", "event_claim does not fit"),
            ("songs/song.abc", "Humoreska", "ปิด", "U+0E1B"),
            ("strings/places.csv", "btn_get,", "btn_got,", "no text has the key btn_got"),
            ("strings/languages.json", '"devanagari"', '"runes"', "runes"),
        ]:
            file = folders.source / name
            sound = file.read_text(encoding="utf-8")
            file.write_text(sound.replace(old, new), encoding="utf-8")
            with self.subTest(reason):
                with self.assertRaises(AssetError) as caught:
                    build(folders)
                self.assertIn(str(file), str(caught.exception))
                self.assertIn(reason, str(caught.exception))
            file.write_text(sound, encoding="utf-8")
