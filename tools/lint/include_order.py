"""Holds the order of the source folders, so that their headers never form a cycle.

Dependencies point one way: bench on tools, tools on desktop, desktop on src, src on engine. Inside
src, a header includes no header of a folder above its own; a .cpp may, where a lower folder must
call a higher one. A file that another includes, whatever its suffix, is held as a header is.

What each file includes is taken from the compiler itself: every entry of the build folders' compile
databases is preprocessed with its own command, and the compiler lists the files that it reads, each
under the one that includes it. A header is read again as the main file, with the command of a unit
that reads it, where no unit showed all of its includes: the compiler lists a file only the first
time that a unit reads it, so an include of one read before is not shown. So the rule sees
exactly what is compiled: macros, the command line's include folders and definitions, byte-order
marks and raw strings are the compiler's to read. A C++ file of the tree that no unit compiles or
reads, or one in a folder that the order does not list, is a fault, since nothing could be said of
it. Run it from the project's root, or name the root, after configuring the build folders; it prints
one line a fault and exits 1 if there is any.
"""

import functools
import json
import os
import re
import shlex
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The folders of src, lowest first.
SRC_ORDER = ["core", "base", "platform", "song", "game", "home", "challenge", "event", "app"]
# What the code of each top folder may include, besides itself. The benchmark borrows the tests'
# temporary folder; the tests reach everything but the benchmark.
MAY_INCLUDE = {
    "cmake": set(),
    "engine": set(),
    "src": {"engine"},
    "desktop": {"engine", "src"},
    "tools": {"engine", "src", "desktop"},
    "tests": {"engine", "src", "desktop", "tools"},
    "bench": {"engine", "src", "desktop", "tools", "tests"},
}
BUILD_FOLDERS = ["build", "build/sanitize"]
CPP_SUFFIXES = {".h", ".hh", ".hpp", ".inl", ".ipp", ".tpp", ".c", ".cc", ".cpp", ".cxx"}
# One line of the compiler's list of what it reads: a dot for each level of inclusion, then the file.
READ = re.compile(r"^(\.+) (.+)$", re.MULTILINE)
# Options of a compile command that name an output, which preprocessing alone must not write.
OUTPUT_OPTIONS = {"-o", "-MF", "-MT", "-MQ"}
DROPPED_OPTIONS = {"-c", "-MD", "-MMD"}


def units(root, build_folders):
    """(file, folder, command) for each entry of the build folders' compile databases, the command
    without what it names as its outputs and its source."""
    for folder in build_folders:
        database = root / folder / "compile_commands.json"
        for entry in json.loads(database.read_text()):
            file = Path(os.path.realpath(Path(entry["directory"], entry["file"])))
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            yield file, entry["directory"], tuple(preprocessing(arguments, entry["directory"], file))


def preprocessing(arguments, folder, source):
    """A compile command without its outputs and its source, to which a file to read can be added."""
    command, skip = [], False
    for argument in arguments:
        if skip or argument in DROPPED_OPTIONS:
            skip = False
        elif argument in OUTPUT_OPTIONS:
            skip = True
        elif argument.startswith("-") or Path(os.path.realpath(Path(folder, argument))) != source:
            command.append(argument)
    return command


def reads(file, folder, command):
    """(includer, included) for each include that the compiler follows when it preprocesses `file`
    as the main file, and its first error, if any."""
    command = [*command, "-E", "-H", "-w", "-o", os.devnull, "-x", "c++", str(file)]
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    stack, edges = [file], []
    for dots, name in READ.findall(result.stderr):
        del stack[len(dots) :]
        stack.append(real_path(folder, name))
        edges.append((stack[-2], stack[-1]))
    errors = [line for line in result.stderr.splitlines() if "error: " in line]
    return edges, (errors or ["the compiler failed"])[0] if result.returncode else None


@functools.cache
def real_path(folder, name):
    """The file that a name stands for; the units name the same headers many times."""
    return Path(os.path.realpath(Path(folder, name)))


def in_parallel(work, jobs):
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        return list(pool.map(lambda job: work(*job), jobs))


def ours(path, root):
    return path.is_relative_to(root) and not path.is_relative_to(root / "build")


def includes_written(path):
    """How many includes a file could hold at most: each directive spells the word, which no macro
    can make, and a splice is the only thing that can part it."""
    return len(re.findall("include", re.sub(r"\\\r?\n", "", path.read_text(errors="replace"))))


def read_all(root, build_folders):
    """The includes that the compiler follows, the files that the units compile, those that they
    read with the command of the first unit that reads each, and the units that fail, with why."""
    jobs = sorted(set(units(root, build_folders)))
    compiled = {file for file, _, _ in jobs}
    results = in_parallel(reads, jobs)
    headers, followed = {}, Counter()
    for (_, folder, command), (read, _) in zip(jobs, results):
        for includer, count in Counter(includer for includer, _ in set(read)).items():
            followed[includer] = max(followed[includer], count)
        for _, included in read:
            if ours(included, root) and included not in compiled:
                headers.setdefault(included, (included, folder, command))
    # A header of which no unit followed as many includes as it spells is read again alone.
    again = [job for header, job in headers.items() if followed[header] < includes_written(header)]
    edges = {edge for read, _ in results + in_parallel(reads, again) for edge in read}
    return edges, compiled, headers, [(file, error) for (file, _, _), (_, error) in zip(jobs, results) if error]


def tree_files(root):
    """The C++ files of the tree, outside the build folders and hidden ones."""
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            name for name in subfolders if name[0] != "." and not (Path(folder) == root and name == "build")
        )
        for name in sorted(files):
            if Path(name).suffix in CPP_SUFFIXES:
                yield Path(folder, name)


def place_of(path, root):
    """The top folder of a file of the project, and for src the folder in it: ("src", "core")."""
    parts = path.relative_to(root).parts
    return parts[0], parts[1] if parts[0] == "src" and len(parts) > 2 else None


def misplaced(path, root):
    """Why the order cannot place a file, or None."""
    top, own = place_of(path, root)
    if top not in MAY_INCLUDE:
        return f"the order of the folders does not list {top}"
    if top == "src" and own not in SRC_ORDER:
        return f"the order of the folders of src does not list {own or 'its own root'}"
    return None


def fault_of(includer, included, root, headers):
    """What is wrong with one include between two files that the order places, or None. `headers`
    are the files that some file includes."""
    top, own = place_of(includer, root)
    their_top, theirs = place_of(included, root)
    name = f"{includer.relative_to(root)} includes {included.relative_to(root)}"
    if their_top != top and their_top not in MAY_INCLUDE[top]:
        return f"{name}: {top} may not depend on {their_top}"
    if includer in headers and top == their_top == "src" and SRC_ORDER.index(theirs) > SRC_ORDER.index(own):
        return f"{name}: a header of {own} may not include one of {theirs}"
    return None


def faults(root, build_folders=BUILD_FOLDERS):
    root = Path(os.path.realpath(root))
    edges, compiled, headers, failures = read_all(root, build_folders)
    found = [f"{file.relative_to(root) if ours(file, root) else file} does not compile: {why}" for file, why in failures]
    for file in tree_files(root):
        if misplaced(file, root):
            found.append(f"{file.relative_to(root)}: {misplaced(file, root)}")
        elif file not in compiled and file not in headers:
            found.append(f"{file.relative_to(root)} is compiled by no target, so what it reads is not known")
    placed = lambda file: ours(file, root) and not misplaced(file, root)
    included = {file for _, file in edges}
    for includer, file in edges:
        if placed(includer) and placed(file):
            found.append(fault_of(includer, file, root, included))
    return sorted(set(fault for fault in found if fault))


def main(arguments):
    found = faults(Path(arguments[0] if arguments else "."))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
