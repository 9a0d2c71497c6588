#!/usr/bin/env python3
"""Names that two sources of one folder would make clash once a unity build compiles them together.

Every target compiles its sources in batches of eight, one after another in one translation unit,
and which files meet changes whenever a file is added. Two kinds of name then stop the build, or
worse, pass today and stop the next engineer's:

- a file-local name (at namespace scope in an unnamed namespace, or `static` at file scope, of a
  .cpp: a constant, a function, a type, an enumerator of an unnamed enumeration) declared in two
  sources of one folder: "redefinition", or for functions an overload that a call may reach;
- a file-local name of one source of a folder that a namespace also declares, when a source of
  the same folder pulls that namespace in with a using-directive (`using namespace X;`, inside a
  function as the house has it): in that function the name is "ambiguous" as soon as the two
  sources share a batch, the using one second.

Two names in two named namespaces that a using-directive each pulls in clash only where both are
pulled into one function, which every build reports; a name inside a class or a function never
meets another source's. The check reads the sources as text laid out by clang-format (braces
counted outside strings, characters and comments), which is what the house keeps; macros in
capitals (TEST_F, Q_OBJECT) are no names, nor is GoogleTest's `PrintTo`, one overload per row type. It names each clash with its files and lines and
fails.

Usage: scripts/check-unity-names.py [repository-root]   (default: the folder above this script)
The folders looked at are those under src/ and tests/ that hold .cpp files; a benchmark of bench/
is a program of its own, one source each.
"""
import os
import re
import sys
from collections import defaultdict

IDENT = re.compile(r"[A-Za-z_]\w*")
MACRO = re.compile(r"[A-Z0-9_]+$")
KEYWORDS = {
    "const", "constexpr", "inline", "static", "extern", "template", "typename", "unsigned", "signed", "long",
    "short", "int", "char", "bool", "float", "double", "void", "auto", "struct", "class", "enum", "union", "using",
    "namespace", "operator", "noexcept", "override", "final", "virtual", "explicit", "friend", "mutable",
    "volatile", "thread_local", "consteval", "constinit", "decltype", "return",
}


def code_lines(text):
    """The lines of a source with comments, strings and characters blanked, and directives dropped."""
    out = []
    in_block = False
    for raw in text.split("\n"):
        line = []
        i = 0
        n = len(raw)
        if not in_block and raw.lstrip().startswith("#"):
            out.append("")
            continue
        while i < n:
            if in_block:
                end = raw.find("*/", i)
                if end < 0:
                    i = n
                    break
                in_block = False
                i = end + 2
                continue
            c = raw[i]
            if raw.startswith("//", i):
                break
            if raw.startswith("/*", i):
                in_block = True
                i += 2
                continue
            if c == 'R' and raw.startswith('R"', i):
                # A raw string on one line: up to its closing delimiter.
                m = re.match(r'R"([^(]*)\(', raw[i:])
                if m:
                    close = ")" + m.group(1) + '"'
                    end = raw.find(close, i + m.end())
                    i = n if end < 0 else end + len(close)
                    line.append('""')
                    continue
            if c in "\"'":
                j = i + 1
                while j < n and raw[j] != c:
                    j += 2 if raw[j] == "\\" else 1
                line.append(c + c)
                i = j + 1
                continue
            line.append(c)
            i += 1
        out.append("".join(line))
    return out


def declared_name(statement):
    """The name a declaration at namespace scope introduces; None when it is none of ours."""
    s = " ".join(statement.split())
    s = re.sub(r"^template\s*<.*?>\s*", "", s)
    if not s or s.startswith(("using namespace", "static_assert", "friend ", "extern \"")):
        return None
    m = re.match(r"(?:typedef\s.*?\b(\w+)\s*$)|(?:using\s+(\w+)\s*=)", s)
    if m:
        return m.group(1) or m.group(2)
    if s.startswith("using "):
        return None
    m = re.match(r"(?:\w+\s+)*?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[.*?\]\]\s*)?(\w+)", s)
    if m and not re.match(r"(?:\w+\s+)*?enum\s*(?::|$)", s):
        return m.group(1)
    if re.match(r"(?:\w+\s+)*?enum\b", s):
        return None
    # A function, or a variable: the name before its parameters or its initialiser.
    cut = len(s)
    for mark in ("(", "=", "[", "{"):
        at = s.find(mark)
        if at >= 0:
            cut = min(cut, at)
    head = s[:cut].rstrip()
    if "operator" in head.split():
        return None
    # GoogleTest looks a row's printer up by this name beside the row's own type: one overload per
    # type, never two for one.
    if re.search(r"\bPrintTo$", head):
        return None
    names = IDENT.findall(head)
    if not names:
        return None
    name = names[-1]
    if name in KEYWORDS or MACRO.match(name):
        return None
    return name


def enumerators(items):
    """The enumerators of an enumeration's body, given as its items and the line each starts on."""
    names = []
    for text, line in items:
        m = IDENT.match(text.strip())
        if m and not MACRO.match(m.group(0)):
            names.append((m.group(0), line))
    return names


class Scanner:
    """Walks one source and collects what it declares where."""

    def __init__(self, path, lines):
        self.path = path
        self.lines = lines
        self.file_local = []  # (name, line)
        self.in_namespace = []  # (namespace, name, line)
        self.directives = []  # (namespace, line)

    def scan(self, is_source):
        stack = []  # scope kinds: ("anon",), ("ns", name), ("enum", scoped, record), ("other",)
        statement = ""
        start = 0
        enum_body = None

        def level():
            """'local' in an unnamed namespace of a source, ('ns', X) in namespace X, else None."""
            if not stack:
                return "global"
            if all(k[0] == "anon" for k in stack):
                return "local"
            if stack[-1][0] == "ns":
                return ("ns", stack[-1][1])
            return None

        def record(name, line, where):
            if not name:
                return
            if where == "local" or (where == "global" and is_source and statement_is_static()):
                self.file_local.append((name, line))
            elif isinstance(where, tuple):
                self.in_namespace.append((where[1], name, line))

        def statement_is_static():
            return re.match(r"\s*(?:inline\s+)?static\s", statement) is not None

        for number, line in enumerate(self.lines, 1):
            for m in re.finditer(r"\busing\s+namespace\s+([\w:]+)\s*;", line):
                self.directives.append((m.group(1).split("::")[-1], number))
            i = 0
            while i < len(line):
                c = line[i]
                if c == "{":
                    where = level()
                    s = " ".join(statement.split())
                    if where is not None and re.match(r"^(?:inline\s+)?namespace\s*$", s):
                        stack.append(("anon",))
                    elif where is not None and re.match(r"^(?:inline\s+)?namespace\s+[\w:]+$", s):
                        stack.append(("ns", s.split()[-1].split("::")[-1]))
                    elif where is not None and re.match(r"^(?:[\w:<>,\s]*\s)?enum\b", s):
                        scoped = re.search(r"\benum\s+(?:class|struct)\b", s) is not None
                        record(declared_name(s) if re.search(r"\benum\s+(?:class\s+|struct\s+)?\w+", s) else None,
                               start, where)
                        stack.append(("enum", scoped, where))
                        enum_body = [["", number]]
                    else:
                        if where is not None and s:
                            record(declared_name(s), start, where)
                        stack.append(("other",))
                    statement = ""
                elif c == "}":
                    if stack:
                        kind = stack.pop()
                        if kind[0] == "enum" and enum_body is not None:
                            if not kind[1]:
                                for name, line_of in enumerators(enum_body):
                                    record(name, line_of, kind[2])
                            enum_body = None
                    statement = ""
                elif c == ";":
                    where = level()
                    if where is not None:
                        record(declared_name(statement), start, where)
                    statement = ""
                else:
                    if stack and stack[-1][0] == "enum" and enum_body is not None:
                        if c == ",":
                            enum_body.append(["", number])
                        elif not enum_body[-1][0].strip():
                            enum_body[-1] = [c, number]
                        else:
                            enum_body[-1][0] += c
                    elif not statement.strip():
                        if not c.isspace():
                            start = number
                            statement = c
                    else:
                        statement += c
                i += 1
            if statement.strip():
                statement += " "
            if enum_body is not None:
                enum_body[-1][0] += " "
        return self


def sources_under(root, top):
    folder_root = os.path.join(root, top)
    for folder, dirs, files in os.walk(folder_root):
        dirs.sort()
        yield folder, sorted(f for f in files if f.endswith((".cpp", ".h")))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    scanned = {}
    by_folder = defaultdict(list)
    for top in ("src", "tests"):
        if not os.path.isdir(os.path.join(root, top)):
            continue
        for folder, files in sources_under(root, top):
            for name in files:
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = code_lines(f.read())
                rel = os.path.relpath(path, root)
                scanned[rel] = Scanner(rel, lines).scan(name.endswith(".cpp"))
                if name.endswith(".cpp"):
                    by_folder[os.path.relpath(folder, root)].append(rel)

    # What each namespace declares, wherever it is written.
    namespace_names = defaultdict(dict)
    for rel, s in scanned.items():
        for ns, name, line in s.in_namespace:
            namespace_names[ns].setdefault(name, f"{rel}:{line}")

    clashes = []
    for folder in sorted(by_folder):
        files = by_folder[folder]
        local = defaultdict(list)
        for rel in files:
            seen = set()
            for name, line in scanned[rel].file_local:
                if name not in seen:  # an overload set or a declaration and its definition: one file
                    seen.add(name)
                    local[name].append(f"{rel}:{line}")
        for name in sorted(local):
            if len(local[name]) > 1:
                clashes.append(f"{folder}: the file-local name {name} is declared in " + " and in ".join(local[name]))
        for rel in files:
            for ns, line in scanned[rel].directives:
                for name, where in sorted(namespace_names.get(ns, {}).items()):
                    for place in local.get(name, []):
                        clashes.append(f"{folder}: {name} of namespace {ns} ({where}), which {rel}:{line} pulls in, "
                                       f"is also file-local in {place}")

    if clashes:
        print("Names that clash when the sources of one folder are compiled together:")
        for c in clashes:
            print("  " + c)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
