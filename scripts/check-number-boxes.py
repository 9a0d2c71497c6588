#!/usr/bin/env python3
"""A box whose text the program reads as a number past the number box's check.

Every box in which a person edits a number the program keeps is a `NumberBox`
(src/widgets/NumberBox.h): one check judges what enters it, and it holds its range, its display
rule and the exact value behind a text the program wrote; a window reads it through that check
(`Value`, `Number`, `TextNumber`). The compiler holds most of the rule: a number box's `text()` is
its own, so a window cannot read it at all (tests/planted shows it); what is left to this check is
a plain line edit read as a number, and the text a number box shows (`ShownText`, for showing and
comparing) read as one. A box whose text is read as a number by anything that reads one (the
program's number readers `LeadingNumber`, `TextToNumber`, `ReadNumberText`, `NumberAtStart`,
`WholeNumberText`; Qt's `toDouble`, `toFloat`, `toInt` and their kin, of the string, of a locale
(`QLocale().toDouble(box->text())`) or of a variant; the standard library's `stod`, `strtod`,
`atof` and their kin), whether the text is the call's argument or what the call is made on
(`box->text().trimmed().toInt()`), is either a `QLineEdit` left plain or a number box read past its
check (which reads "3,074.16" as 3.07416, where the box takes no number). The check reads each
source under src/ as text: a name declared there, or as a member in a header, as a `QLineEdit`, a
`NumberBox` or a class derived from it (pointer, reference or object), or a function a header
declares to return one (`FrequencyBox()`, `Editor()`), read so in that source, is named with its
line; so is a string that holds such a box's text (declared from it, assigned it later, or a copy
of another such string, in any of the ways a string is declared) and is then read so. A name is
followed through the whole source, not one function: a string of the same name elsewhere in the
source counts too, so that no copy escapes (rename the other one). The text a box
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
# Whatever reads a text as a number: the program's number readers, Qt's conversions (of a string, a
# locale, a variant: "QLocale().toDouble(t)", "t.trimmed().toInt()") and the standard library's.
NUMBER_READ = re.compile(r"\b(?:LeadingNumber|TextToNumber|ReadNumberText|NumberAtStart|WholeNumberText"
                         r"|to(?:Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)"
                         r"|sto(?:d|f|ld|i|l|ll|ul|ull)|strto(?:d|f|ld|l|ll|ul|ull)|ato(?:f|i|l|ll)|sscanf)\s*\(")
# A string that holds a box's text: declared from it (any of the ways a string is declared), or
# assigned or appended it later; copies of such a string hold it too.
STRING = r"\b(?:QString|QStringView|QByteArray|std::string|auto)\s*(?:&&?\s*)?(\w+)\s*"
STRING_NAMED = re.compile(STRING + r"[=({;,]")
STRING_DECLARED = re.compile(STRING + r"(?:=(?!=)|\(|\{)")
ASSIGNED = re.compile(r"(?<![\w.>:])(\w+)\s*\+?=(?!=)")
BOX_TEXT_ANYWHERE = re.compile(BOX_TEXT)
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


def closing(text, at):
    """The index just past the bracket that closes the one opened at text[at - 1]."""
    depth = 1
    while at < len(text) and depth:
        depth += {"(": 1, "[": 1, "{": 1, ")": -1, "]": -1, "}": -1}.get(text[at], 0)
        at += 1
    return at


def statement_end(text, at):
    """The index of the semicolon that ends the statement going on at `at` (brackets kept whole)."""
    depth = 0
    while at < len(text):
        c = text[at]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return at
            depth -= 1
        elif c == ";" and depth == 0:
            return at
        at += 1
    return at


def receiver(text, at):
    """The expression a member call at `at` (its "." or "->") is called on: names, calls, elements,
    members, from the right back to where the chain begins."""
    end = at
    while at > 0:
        while at > 0 and text[at - 1].isspace():
            at -= 1
        if at > 0 and text[at - 1] in ")]":
            depth = 0
            while at > 0:
                at -= 1
                depth += {")": 1, "]": 1, "(": -1, "[": -1}.get(text[at], 0)
                if depth == 0:
                    break
            continue
        name = at
        while name > 0 and (text[name - 1].isalnum() or text[name - 1] == "_"):
            name -= 1
        if name == at:
            break
        at = name
        before = at
        while before > 0 and text[before - 1].isspace():
            before -= 1
        if text[before - 2:before] in ("->", "::") or text[before - 1:before] == ".":
            at = before - (1 if text[before - 1] == "." else 2)
            continue
        break
    return text[at:end]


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

        # The boxes whose text a piece of code holds: read there, or through a string that holds it.
        readable = plain | boxed | {CAST_NAME}

        def boxes_in(code, holders):
            found = [m.group(1) for m in BOX_TEXT_ANYWHERE.finditer(code) if m.group(1) in readable]
            found += [box for string, box in holders.items() if re.search(r"\b" + string + r"\b", code)]
            return found

        strings = {m.group(1) for m in STRING_NAMED.finditer(text)}
        holders = {}
        while True:
            before = len(holders)
            for pattern in (STRING_DECLARED, ASSIGNED):
                for m in pattern.finditer(text):
                    string = m.group(1)
                    if string in holders or string not in strings:
                        continue
                    held = boxes_in(text[m.end():statement_end(text, m.end())], holders)
                    if held:
                        holders[string] = held[0]
            if len(holders) == before:
                break
        named = set()
        for m in NUMBER_READ.finditer(text):
            # What is read: the call's argument, and for a member call what it is called on.
            code = text[m.end():closing(text, m.end())]
            before = text[:m.start()].rstrip()
            if before.endswith((".", "->")):
                code += " " + receiver(text, len(before) - (1 if before.endswith(".") else 2))
            for box in boxes_in(code, holders)[:1]:
                line = text.count("\n", 0, m.start()) + 1
                if (line, box) not in named:
                    named.add((line, box))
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
