#!/usr/bin/env python3
"""Two sources that include each other's headers.

A source `a.cpp` that includes `b.h` while `b.cpp` includes `a.h` makes the two one piece in two
files: neither can change, be tested or be moved alone, and what each owns is in doubt. One side
gives up its include (a third small file takes what both need, or the calling side declares an
interface the other implements). The layers already refuse an include that runs upwards, so such a
pair can only sit inside one layer; the check therefore looks at every source under src/, pairing
each `.cpp` with the header of the same name beside it, and names each pair with the includes that
make it.

Usage: scripts/check-include-pairs.py [repository-root]   (default: the folder above this script)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main() -> int:
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    src = os.path.join(root, "src")
    # Each source by the header name it owns ("widgets/NumberBox.h"), with the headers it includes
    # and the line of each.
    includes = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith(".cpp"):
                continue
            path = os.path.join(folder, name)
            own = os.path.relpath(path, src)[: -len(".cpp")] + ".h"
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            lines = {}
            for m in INCLUDE.finditer(text):
                lines.setdefault(m.group(1), text.count("\n", 0, m.start()) + 1)
            includes[own] = lines
    pairs = []
    for own, lines in sorted(includes.items()):
        for header, line in sorted(lines.items()):
            if header == own or header not in includes or own >= header:
                continue
            back = includes[header].get(own)
            if back is not None:
                a = "src/" + own[:-2] + ".cpp"
                b = "src/" + header[:-2] + ".cpp"
                pairs.append(f"{a}:{line} includes {header} and {b}:{back} includes {own}")
    for pair in pairs:
        print(pair)
    if pairs:
        print(f"{len(pairs)} pair(s) of sources include each other's headers: give what both need one owner")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
