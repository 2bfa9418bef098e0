"""The order of the source folders, held on a small tree."""

import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/lint"))

import include_order


class IncludeOrderTest(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, include in {**files, "desktop/Host.h": None, "event/X.h": None}.items():
                path = root / ("src/" + name if name.startswith("event") else name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f'#include "{include}"\n' if include else "")
            return list(include_order.faults(root))

    def test_a_header_includes_only_its_own_folder_and_those_below(self):
        cases = [
            ("src/core/EventData.h", "event/X.h", "a header of core may not include one of event"),
            ("src/core/EventData.cpp", "event/X.h", None),
            ("src/game/Tile.h", "song/SongData.h", None),
            ("src/challenge/Day.h", "src/game/Rewards.h", None),
            ("src/song/Song.h", "src/game/Rewards.h", "a header of song may not include one of game"),
            # No code, header or not, reaches up out of its top folder.
            ("engine/scene/Node.cpp", "core/GameData.h", "engine may not depend on src"),
            ("engine/scene/Node.h", "engine/app/Scheduler.h", None),
            ("src/home/Tab.cpp", "desktop/Host.h", "src may not depend on desktop"),
            ("src/home/Tab.cpp", "engine/scene/Node.h", None),
        ]
        for name, include, fault in cases:
            with self.subTest(name=name, include=include):
                found = self.faults({name: include})
                expected = [f"{name} includes {include}: {fault}"] if fault else []
                self.assertEqual(found, expected)


if __name__ == "__main__":
    unittest.main()
