"""Holds the order of the source folders, so that their headers never form a cycle.

Dependencies point one way: bench on tools, tools on desktop, desktop on src, src on engine. Inside
src, a header includes no header of a folder above its own; a .cpp may, where a lower folder must
call a higher one. Every include, quoted or in angle brackets, is followed to the file that the
compiler would read: a quoted one from the including file's folder first, then from the include
folders that the CMake files give; one in angle brackets from those folders alone. The sources are
read as the preprocessor reads them, without comments and with lines that end in a backslash joined,
and an include through a macro that one of our files defines is followed too. An include that
reaches no file of the project is a library's. Run it from the project's root, or name the root; it
prints one line a fault and exits 1 if there is any.
"""

import os
import re
import sys
from pathlib import Path

# The folders of src, lowest first.
SRC_ORDER = ["core", "base", "platform", "song", "game", "home", "challenge", "event", "app"]
# What the code of each top folder may include, besides itself. The benchmark borrows the tests'
# temporary folder.
MAY_INCLUDE = {
    "engine": set(),
    "src": {"engine"},
    "desktop": {"engine", "src"},
    "tools": {"engine", "src", "desktop"},
    "bench": {"engine", "src", "desktop", "tools", "tests"},
}
SOURCES = (".h", ".cpp")
# A directive's "#" may also be spelt "%:"; an include may name its file through a macro.
DIRECTIVE = r"^[ \t]*(?:#|%:)[ \t]*"
INCLUDE = re.compile(DIRECTIVE + r'include[ \t]*(?:"([^"\n]+)"|<([^>\n]+)>|(\w+))', re.MULTILINE)
DEFINE = re.compile(DIRECTIVE + r'define[ \t]+(\w+)[ \t]+("[^"\n]+"|<[^>\n]+>)[ \t]*$', re.MULTILINE)
# What the compiler drops before it reads a directive: a comment, or a backslash that ends a line. A
# string, a character, and the file that an include names in angle brackets, are kept whole.
WORDS = re.compile(
    r'R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<!\w)\'(?:\\.|[^\'\\\n])*\'|\binclude[ \t]*<[^>\n]*>'
    r"|(//[^\n]*|/\*.*?\*/)",
    re.DOTALL,
)
INCLUDE_DIRECTORIES = re.compile(r"\btarget_include_directories\s*\(([^)]*)\)")
CMAKE_WORDS = {"SYSTEM", "AFTER", "BEFORE", "INTERFACE", "PUBLIC", "PRIVATE"}


def cmake_files(root):
    """The project's CMake files, outside the build folders."""
    for folder, subfolders, files in os.walk(root):
        if Path(folder) == root:
            subfolders[:] = [name for name in subfolders if name != "build" and name[0] != "."]
        subfolders.sort()
        for name in sorted(files):
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield Path(folder, name)


def include_folders(root):
    """The project's folders that any target searches, in the order that the CMake files give them.

    Every target is taken to search them all: that finds every file that one of them could reach.
    """
    folders = []
    for cmake in cmake_files(root):
        for arguments in INCLUDE_DIRECTORIES.findall(cmake.read_text(errors="replace")):
            for word in arguments.split()[1:]:
                word = word.replace("${PROJECT_SOURCE_DIR}", str(root))
                word = word.replace("${CMAKE_CURRENT_SOURCE_DIR}", str(cmake.parent))
                if word in CMAKE_WORDS or "$" in word:
                    continue
                folder = Path(os.path.normpath(cmake.parent / word))
                if folder.is_relative_to(root) and folder not in folders:
                    folders.append(folder)
    return folders


def resolve(include, quoted, path, folders):
    """The file that the compiler reads for an include in `path`, or None."""
    for folder in ([path.parent] if quoted else []) + folders:
        candidate = os.path.join(folder, include)
        if os.path.isfile(candidate):
            return Path(os.path.realpath(candidate))
    return None


def code_of(path):
    """The text of a source as the compiler's preprocessor reads it."""
    text = re.sub(r"\\\r?\n", "", path.read_text(errors="replace"))
    return WORDS.sub(lambda word: " " if word[2] else word[0], text)


def macros_of(codes):
    """The file names that the project's macros stand for: {"NAME": ("src/core/Audio.h", False)}."""
    return {name: (value[1:-1], value[0] == '"') for code in codes for name, value in DEFINE.findall(code)}


def place_of(path, root):
    """The top folder of a file of the project, and for src the folder in it: ("src", "core")."""
    parts = path.relative_to(root).parts
    return parts[0], parts[1] if parts[0] == "src" and len(parts) > 2 else None


def faults_of(path, code, root, folders, macros):
    relative = path.relative_to(root)
    top, own = place_of(path, root)
    for quoted, angled, macro in INCLUDE.findall(code):
        # A macro that none of our files defines is a library's.
        include, is_quoted = macros.get(macro, ("", False)) if macro else (quoted or angled, bool(quoted))
        target = resolve(include, is_quoted, path, folders) if include else None
        if target is None or not target.is_relative_to(root):
            continue
        their_top, theirs = place_of(target, root)
        if their_top != top and their_top not in MAY_INCLUDE[top]:
            yield f"{relative} includes {include}: {top} may not depend on {their_top}"
        elif (
            path.suffix == ".h"
            and own in SRC_ORDER
            and theirs in SRC_ORDER
            and SRC_ORDER.index(theirs) > SRC_ORDER.index(own)
        ):
            yield f"{relative} includes {include}: a header of {own} may not include one of {theirs}"


def faults(root):
    root = Path(os.path.realpath(root))
    folders = include_folders(root)
    codes = {
        path: code_of(path)
        for top in [*MAY_INCLUDE, "tests"]
        for path in sorted((root / top).rglob("*"))
        if path.suffix in SOURCES and path.is_file()
    }
    macros = macros_of(codes.values())
    for path, code in codes.items():
        if place_of(path, root)[0] in MAY_INCLUDE:
            yield from faults_of(path, code, root, folders, macros)


def main(arguments):
    found = list(faults(Path(arguments[0] if arguments else ".")))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
