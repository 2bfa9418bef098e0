"""Holds the order of the source folders, so that their headers never form a cycle.

Dependencies point one way: desktop, tools and bench on src, src on engine. Inside src, a header
includes no header of a folder above its own; a .cpp may, where a lower folder must call a higher
one. Run it from the project's root, or name the root; it prints one line a fault and exits 1 if
there is any.
"""

import re
import sys
from pathlib import Path

# The folders of src, lowest first.
SRC_ORDER = ["core", "base", "platform", "song", "game", "home", "challenge", "event", "app"]
# What the code of each top folder may include, besides itself.
MAY_INCLUDE = {"engine": set(), "src": {"engine"}}
SOURCES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(include):
    """The top folder, and for src the folder in it, that an include names: ("src", "core")."""
    first = include.split("/")[0]
    if first in SRC_ORDER:
        return "src", first
    if first == "src":
        return folder_of(include.split("/", 1)[1])
    return first, None


def faults_of(path, root):
    relative = path.relative_to(root)
    top = relative.parts[0]
    own = relative.parts[1] if top == "src" and len(relative.parts) > 2 else None
    for include in INCLUDE.findall(path.read_text(errors="replace")):
        their_top, theirs = folder_of(include)
        if their_top != top and their_top not in MAY_INCLUDE[top]:
            if (root / include).exists() or theirs:
                yield f"{relative} includes {include}: {top} may not depend on {their_top}"
        elif (
            path.suffix == ".h"
            and own in SRC_ORDER
            and theirs in SRC_ORDER
            and SRC_ORDER.index(theirs) > SRC_ORDER.index(own)
        ):
            yield f"{relative} includes {include}: a header of {own} may not include one of {theirs}"


def faults(root):
    for top in MAY_INCLUDE:
        for path in sorted((root / top).rglob("*")):
            if path.suffix in SOURCES:
                yield from faults_of(path, root)


def main(arguments):
    root = Path(arguments[0] if arguments else ".").resolve()
    found = list(faults(root))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
