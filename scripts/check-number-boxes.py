#!/usr/bin/env python3
"""A plain line edit whose text the program reads as a number.

Every box in which a person edits a number the program keeps is a `NumberBox`
(src/widgets/NumberBox.h): one check judges what enters it, and it holds its range, its display
rule and the exact value behind a text the program wrote. A `QLineEdit` whose text is read through
one of the program's number readers (`LeadingNumber`, `TextToNumber`, `ReadNumberText`,
`NumberAtStart`, `WholeNumberText`) or Qt's `toDouble`, `toFloat` and `toInt` is such a box left
plain. The check reads each source under src/ as text: a name declared there, or as a member in a
header, as a `QLineEdit` pointer, reference or object, and read so in that source, is named with
its line. A name the same source also declares as a `NumberBox` is the number box's.

Usage: scripts/check-number-boxes.py [repository-root]   (default: the folder above this script)
"""
import os
import re
import sys

DECLARED = r"(?:const\s+)?{kind}\s*(?:\*\s*(?:const\s+)?|&\s*|\s+)(\w+)\s*(?:[;,)=({{]|\[)"
LINE_EDIT = re.compile(DECLARED.format(kind=r"\bQLineEdit"))
NUMBER_BOX = re.compile(DECLARED.format(kind=r"\bNumberBox"))
# The box whose text is read: the name just before `.text()` or `->text()`, an element of an array
# of boxes included.
BOX_TEXT = r"(\w+)(?:\[[^\]]*\]|\.at\([^()]*\))?\s*(?:\.|->)text\(\)"
READ = re.compile(r"\b(?:LeadingNumber|TextToNumber|ReadNumberText|NumberAtStart|WholeNumberText)\(\s*\*?\s*" + BOX_TEXT)
CONVERTED = re.compile(BOX_TEXT + r"\s*\.\s*to(?:Double|Float|Int)\(")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def main() -> int:
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    src = os.path.join(root, "src")
    sources = []
    members = set()
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".h"):
                members.update(LINE_EDIT.findall(read(path)))
            elif name.endswith(".cpp"):
                sources.append(path)
    offenders = []
    for path in sorted(sources):
        text = read(path)
        plain = (set(LINE_EDIT.findall(text)) | members) - set(NUMBER_BOX.findall(text))
        for pattern in (READ, CONVERTED):
            for m in pattern.finditer(text):
                if m.group(1) in plain:
                    line = text.count("\n", 0, m.start()) + 1
                    offenders.append(f"{os.path.relpath(path, root)}:{line}: {m.group(1)} is a plain line edit read as a number")
    for offender in sorted(offenders):
        print(offender)
    if offenders:
        print(f"{len(offenders)} plain line edit(s) read as a number: make each a NumberBox")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
