"""The benchmark's options, on the release build's program: each case stops before it measures."""

import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
BENCH = PROJECT / "build/bin/velquorandis-bench"
USAGE = "usage: velquorandis-bench [--cores N] [--json | --probe NAME EMPTY_FOLDER]\n"


@unittest.skipUnless(BENCH.exists(), "the release build makes the benchmark")
class BenchOptionsTest(unittest.TestCase):
    def test_cores_is_taken_wherever_it_stands(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        cases = [
            (["--json", "--cores", "0"], 1, "Nothing can be measured: --cores needs a number of cores\n"),
            (["--json", "--cores"], 1, "Nothing can be measured: --cores needs a number of cores\n"),
            (["--cores", "1", "--probe", "none", folder], 1, "Nothing can be measured: there is no probe called none\n"),
            (["--probe", "none", folder, "--cores", "1"], 1, "Nothing can be measured: there is no probe called none\n"),
            (["--json", "--json"], 2, USAGE),
            (["--cores", "1", "--cores", "1", "--json"], 2, USAGE),
        ]
        for arguments, status, output in cases:
            with self.subTest(arguments=arguments):
                result = subprocess.run([BENCH, *arguments], capture_output=True, text=True, timeout=60)
                self.assertEqual((result.returncode, result.stderr), (status, output))


if __name__ == "__main__":
    unittest.main()
