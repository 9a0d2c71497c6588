#!/usr/bin/env python3
"""Holds the store's README (src/graphs/bode/store/README.md) to its word on the Bode store's public
members: each has a caller in src/, or is named in the paragraph that lists the members kept without one ("A Bode store's public members
...", up to the next blank line); and every member that paragraph names is one.

The members are the public ones (signals included) of BodeCurveStore and of the graph's BodeView
(src/graphs/bode/store/). A caller is a call or a member pointer in a source of src/: `x.Name(`,
`x->Name(`, `&Class::Name`, or a bare `Name(` in the store's own folder, outside the member's own
declaration and definition. The polar graph's store shares many names with the Bode store's; its
folder (src/graphs/polar) and calls on a receiver named for it (`polar.`, `VerticalPolar.`,
`pgrpVerticale().`) are not the Bode store's callers. It names each offender and fails.

Usage: scripts/check-bode-members.py [repository-root]   (default: the folder above this script)
"""
import os
import re
import sys

CLASSES = [
    ("BodeCurveStore", "src/graphs/bode/store/BodeCurveStore.h"),
    ("BodeView", "src/graphs/bode/store/BodeView.h"),
]
STORE_FOLDER = "src/graphs/bode/store/"
POLAR_FOLDER = "src/graphs/polar/"
POLAR_RECEIVER = re.compile(r"(?:olar\w*|pgrpVerticale\(\))\s*(?:\.|->)\s*$")
PARAGRAPH_START = "A Bode store's public members"
LIST = "src/graphs/bode/store/README.md"


def without_comments(line):
    """The line without its strings and its comment."""
    return re.sub(r"//.*", "", re.sub(r'"(?:\\.|[^"\\])*"', '""', line))


def public_members(cls, header):
    """Names of the class's public member functions and signals, with the line each is declared on."""
    lines = header.split("\n")
    start = next(i for i, l in enumerate(lines) if re.match(rf"class {cls}\b", l))
    members = {}
    public = False
    depth = 0
    for number in range(start, len(lines)):
        line = without_comments(lines[number])
        if depth == 1:
            access = re.match(r"\s*(public|signals|protected|private)\s*:", line)
            if access:
                public = access.group(1) in ("public", "signals")
                continue
            if public:
                m = re.match(r"\s+(?:[\w:<>,&*~\s]+?\s+)?[&*]?(\w+)\s*\(", line)
                if m and m.group(1) not in (cls, "explicit", "operator") and "operator" not in line:
                    members.setdefault(m.group(1), number + 1)
        depth += line.count("{") - line.count("}")
        if depth == 0 and number > start and "}" in line:
            break
    return members


def sources(root):
    """Every source of src/ but the polar graph's, as its path, whether it is the store's own, and its lines."""
    found = []
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs.sort()
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/") + "/"
        if rel_folder.startswith(POLAR_FOLDER):
            continue
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as text:
                    lines = [without_comments(line) for line in text]
                found.append((rel_folder + f, rel_folder.startswith(STORE_FOLDER), lines))
    return found


def callers(files, name, cls):
    """Where a member is called from, outside its own declaration and definition."""
    call = re.compile(rf"(?:\.|->)\s*{name}\s*\(|&\w+::{name}\b")
    bare = re.compile(rf"(?<![\w.>:~]){name}\s*\(")
    found = []
    for rel, own_folder, lines in files:
        for number, line in enumerate(lines, 1):
            if name not in line or re.match(rf"^\S.*\b{cls}::{name}\s*\(", line):
                continue  # no mention, or its definition
            hits = [m for m in call.finditer(line) if not POLAR_RECEIVER.search(line[: m.start() + 1])]
            if not hits and own_folder:
                # A declaration in the class's own header is no call: one whose name follows its type.
                for m in bare.finditer(line):
                    before = line[: m.start()]
                    if re.match(r"^\s*\w[\w:<>,&*\s]*\s[&*]?$", before) and not re.search(r"\breturn\b|[=(,]", before):
                        continue
                    hits.append(m)
            if hits:
                found.append(f"{rel}:{number}")
    return found


def listed_names(hacking):
    paragraph = []
    taking = False
    for line in hacking.split("\n"):
        if line.startswith(PARAGRAPH_START):
            taking = True
        if taking:
            if not line.strip():
                break
            paragraph.append(line)
    if not paragraph:
        return None
    return set(re.findall(r"`(\w+)`", " ".join(paragraph)))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(root, LIST), encoding="utf-8") as f:
        listed = listed_names(f.read())
    if listed is None:
        print(f'{LIST} has no paragraph beginning "{PARAGRAPH_START}"')
        return 1
    faults = []
    files = sources(root)
    members = {}
    for cls, header in CLASSES:
        with open(os.path.join(root, header), encoding="utf-8") as f:
            for name, line in public_members(cls, f.read()).items():
                members[name] = (cls, f"{header}:{line}")
    for name, (cls, where) in sorted(members.items()):
        if name not in listed and not callers(files, name, cls):
            faults.append(f"{cls}::{name} ({where}) has no caller in src/ and {LIST} does not list it")
    for name in sorted(listed - set(members)):
        if name[:1].isupper() and name not in ("BodeView",):
            faults.append(f"{LIST} lists {name}, which is no public member of the Bode store or its view")
    if faults:
        print(f"The Bode store's members as {LIST} tells them:")
        for fault in faults:
            print("  " + fault)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
