#!/usr/bin/env python3
"""A box whose text the program reads as a number past the number box's check.

Every box in which a person edits a number the program keeps is a `NumberBox`
(src/widgets/NumberBox.h): one check judges what enters it, and it holds its range, its display
rule and the exact value behind a text the program wrote; a window reads it through that check
(`Value`, `Number`, `TextNumber`). The compiler holds most of the rule: a number box's `text()` is
its own, so a window cannot read it at all (tests/planted shows it); what is left to this check is
a plain line edit read as a number, and the text a number box shows (`ShownText`, for showing and
comparing) read as one. A box whose text is read through one of the program's number
readers (`LeadingNumber`, `TextToNumber`, `ReadNumberText`, `NumberAtStart`, `WholeNumberText`) or
Qt's `toDouble`, `toFloat` and `toInt` is either a `QLineEdit` left plain or a number box read
past its check (which reads "3,074.16" as 3.07416, where the box takes no number). The check reads
each source under src/ as text: a name declared there, or as a member in a header, as a
`QLineEdit`, a `NumberBox` or a class derived from it (pointer, reference or object), or a function
a header declares to return one (`FrequencyBox()`), read so in that source, is named with its
line; so is a string the source takes from such a box's text and then reads so. The text a box
displays (`displayText()`) and the line edit's own text called by its qualified name
(`box->QLineEdit::text()`) count as its text. A box taken as a plain line edit by a cast
(`static_cast<QLineEdit*>(box)`, `qobject_cast`, a C cast) and read as a number is named as a plain
line edit; and any text read by the property's name (`property("text")`), which passes by every
type that guards a text, is named wherever it is read.

Usage: scripts/check-number-boxes.py [repository-root]   (default: the folder above this script)
"""
import os
import re
import sys

DECLARED = r"(?:const\s+)?{kind}\s*(?:\*\s*(?:const\s+)?|&\s*|\s+)(\w+)\s*(?:[;,)=({{]|\[)"
DERIVED = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+NumberBox\b")
# The box whose text is read: the name just before `.text()` or `->text()` (or `displayText()`,
# `ShownText()`, or the line edit's own `QLineEdit::text()` called by its qualified name), after
# the members and calls that reach it, an element of an array of boxes or the box a function
# returns (with its arguments) included.
BOX_TEXT = (r"(?:\w+(?:\(\))?\s*(?:\.|->)\s*)*(\w+)(?:\[[^\]]*\]|\.at\([^()]*\)|\([^()]*\))?\s*(?:\.|->)"
            r"(?:QLineEdit::)?(?:text|displayText|ShownText)\(\)")
READERS = r"\b(?:LeadingNumber|TextToNumber|ReadNumberText|NumberAtStart|WholeNumberText)\("
READ = re.compile(READERS + r"\s*\*?\s*" + BOX_TEXT)
CONVERTED = re.compile(BOX_TEXT + r"\s*\.\s*to(?:Double|Float|Int)\(")
# A string taken from a box's text, and a reader's argument (to its closing parenthesis, one level
# of parentheses inside).
TAKEN = re.compile(r"\bQString\s*&?\s*(\w+)\s*=\s*" + BOX_TEXT + r"\s*;")
BOX_TEXT_ANYWHERE = re.compile(BOX_TEXT)
READ_ARGUMENT = re.compile(READERS + r"((?:[^()]|\([^()]*\))*)\)")
# A box taken as a plain line edit by a cast (a C++ cast with its argument, one level of parentheses
# inside, or a C cast of a name or a parenthesised expression, in parentheses of its own or not): read
# as the plain line edit it is cast to.
UP_CAST = re.compile(r"\b(?:static|dynamic|reinterpret|const|qobject)_cast\s*<\s*(?:const\s+)?QLineEdit\s*[*&]\s*>\s*"
                     r"\((?:[^()]|\([^()]*\))*\)"
                     r"|\(\s*\(\s*(?:const\s+)?QLineEdit\s*[*&]\s*\)\s*(?:\w+|\((?:[^()]|\([^()]*\))*\))\s*\)"
                     r"|\(\s*(?:const\s+)?QLineEdit\s*[*&]\s*\)\s*(?:\w+|\((?:[^()]|\([^()]*\))*\))")
CAST_NAME = "lineEditCast"
PROPERTY_TEXT = re.compile(r"\bproperty\s*\(\s*\"text\"\s*\)")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def declared(kinds, text):
    names = set()
    for kind in kinds:
        names.update(re.findall(DECLARED.format(kind=r"\b" + kind), text))
    return names


def main() -> int:
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    src = os.path.join(root, "src")
    sources = []
    headers = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".h"):
                headers.append(path)
            elif name.endswith(".cpp"):
                sources.append(path)
    boxes = {"NumberBox"}
    for path in headers:
        boxes.update(DERIVED.findall(read(path)))
    members = {"QLineEdit": set(), "number box": set()}
    for path in headers:
        text = read(path)
        members["QLineEdit"].update(declared(["QLineEdit"], text))
        members["number box"].update(declared(sorted(boxes), text))
    offenders = []
    for path in sorted(sources):
        text = read(path)
        where = os.path.relpath(path, root)
        for m in PROPERTY_TEXT.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            offenders.append(f"{where}:{line}: a text read by the property's name, past the type that guards it")
        # Each cast to a plain line edit becomes a name of one, its lines kept.
        text = UP_CAST.sub(lambda m: CAST_NAME + "\n" * m.group(0).count("\n"), text)
        boxed = declared(sorted(boxes), text) | members["number box"]
        plain = (declared(["QLineEdit"], text) | members["QLineEdit"] | {CAST_NAME}) - declared(sorted(boxes), text)

        def name(box, at):
            line = text.count("\n", 0, at) + 1
            if box == CAST_NAME:
                offenders.append(f"{where}:{line}: a box cast to a plain line edit is read as a number")
                return
            what = "a number box read past its check" if box in boxed else "a plain line edit read as a number"
            offenders.append(f"{where}:{line}: {box} is {what}")

        for pattern in (READ, CONVERTED):
            for m in pattern.finditer(text):
                if m.group(1) in plain or m.group(1) in boxed:
                    name(m.group(1), m.start())
        taken = {m.group(1): m.group(2) for m in TAKEN.finditer(text) if m.group(2) in plain | boxed}
        for m in READ_ARGUMENT.finditer(text):
            for string, box in taken.items():
                if re.search(r"\b" + string + r"\b", m.group(1)) and not BOX_TEXT_ANYWHERE.search(m.group(1)):
                    name(box, m.start())
        # A string taken from a box's text and then converted by Qt ("t.toDouble()").
        for string, box in taken.items():
            for m in re.finditer(r"\b" + string + r"\s*\.\s*to(?:Double|Float|Int)\(", text):
                name(box, m.start())
    for offender in sorted(offenders):
        print(offender)
    if offenders:
        print(f"{len(offenders)} box(es) read as a number past the number box's check: make each a NumberBox "
              "and read it with Value(), Number() or TextNumber()")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
