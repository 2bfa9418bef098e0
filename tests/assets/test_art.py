"""The art build, run on a few tiny sources."""

import contextlib
import io
import json
import plistlib
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/assets"))

import art
from art import sheets
from jobs import AssetError, Build, Folders

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def svg(body, attributes=""):
    return f'<svg width="8" height="6" {attributes}>{body}</svg>'


def layout(node, **keys):
    return json.dumps({"root": {"children": [node]}, **keys})


def timelines(node, keys):
    return {"Ani": {"duration": 1, "tracks": [{"node": node, "property": "x", "keys": keys}]}}


def themes(*own_sheets):
    common = {"name": "", "unlock_val": 0, "score_color": [0, 0, 0], "avatar": "red.png"}
    common["bg"] = [{"image": "sky.png", "bg_particle": []}]
    return json.dumps([{**common, "id": i, "plist": name} for i, name in enumerate(own_sheets)])


SOURCES = {
    "art/shared.svg": svg('<color name="sea" light="#fff" base="#008" dark="#00f"/>'),
    "art/pieces/red.svg": svg('<rect width="8" height="6" fill="#f00"/>'),
    "art/images/sky.svg": svg('<picture source="pieces/red.svg" width="8" height="6"/>'),
    "art/sheets/CommonRes/boxes.svg": svg(
        '<variant name="red" fill="#f00"/><variant name="blue" fill="{sea.dark}"/>'
        '<rect width="8" height="6" fill="{fill}"/>',
        'data-density="2"',
    ),
    "art/sheets/Shop/cart.svg": svg(
        '<scatter count="3" box="0 0 8 6"><icon name="shopping_cart" size="6"/></scatter>'
    ),
    "layouts/Screen.json": layout({"frame": "cart.png"}, sheets=["Shop.plist"]),
    "particles/pictures/dot.svg": svg('<circle r="3"/>'),
    "particles/bg/dust.json": '{"picture": "dot", "life": 2}',
}

BAD_SOURCES = [
    ("art/images/a.svg", "<svg><g></svg>", "mismatched tag"),
    ("art/sheets/Shop/a.svg", svg('<rect fill="{mud}"/>'), "{mud}"),
    ("art/sheets/Shop/a.svg", svg('<rect fill="url(#mud)"/>'), "url(#mud)"),
    ("art/sheets/Shop/a.svg", svg('<icon name="mud" size="4"/>'), 'unknown icon "mud"'),
    ("art/sheets/Shop/a.svg", svg("<filter><feDropShadow/></filter>"), "feDropShadow"),
    ("art/sheets/Shop/a.svg", svg('<variant name="a"/><variant name="a"/>'), 'named "a"'),
    ("art/sheets/Shop/z.svg", svg('<variant name="cart"/>'), 'already has a frame "cart.png"'),
    ("layouts/A.json", "{", "line 1"),
    ("layouts/A.json", layout({"postion": [0, 0]}), 'unknown key "postion"'),
    ("layouts/A.json", layout({"type": "slider"}), '"slider"'),
    ("layouts/A.json", layout({"frame": "cart.png"}), '"cart.png" is not a frame'),
    ("layouts/A.json", layout({"file": "sea.png"}), '"sea.png" is not a file'),
    ("layouts/A.json", layout({}, timelines=timelines("Ghost", [[0, 0]])), '"Ghost"'),
    ("layouts/A.json", layout({"name": "A"}, timelines=timelines("A", [[1, 0], [0, 0]])), "order"),
    ("particles/a.json", '{"picture": "dot", "colors": ["red"]}', '"red" is not a colour'),
    ("tables/configs.json", '{"SearchPaths": []}', 'missing key "ContentHost"'),
    ("tables/themes.json", themes("Shop.plist"), "ids 0 to 3"),
    ("tables/themes.json", themes(*["Shop.plist"] * 4), "a sheet of its own"),
]


class ArtTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        self.folders = Folders(root / "assets", root / "build")
        for name, content in SOURCES.items():
            self.write(name, content)

    def write(self, name, content):
        path = self.folders.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)
        return path

    def build(self, made=()):
        return Build(self.folders).run(art.jobs(self.folders, made))

    def built_files(self):
        return {path: path.read_bytes() for path in self.folders.out.rglob("*.*")}

    def test_bad_source_is_named_with_the_reason(self):
        for name, content, reason in BAD_SOURCES:
            path = self.write(name, content)
            with self.subTest(reason):
                with self.assertRaises(AssetError) as caught:
                    self.build()
                self.assertIn(name, str(caught.exception))
                self.assertIn(reason, str(caught.exception))
            path.unlink()

    def test_each_frame_is_surrounded_by_its_own_edge(self):
        text_image = self.folders.work / "text-images/CommonRes/title.png"
        text_image.parent.mkdir(parents=True)
        Image.new("RGBA", (120, 3), (0, 255, 0, 128)).save(text_image)
        self.build([text_image])

        frames = sheets.frames_of(self.folders.out / "sheets/CommonRes.plist")
        with Image.open(self.folders.out / "sheets/CommonRes.png") as sheet:
            for name, color, size, density in [
                ("red.png", RED, (16, 12), 2),
                ("blue.png", BLUE, (16, 12), 2),
                ("title.png", (0, 255, 0, 128), (120, 3), None),
            ]:
                frame = frames[name]
                x, y, width, height = (frame[key] for key in ("x", "y", "width", "height"))
                self.assertEqual(((width, height), frame.get("density")), (size, density))
                cell = sheet.crop((x - 2, y - 2, x + width + 2, y + height + 2))
                self.assertEqual(set(cell.getdata()), {color}, name)

    def test_particle_picture_is_both_a_file_and_a_frame(self):
        self.build()
        out = self.folders.out
        definition = plistlib.loads((out / "particle/bg/dust.plist").read_bytes())
        self.assertEqual(definition, {"image": "particle/bg/dust.png", "life": 2})
        self.assertTrue((out / definition["image"]).exists())
        self.assertIn(definition["image"], sheets.frames_of(out / "ui/particle.plist"))

    def test_two_clean_builds_give_the_same_bytes(self):
        self.build()
        first = self.built_files()
        shutil.rmtree(self.folders.build)
        self.build()
        self.assertEqual(self.built_files(), first)

    def test_only_what_a_change_reaches_is_rebuilt(self):
        self.build()
        self.assertEqual(self.build(), 0)

        self.write("art/pieces/red.svg", svg('<rect width="8" height="6" fill="blue"/>'))
        self.assertEqual(self.build(), 1)
        with Image.open(self.folders.out / "images/sky.png") as sky:
            self.assertEqual(sky.getpixel((4, 3)), BLUE)

        self.write("art/sheets/Shop/cart.svg", svg('<variant name="basket"/>'))
        with self.assertRaisesRegex(AssetError, "Screen.json.*cart.png"):
            self.build()

    def test_a_copied_build_folder_leaves_the_original_alone(self):
        self.build()
        first = self.built_files()
        copy = Folders(self.folders.source, self.folders.build.with_name("copy"))
        shutil.copytree(self.folders.build, copy.build)
        Build(copy).run(art.jobs(copy))
        self.assertEqual(self.built_files(), first)


if __name__ == "__main__":
    unittest.main()
