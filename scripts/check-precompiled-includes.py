#!/usr/bin/env python3
"""Names every source or header that uses a name of the precompiled headers without the header.

The file-by-file build proves that each source includes what it needs, except for the standard,
Qt and GoogleTest headers that cmake/PrecompiledHeaders.cmake precompiles: over them every source
sees those names whether it includes them or not, and headers are never compiled alone. This check
closes that hole with one run of the preprocessor: for each *.cpp and *.h under src/, tests/ and
bench/ it follows the includes, ours as they stand and the system's as the preprocessor takes them,
and names each use of a precompiled header's names that no followed include brings. A class
declared ahead in the file or in one of our headers it includes (`class QTimer;`) counts as
brought, and so, in a header that names it only by pointer or reference, does one that a system
header declares ahead.

Usage: check-precompiled-includes.py <repository root> [<folder or file>...]
(by default src, tests and bench of the root). Exit 1 names every offender, 0 when there is none.
"""
import functools
import os
import re
import subprocess
import sys

# What each precompiled header brings that a source may use by name. A header of the lists
# in cmake/PrecompiledHeaders.cmake that is missing here stops the check, so the two keep step.
STANDARD_NAMES = {
    "algorithm": r"std::(?:ranges::)?(?:sort|stable_sort|find|find_if|find_if_not|any_of|all_of|none_of|count|count_if"
    r"|min|max|minmax|clamp|min_element|max_element|copy|copy_if|copy_n|fill|fill_n|transform|remove|remove_if"
    r"|reverse|unique|lower_bound|upper_bound|equal_range|binary_search|equal|mismatch|replace|replace_if"
    r"|for_each|search|rotate|partition|nth_element|lexicographical_compare|is_sorted|adjacent_find|generate)\b",
    "array": r"std::array\b|std::to_array\b",
    "cmath": r"std::(?:abs|sqrt|pow|exp|exp2|expm1|log|log2|log10|log1p|logb|ilogb|sin|cos|tan|asin|acos|atan|atan2"
    r"|sinh|cosh|tanh|asinh|acosh|atanh|hypot|floor|ceil|round|lround|llround|trunc|nearbyint|rint|lrint|llrint"
    r"|fmod|remainder|remquo|fabs|fmin|fmax|fdim|fma|copysign|isfinite|isnan|isinf|isnormal|signbit|fpclassify"
    r"|isgreater|isgreaterequal|isless|islessequal|islessgreater|isunordered|frexp|ldexp|scalbn|scalbln|modf|cbrt"
    r"|nextafter|nexttoward|erf|erfc|tgamma|lgamma|lerp|nan)\b|\bM_(?:PI|E|SQRT2|LN2|LN10|LOG2E|LOG10E)\w*\b"
    r"|\bHUGE_VALF?\b|\bNAN\b|\bINFINITY\b",
    "cstdint": r"\bstd::u?int(?:8|16|32|64|max|ptr)_t\b|(?<![\w:])u?int(?:8|16|32|64)_t\b",
    "functional": r"std::(?:function|bind|ref|cref|invoke|not_fn|hash|reference_wrapper|placeholders)\b",
    "limits": r"std::numeric_limits\b",
    "map": r"std::(?:multi)?map\b",
    "memory": r"std::(?:unique_ptr|shared_ptr|weak_ptr|make_unique|make_shared|enable_shared_from_this"
    r"|addressof|allocator)\b",
    "optional": r"std::(?:optional|nullopt|make_optional|bad_optional_access)\b",
    "stdexcept": r"std::(?:runtime_error|logic_error|out_of_range|invalid_argument|length_error|range_error"
    r"|overflow_error|underflow_error|domain_error)\b",
    "string": r"std::(?:string|wstring|u16string|u32string|basic_string|to_string|stoi|stol|stod|getline)\b",
    "utility": r"std::(?:pair|make_pair|swap|exchange|as_const|in_place|index_sequence|make_index_sequence"
    r"|integer_sequence|cmp_less|cmp_greater|to_underlying|declval)\b",
    "vector": r"std::vector\b",
}
# Names of the tables that another standard header brings as well: a file that includes that one
# has them (the standard library's <cstdlib> declares std::abs of every arithmetic type).
ALSO_BROUGHT_BY = {"std::abs": "cstdlib"}
TEST_NAMES = {
    "gtest/gtest.h": r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P|GTEST_SKIP|SCOPED_TRACE|ADD_FAILURE|FAIL)\s*\("
    r"|\b(?:EXPECT|ASSERT)_[A-Z_]+\s*\(|\btesting::",
    "QTest": r"\bQTest::",
}


def cmake_list(text, name):
    m = re.search(r"set\(" + name + r"\s+(.*?)\)", text, re.S)
    return re.findall(r"<([^>]+)>", m.group(1)) if m else []


def precompiled_headers(root):
    text = open(os.path.join(root, "cmake", "PrecompiledHeaders.cmake"), encoding="utf-8").read()
    return [h for name in ("TARVO_PCH_CORE", "TARVO_PCH_WIDGETS", "TARVO_PCH_TESTS") for h in cmake_list(text, name)]


def names_of(header):
    if header in STANDARD_NAMES:
        return STANDARD_NAMES[header]
    if header in TEST_NAMES:
        return TEST_NAMES[header]
    if re.fullmatch(r"Q[A-Za-z]+", header):
        return r"(?<![\w:])" + header + r"\b"
    return None


def compiler_flags():
    qt = subprocess.run(["pkg-config", "--cflags", "Qt6Widgets", "Qt6Test", "Qt6PrintSupport"],
                        capture_output=True, text=True).stdout.split()
    return ["c++", "-std=c++20", "-fPIC", "-xc++"] + qt


def system_include_dirs():
    dirs = [f[2:] for f in compiler_flags() if f.startswith("-I")]
    probe = subprocess.run(compiler_flags() + ["-E", "-v", "-"], input="", capture_output=True, text=True)
    inside = False
    for line in probe.stderr.splitlines():
        if line.startswith("#include <...> search starts here"):
            inside = True
        elif line.startswith("End of search list"):
            inside = False
        elif inside:
            dirs.append(line.strip())
    return dirs


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
LINE_MARKER = re.compile(r'^# \d+ "([^"]+)"')


class Includes:
    """Which files each file includes: ours read as they stand, the system's as the preprocessor
    takes them (only the branches its conditions take), from one run over every system header
    that our files name."""

    def __init__(self, root, system_dirs):
        self.root = root
        self.project_dirs = [os.path.join(root, "src"), os.path.join(root, "tests"), os.path.join(root, "bench"), root]
        self.system_dirs = system_dirs
        self.system = {}

    def resolve(self, kind, name, here):
        candidates = ([here] + self.project_dirs if kind == '"' else []) + self.system_dirs
        for d in candidates:
            path = os.path.normpath(os.path.join(d, name))
            if os.path.isfile(path):
                return path
        return None

    def read_system(self, names):
        unit = "".join(f"#if __has_include(<{n}>)\n#include <{n}>\n#endif\n" for n in sorted(names))
        out = subprocess.run(compiler_flags() + ["-E", "-dI", "-w", "-o", "-", "-"], input=unit, capture_output=True,
                             text=True, errors="replace").stdout
        current = None
        for line in out.splitlines():
            if not line.startswith("#"):
                continue
            marker = LINE_MARKER.match(line)
            if marker:
                current = os.path.normpath(marker.group(1))
                continue
            include = INCLUDE.match(line)
            if include and current and current.startswith("/"):
                resolved = self.resolve(include.group(1), include.group(2), os.path.dirname(current))
                if resolved:
                    self.system.setdefault(current, set()).add(resolved)

    def ours(self, path):
        return path.startswith(self.root + os.sep)

    @functools.lru_cache(maxsize=None)
    def direct(self, path):
        if not self.ours(path):
            return tuple(self.system.get(path, ()))
        try:
            text = open(path, encoding="utf-8", errors="replace").read()
        except OSError:
            return ()
        here = os.path.dirname(path)
        found = []
        for kind, name in INCLUDE.findall(text):
            resolved = self.resolve(kind, name, here)
            if resolved:
                found.append(resolved)
        return tuple(found)

    def closure(self, path):
        seen = set()
        pending = list(self.direct(path))
        while pending:
            p = pending.pop()
            if p in seen:
                continue
            seen.add(p)
            pending.extend(self.direct(p))
        return seen


def code_only(text):
    # Comments and the contents of strings and characters name nothing.
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: "\n" * m.group(0).count("\n") + ("" if m.group(0).startswith("/") else '""'), text)


@functools.lru_cache(maxsize=None)
def declarations_ahead(path):
    # Which classes the file declares ahead.
    text = code_only(open(path, encoding="utf-8", errors="replace").read())
    return frozenset(re.findall(r"\b(?:class|struct)\s+(\w+)\s*;", text))


def declared_ahead(name, paths):
    # Whether one of the files declares the class ahead (`class QTimer;`).
    return any(name in declarations_ahead(p) for p in paths)


def only_pointed_to(name, text):
    uses = [m.end() for m in re.finditer(r"(?<![\w:])" + re.escape(name) + r"\b", text)]
    return bool(uses) and all(re.match(r"\s*(?:const\s*)?[*&]", text[end:]) for end in uses)


def sources(root, targets):
    for target in targets:
        target = os.path.join(root, target)
        if os.path.isfile(target):
            yield target
            continue
        for folder, dirs, files in os.walk(target):
            dirs.sort()
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(folder, f)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    targets = sys.argv[2:] or ["src", "tests", "bench"]
    includes = Includes(root, system_include_dirs())
    headers = precompiled_headers(root)
    files = list(sources(root, targets))
    named = set(headers)
    for path in files:
        text = open(path, encoding="utf-8", errors="replace").read()
        named.update(name for kind, name in INCLUDE.findall(text) if kind == "<")
    includes.read_system(named)
    table = {}
    for h in headers:
        pattern = names_of(h)
        if pattern is None:
            print(f"check-precompiled-includes.py knows no names of <{h}>: add them to its table.", file=sys.stderr)
            return 2
        path = includes.resolve("<", h, root)
        if path is None:
            print(f"<{h}> is not found on this machine.", file=sys.stderr)
            return 2
        # Qt's <QWidget> only includes "qwidget.h", which other headers include by that name.
        inner = includes.direct(path)
        if len(inner) == 1 and os.path.getsize(path) < 200:
            path = inner[0]
        table[h] = (re.compile(pattern), path)

    offenders = []
    for path in files:
        text = code_only(open(path, encoding="utf-8", errors="replace").read())
        brought = includes.closure(path)
        for h, (pattern, header_path) in table.items():
            if header_path in brought or path == header_path:
                continue
            for use in pattern.finditer(text):
                name = use.group(0).strip().rstrip("(").strip()
                other = ALSO_BROUGHT_BY.get(name)
                if other and includes.resolve("<", other, root) in brought:
                    continue
                if declared_ahead(name, [path] + [p for p in brought if includes.ours(p)]):
                    continue
                # A header that only names the class by pointer or reference needs it declared, not
                # defined, and the system's headers declare many classes ahead.
                if path.endswith(".h") and only_pointed_to(name, text) and declared_ahead(name, brought):
                    continue
                line = text.count("\n", 0, use.start()) + 1
                offenders.append(f"  {os.path.relpath(path, root)}:{line}: {name} without <{h}>")
                break
    if offenders:
        print("Uses a name of a precompiled header without including it (the file-by-file build would not see it):")
        print("\n".join(offenders))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
