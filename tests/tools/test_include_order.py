"""The order of the source folders, held on a small tree that CMake configures."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/lint"))

import include_order

# Headers at their real places, which one unit of the benchmark reads so that each is compiled.
HEADERS = [
    "bench/Figures.h",
    "desktop/Host.h",
    "engine/app/Scheduler.h",
    "engine/audio/Pcm.h",
    "engine/scene/Node.h",
    "src/app/GameConfig.h",
    "src/core/Audio.h",
    "src/core/GameData.h",
    "src/event/X.h",
    "src/game/Rewards.h",
    "src/song/SongData.h",
    "tests/support/TemporaryFolder.h",
    "tools/drive/Driver.h",
]

# One file each, compiled with the project's root and src as include folders: the file, what it
# holds, and the file that it may not include, with why. A header is compiled through a unit of its
# own folder that includes it.
INCLUDES = [
    # Inside src, a header includes only its own folder and those below.
    ("src/core/EventData.h", '#include "event/X.h"', "src/event/X.h: a header of core may not include one of event"),
    ("src/core/EventData.cpp", '#include "event/X.h"', None),
    ("src/game/Tile.h", '#include "song/SongData.h"', None),
    ("src/challenge/Day.h", '#include "src/game/Rewards.h"', None),
    ("src/song/Song.h", '#include "src/game/Rewards.h"', "src/game/Rewards.h: a header of song may not include one of game"),
    ("src/song/Song.h", "#include <game/Rewards.h>", "src/game/Rewards.h: a header of song may not include one of game"),
    ("src/core/Event.h", '#include "../event/X.h"', "src/event/X.h: a header of core may not include one of event"),
    ("src/core/Sound.h", '#include "Audio.h"', None),
    # No code, header or not, reaches up out of its top folder, however it is spelt.
    ("engine/scene/Node.cpp", '#include "core/GameData.h"', "src/core/GameData.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", "#include <src/core/Audio.h>", "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", '#include "../../src/core/Audio.h"', "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", "#  include <core/Audio.h>", "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", '#include "Pcm.h"', None),
    ("engine/audio/Mixer.cpp", "#include <src//core/Audio.h>", "src/core/Audio.h: engine may not depend on src"),
    ("engine/scene/Node.h", '#include "engine/app/Scheduler.h"', None),
    ("src/home/Tab.cpp", '#include "desktop/Host.h"', "desktop/Host.h: src may not depend on desktop"),
    ("src/home/Tab.cpp", "#include <tools/drive/Driver.h>", "tools/drive/Driver.h: src may not depend on tools"),
    ("src/home/Tab.cpp", '#include "engine/scene/Node.h"', None),
    ("desktop/Host.cpp", '#include "tools/drive/Driver.h"', "tools/drive/Driver.h: desktop may not depend on tools"),
    ("desktop/Host.cpp", '#include "../bench/Figures.h"', "bench/Figures.h: desktop may not depend on bench"),
    ("desktop/Host.cpp", '#include "core/Audio.h"', None),
    ("tools/drive/Driver.cpp", '#include "desktop/Host.h"', None),
    ("tools/drive/Driver.cpp", '#include "bench/Figures.h"', "bench/Figures.h: tools may not depend on bench"),
    ("tests/src/AudioTest.cpp", '#include "tools/drive/Driver.h"', None),
    ("tests/src/AudioTest.cpp", '#include "bench/Figures.h"', "bench/Figures.h: tests may not depend on bench"),
    ("bench/main.cpp", '#include "tools/drive/Driver.h"', None),
    ("bench/main.cpp", '#include "tests/support/TemporaryFolder.h"', None),
    # What the compiler reads, it reads for the rule: the other spelling of #, lines joined where they
    # end in a backslash, no comments, macros, a byte-order mark.
    ("engine/audio/Mixer.cpp", "%:include <src/core/Audio.h>", "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", "#include \\\n<src/core/Audio.h>", "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", "#/**/include <src/core/Audio.h>", "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", 'auto s = "/*";\n#include <src/core/Audio.h>\n// */', "src/core/Audio.h: engine may not depend on src"),
    ("engine/audio/Mixer.cpp", "// #include <src/core/Audio.h>", None),
    ("engine/audio/Mixer.cpp", "/*\n#include <src/core/Audio.h>\n*/", None),
    ("engine/render/Bom.cpp", '\ufeff#include "src/core/Audio.h"', "src/core/Audio.h: engine may not depend on src"),
    ("engine/render/Up.cpp", '#define UP() "src/app/GameConfig.h"\n#include UP()', "src/app/GameConfig.h: engine may not depend on src"),
    ("engine/render/Up.cpp", '#define NAME "src/app/GameConfig.h"\n#define UP NAME\n#include UP', "src/app/GameConfig.h: engine may not depend on src"),
    ("engine/render/Up.cpp", "#define SOUND <src/core/Audio.h>\n#include SOUND", "src/core/Audio.h: engine may not depend on src"),
    # A shader kept in a raw string is text, whatever its lines look like.
    ("engine/render/Shaders.cpp", 'const char* kShader = R"(\n#include "src/core/Audio.h"\n)";', None),
    # What reaches no file of ours is a library's.
    ("engine/render/GLView.cpp", "#include <vector>", None),
    ("engine/render/GLView.cpp", "#define LIBRARY <vector>\n#include LIBRARY", None),
]

# Cases of several files or of their own CMake target: the files, the CMake lines, the faults.
# include_directories reaches the targets made after it, so its case comes last.
TARGETS = [
    # The compile command's definitions and include folders, however the CMake files give them.
    (
        {"engine/net/Defined.cpp": "#include UP_HEADER"},
        'add_library(defined OBJECT engine/net/Defined.cpp)\n'
        'target_compile_definitions(defined PRIVATE UP_HEADER="src/event/X.h")\n'
        "target_include_directories(defined PRIVATE ${PROJECT_SOURCE_DIR})",
        ["engine/net/Defined.cpp includes src/event/X.h: engine may not depend on src"],
    ),
    (
        {"engine/net/Quoted.cpp": "#include <Rewards.h>"},
        'add_library(quoted OBJECT engine/net/Quoted.cpp)\n'
        'target_include_directories(quoted PRIVATE "${PROJECT_SOURCE_DIR}/src/game")',
        ["engine/net/Quoted.cpp includes src/game/Rewards.h: engine may not depend on src"],
    ),
    (
        {"engine/net/Variable.cpp": "#include <GameData.h>"},
        "add_library(variable OBJECT engine/net/Variable.cpp)\n"
        "set(up ${PROJECT_SOURCE_DIR}/src/core)\n"
        "target_include_directories(variable PRIVATE ${up})",
        ["engine/net/Variable.cpp includes src/core/GameData.h: engine may not depend on src"],
    ),
    (
        {"engine/net/Generated.cpp": "#include <X.h>"},
        "add_library(generated OBJECT engine/net/Generated.cpp)\n"
        "target_include_directories(generated PRIVATE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src/event>)",
        ["engine/net/Generated.cpp includes src/event/X.h: engine may not depend on src"],
    ),
    # A file that a header includes is held as a header is, whatever its suffix.
    (
        {
            "src/core/Mix.h": '#include "Mix.inl"',
            "src/core/Mix.inl": '#include "event/X.h"',
            "src/core/Mix.cpp": '#include "Mix.h"',
        },
        "",
        ["src/core/Mix.inl includes src/event/X.h: a header of core may not include one of event"],
    ),
    # A header's include is seen where the unit has read its file before.
    (
        {"src/event/Late.cpp": '#include "event/X.h"\n#include "core/Late.h"', "src/core/Late.h": '#include "event/X.h"'},
        "",
        ["src/core/Late.h includes src/event/X.h: a header of core may not include one of event"],
    ),
    # What the order cannot place, and what no unit compiles, is not passed unseen.
    (
        {"src/extra/Tool.cpp": '#include "Thing.h"', "src/extra/Thing.h": "", "src/core/Extra.cpp": '#include "extra/Thing.h"'},
        "",
        [
            "src/extra/Thing.h: the order of the folders of src does not list extra",
            "src/extra/Tool.cpp: the order of the folders of src does not list extra",
        ],
    ),
    ({"scripts/Helper.cpp": ""}, "", ["scripts/Helper.cpp: the order of the folders does not list scripts"]),
    (
        {"src/core/Orphan.h": "", "engine/base/Orphan.inl": ""},
        None,
        [
            "engine/base/Orphan.inl is compiled by no target, so what it reads is not known",
            "src/core/Orphan.h is compiled by no target, so what it reads is not known",
        ],
    ),
    (
        {"engine/net/Found.cpp": "#include <SongData.h>"},
        "include_directories(src/song)\nadd_library(found OBJECT engine/net/Found.cpp)",
        ["engine/net/Found.cpp includes src/song/SongData.h: engine may not depend on src"],
    ),
]


def numbered(name, number):
    path = Path(name)
    return str(path.with_name(f"{path.stem}{number}{path.suffix}"))


def include_cases():
    """INCLUDES as cases of TARGETS, each under a name of its own."""
    for number, (name, text, fault) in enumerate(INCLUDES):
        name = numbered(name, number)
        files = {name: text}
        if name.endswith(".h"):
            files[str(Path(name).with_suffix(".cpp"))] = f'#include "{Path(name).name}"'
        yield files, "", [f"{name} includes {fault}"] if fault else []


def write_tree(root, cases):
    """The files of every case, and CMake files that compile each with a unit of its own."""
    units = [name for files, cmake, _ in cases if cmake == "" for name in files if not name.endswith((".h", ".inl"))]
    files = {name: text for files, _, _ in cases for name, text in files.items()}
    # The compiler takes two files alike in every byte for one: each header names itself.
    files.update({header: f"#pragma once\n// {header}" for header in HEADERS})
    files["bench/AllHeaders.cpp"] = "".join(f'#include "{header}"\n' for header in HEADERS)
    files["CMakeLists.txt"] = "\n".join(
        [
            "cmake_minimum_required(VERSION 3.25)\nproject(Tree LANGUAGES CXX)",
            "set(CMAKE_EXPORT_COMPILE_COMMANDS ON)",
            f"add_library(units OBJECT bench/AllHeaders.cpp {' '.join(units)})",
            "target_include_directories(units PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)",
            *[cmake for _, cmake, _ in cases if cmake],
        ]
    )
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text + "\n")
    configure = ["cmake", "-S", root, "-B", root / "build", "-G", "Ninja", "--log-level=WARNING"]
    subprocess.run(configure, check=True, capture_output=True)


class IncludeOrderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = Path(tempfile.mkdtemp())
        cls.cases = [*include_cases(), *TARGETS]
        write_tree(cls.root, cls.cases)
        cls.faults = include_order.faults(cls.root, ["build"])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_every_include_that_the_compiler_follows_is_held_to_the_order(self):
        for files, cmake, expected in self.cases:
            with self.subTest(files=files, cmake=cmake):
                self.assertEqual([fault for fault in self.faults if fault.split(" ")[0].rstrip(":") in files], expected)

    def test_the_tree_itself_has_no_fault_but_those_of_its_cases(self):
        self.assertCountEqual(self.faults, [fault for _, _, expected in self.cases for fault in expected])


if __name__ == "__main__":
    unittest.main()
