#!/usr/bin/env python3
"""Runs one house check written in Python over many made-up repositories in one interpreter, as
if it were started on each in turn: the check's file is run afresh as the main program for each
repository, its report (what it prints to its standard output) goes to <repository>.report and its exit status to
<repository>.status. Starting the interpreter is most of a small repository's check, and the
house-rule checks' test plants dozens of them.
Usage: RunCheckOverTrees.py <check.py> <repository>..."""
import contextlib
import io
import runpy
import sys
import traceback


def run(check, tree):
    report = io.StringIO()
    status = 0
    saved_argv = sys.argv
    sys.argv = [check, tree]
    try:
        with contextlib.redirect_stdout(report):
            runpy.run_path(check, run_name="__main__")
    except SystemExit as end:
        code = end.code
        if code is None:
            status = 0
        elif isinstance(code, int):
            status = code
        else:
            report.write(f"{code}\n")
            status = 1
    except Exception:  # a crash of the check: its status and message are the interpreter's
        traceback.print_exc()
        status = 1
    finally:
        sys.argv = saved_argv
    with open(tree + ".report", "w", encoding="utf-8") as out:
        out.write(report.getvalue())
    with open(tree + ".status", "w", encoding="utf-8") as out:
        out.write(f"{status}\n")


def main():
    check, trees = sys.argv[1], sys.argv[2:]
    for tree in trees:
        run(check, tree)
    return 0


if __name__ == "__main__":
    sys.exit(main())
