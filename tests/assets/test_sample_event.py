"""The sample event package, built from the project's own sources."""

import contextlib
import io
import json
import plistlib
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/assets"))

import art
from art import sheets
from jobs import Build, Folders

FOLDER = "EventRes-1-1/"
READ_BY_THE_GAME = {
    "EventLayerNet.csb",
    "TileResNet.plist",
    "event_bg.png",
    "game_img_badge_icon.png",
    "home_tab_icon_event.png",
    "home_top_icon_badge.png",
}


class SampleEventTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        build = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.folders = Folders(PROJECT / "assets", build)
        backgrounds = cls.folders.out / "images"  # Slow to draw, and no part of the package.
        jobs = [job for job in art.jobs(cls.folders) if job.outputs[0].parent != backgrounds]
        with contextlib.redirect_stdout(io.StringIO()):
            Build(cls.folders).run(jobs)
        archive = cls.folders.sample_event / "EventRes-1-1.zip"
        cls.archive = cls.enterClassContext(zipfile.ZipFile(archive))

    def sheet(self, name):
        sheet = plistlib.loads(self.archive.read(FOLDER + name))
        self.assertIn(FOLDER + sheet["image"], self.archive.namelist())
        return sheet["frames"]

    def test_the_folder_comes_first_and_holds_what_the_game_reads(self):
        folder, *files = self.archive.namelist()
        self.assertEqual(folder, FOLDER)
        self.assertLessEqual({FOLDER + name for name in READ_BY_THE_GAME}, set(files))

    def test_its_tile_sheet_can_replace_the_built_in_one(self):
        built_in = sheets.frames_of(self.folders.out / "sheets/TileRes.plist")
        self.assertEqual(self.sheet("TileResNet.plist").keys(), built_in.keys())

    def test_its_layout_shows_all_of_its_own_art(self):
        layout = self.archive.read(FOLDER + "EventLayerNet.csb").decode()
        self.assertIn("EventLayerNet.plist", json.loads(layout)["sheets"])
        for picture in ["event_bg.png", *self.sheet("EventLayerNet.plist")]:
            self.assertIn(f'"{picture}"', layout)
