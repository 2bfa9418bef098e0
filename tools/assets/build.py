#!/usr/bin/python3
"""Turns the sources in assets/ into the files that the game reads."""

import argparse
import sys
from pathlib import Path

import art
import language
import music
from jobs import AssetError, Build, Folders

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=PROJECT / "assets")
    parser.add_argument("--build", type=Path, default=PROJECT / "build")
    options = parser.parse_args()
    folders = Folders(options.source.resolve(), options.build.resolve())
    try:
        jobs = music.jobs(folders) + language.jobs(folders)
        jobs += art.jobs(folders, [output for job in jobs for output in job.outputs])
        Build(folders).run(jobs)
    except AssetError as error:
        sys.exit(f"assets: {error}")


if __name__ == "__main__":
    main()
