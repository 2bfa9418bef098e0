"""The order of the source folders, held on a small tree."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/lint"))

import include_order

# The tree that every case adds one file to: the include folders as the CMake files give them, and
# headers at their real places.
TREE = {
    "CMakeLists.txt": "add_subdirectory(src)\n",
    "engine/CMakeLists.txt": "target_include_directories(engine PUBLIC ${PROJECT_SOURCE_DIR})\n",
    "src/CMakeLists.txt": (
        "target_include_directories(game PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})\n"
    ),
    "bench/Figures.h": "",
    "desktop/Host.h": "",
    "engine/app/Scheduler.h": "",
    "engine/audio/Pcm.h": "",
    "engine/scene/Node.h": "",
    "src/core/Audio.h": "",
    "src/core/GameData.h": "",
    "src/event/X.h": "",
    "src/game/Rewards.h": "",
    "src/song/SongData.h": "",
    "tests/support/TemporaryFolder.h": "",
    "tools/drive/Driver.h": "",
}


class IncludeOrderTest(unittest.TestCase):
    def faults(self, name, line):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for path, text in {**TREE, name: line + "\n"}.items():
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text)
            return list(include_order.faults(root))

    def test_every_include_is_followed_to_its_file_and_held_to_the_order(self):
        cases = [
            # Inside src, a header includes only its own folder and those below.
            ("src/core/EventData.h", '#include "event/X.h"', "a header of core may not include one of event"),
            ("src/core/EventData.cpp", '#include "event/X.h"', None),
            ("src/game/Tile.h", '#include "song/SongData.h"', None),
            ("src/challenge/Day.h", '#include "src/game/Rewards.h"', None),
            ("src/song/Song.h", '#include "src/game/Rewards.h"', "a header of song may not include one of game"),
            ("src/song/Song.h", "#include <game/Rewards.h>", "a header of song may not include one of game"),
            ("src/core/Event.h", '#include "../event/X.h"', "a header of core may not include one of event"),
            ("src/core/Sound.h", '#include "Audio.h"', None),
            # No code, header or not, reaches up out of its top folder, however it is spelt.
            ("engine/scene/Node.cpp", '#include "core/GameData.h"', "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "#include <src/core/Audio.h>", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", '#include "../../src/core/Audio.h"', "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "#  include <core/Audio.h>", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", '#include "Pcm.h"', None),
            # Read as the compiler reads it: lines joined where they end in a backslash, comments
            # taken out, the other spelling of #, and a name that a macro of ours stands for.
            ("engine/audio/Mixer.cpp", "#include \\\n<src/core/Audio.h>", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "#/**/include <src/core/Audio.h>", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "/* a\nb */ #include <src/core/Audio.h>", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "%:include <src/core/Audio.h>", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "#define SOUND <src/core/Audio.h>\n#include SOUND", "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", '#include <src//core/Audio.h>', "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", 'auto s = "/*";\n#include <src/core/Audio.h>\n// */', "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", 'q = \'"\', s = "/*";\n#include <src/core/Audio.h>\n// */', "engine may not depend on src"),
            ("engine/audio/Mixer.cpp", "// #include <src/core/Audio.h>", None),
            ("engine/audio/Mixer.cpp", "/*\n#include <src/core/Audio.h>\n*/", None),
            ("engine/text/Typeface.cpp", "#include FT_FREETYPE_H", None),
            ("engine/scene/Node.h", '#include "engine/app/Scheduler.h"', None),
            ("src/home/Tab.cpp", '#include "desktop/Host.h"', "src may not depend on desktop"),
            ("src/home/Tab.cpp", "#include <tools/drive/Driver.h>", "src may not depend on tools"),
            ("src/home/Tab.cpp", '#include "engine/scene/Node.h"', None),
            ("desktop/Host.cpp", '#include "tools/drive/Driver.h"', "desktop may not depend on tools"),
            ("desktop/Host.cpp", '#include "../bench/Figures.h"', "desktop may not depend on bench"),
            ("desktop/Host.cpp", '#include "core/Audio.h"', None),
            ("tools/drive/Driver.cpp", '#include "desktop/Host.h"', None),
            ("tools/drive/Driver.cpp", '#include "bench/Figures.h"', "tools may not depend on bench"),
            ("bench/main.cpp", '#include "tools/drive/Driver.h"', None),
            ("bench/main.cpp", '#include "tests/support/TemporaryFolder.h"', None),
            # What reaches no file of ours is a library's.
            ("engine/render/GLView.cpp", "#include <SDL.h>", None),
        ]
        for name, line, fault in cases:
            with self.subTest(name=name, line=line):
                include = re.findall(r'["<]([^"<>\s]+\.h)[">]', line)[0] if fault else None
                expected = [f"{name} includes {include}: {fault}"] if fault else []
                self.assertEqual(self.faults(name, line), expected)

    def test_the_include_folders_are_those_of_the_projects_cmake_files(self):
        folders = include_order.include_folders(PROJECT)
        self.assertEqual(folders, [PROJECT, PROJECT / "src"])


if __name__ == "__main__":
    unittest.main()
