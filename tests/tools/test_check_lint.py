"""./check lint on a warm tree, run on a copy of the scripts in a small project that globs its sources
as ours do: it lints the sources as they are now, not as they were when it was configured."""

import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
COPIED = ["check", "tools/setup.sh", "tools/lint/include_order.py", ".clang-tidy", ".clang-format", "CMakePresets.json"]
CMAKE = """\
cmake_minimum_required(VERSION 3.25)
project(Tree LANGUAGES CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS engine/*.cpp)
add_library(engine OBJECT ${sources})
"""
SOURCE = "namespace engine {\nint %s(double d) {\n    return %s;\n}\n}  // namespace engine\n"


class CheckLintTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        for name in COPIED:
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(PROJECT / name, self.root / name)
        (self.root / "packages.txt").write_text("# Nothing to install.\n")
        (self.root / "CMakeLists.txt").write_text(CMAKE)
        (self.root / "engine/base").mkdir(parents=True)
        self.write("Kept", "static_cast<int>(d)")
        self.write("Gone", "static_cast<int>(d)")

    def write(self, name, body):
        (self.root / f"engine/base/{name}.cpp").write_text(SOURCE % (name.lower(), body))

    def lint(self):
        result = subprocess.run([self.root / "check", "lint"], cwd=self.root, capture_output=True, text=True)
        return result.returncode, re.sub(r"\x1b\[[0-9;]*m", "", result.stdout + result.stderr)

    def passes(self):
        """(0, the output) if the lint passes, else its status and output."""
        status, output = self.lint()
        return (status, output), (0, output)

    def test_a_source_added_since_the_last_run_is_linted_and_a_removed_one_is_not_looked_for(self):
        self.assertEqual(*self.passes())
        (self.root / "engine/base/Gone.cpp").unlink()
        self.write("Added", "(int)d")
        status, output = self.lint()
        self.assertNotEqual(status, 0, output)
        self.assertIn("engine/base/Added.cpp:3:12: error: use of old-style cast", output)
        self.assertNotIn("Gone.cpp", output)
        (self.root / "engine/base/Added.cpp").unlink()
        self.assertEqual(*self.passes())

    def test_the_formatting_reads_inline_files_too(self):
        (self.root / "engine/base/Kept.inl").write_text("inline  int kept2() { return 2; }\n")
        status, output = self.lint()
        self.assertNotEqual(status, 0, output)
        self.assertIn("engine/base/Kept.inl:1:7: error: code should be clang-formatted", output)


if __name__ == "__main__":
    unittest.main()
