"""How ./play and ./check install their packages, on a copy of the scripts with a small list.

The scripts run as a user who is not root, with only the programs that they need on PATH: apt-get is
never reached, and sudo is there only where a case puts a stand-in for it.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
PACKAGES = """\
# A list like the project's.
bash                    play   the shell
velquorandis-nothing    play   what no machine has
velquorandis-checker    check  what only ./check needs
"""
PROGRAMS = ["awk", "bash", "cat", "dirname", "dpkg-query", "grep", "readlink"]
# A stand-in for sudo that notes what it was asked to run.
SUDO = '#!/bin/bash\necho "$*" >>"$(dirname "$0")/../sudo.log"\n'


class SetupTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        os.chmod(self.root, 0o777)  # Written by the user that the scripts run as.
        (self.root / "tools").mkdir()
        shutil.copy(PROJECT / "tools/setup.sh", self.root / "tools")
        shutil.copy(PROJECT / "play", self.root)
        (self.root / "packages.txt").write_text(PACKAGES)
        self.bin = self.root / "bin"
        self.bin.mkdir()
        for program in PROGRAMS:
            (self.bin / program).symlink_to(shutil.which(program))

    def run_as_user(self, *command):
        """Runs a command in the copy as nobody, if the tests run as root, and as the user if not."""
        if os.geteuid() == 0:
            command = (shutil.which("setpriv"), "--reuid=nobody", "--regid=nogroup", "--clear-groups", *command)
        environment = {"PATH": str(self.bin), "HOME": str(self.root)}
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def test_without_root_or_sudo_play_says_what_to_run_and_builds_nothing(self):
        result = self.run_as_user(str(self.root / "play"), "--version")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertEqual(
            result.stderr,
            "Missing packages: velquorandis-nothing. There is no sudo; as root, run: apt-get update"
            " && apt-get install --no-install-recommends velquorandis-nothing\n",
        )
        self.assertFalse((self.root / "build").exists())

    def test_check_installs_its_own_packages_and_those_of_play_through_sudo(self):
        (self.bin / "sudo").write_text(SUDO)
        (self.bin / "sudo").chmod(0o755)
        result = self.run_as_user("bash", "-c", "source tools/setup.sh && install_packages check")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "Installing: velquorandis-nothing velquorandis-checker\n")
        self.assertEqual(
            (self.root / "sudo.log").read_text().splitlines(),
            [
                "apt-get update -qq",
                "env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends"
                " velquorandis-nothing velquorandis-checker",
            ],
        )

    def test_a_list_that_names_a_package_twice_or_no_command_is_refused(self):
        cases = [
            ("bash  play  again", "packages.txt:5: lists bash again"),
            ("lame  lint  sounds", "packages.txt:5: names neither play nor check"),
        ]
        for line, fault in cases:
            with self.subTest(line=line):
                (self.root / "packages.txt").write_text(PACKAGES + line + "\n")
                result = self.run_as_user("bash", "-c", "source tools/setup.sh && packages check")
                self.assertEqual((result.returncode, result.stderr), (1, f"{self.root}/{fault}\n"))


if __name__ == "__main__":
    unittest.main()
