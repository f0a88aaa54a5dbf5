"""The real pitank-calc, run by the engineering tests through Python: its
status and texts, its csv rows, and the tests' main, which takes the
program and an optional group of tests from the command line.

    TEST.py PATH/TO/pitank-calc [GROUP]
"""
import csv
import io
import os
import subprocess
import sys
import unittest

EXE = None  # the program under test, from the command line


def run(args, stdin=None):
    """The exit status, standard output and standard error of a run."""
    p = subprocess.run([EXE, *args], input=stdin, capture_output=True, timeout=60)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def rows(args):
    """The exit status of a run, and its csv rows as dicts."""
    status, out, _ = run([*args, "--format", "csv"])
    return status, list(csv.DictReader(io.StringIO(out, newline="")))


def main():
    """Runs the calling test's cases, or the group named, on the program named."""
    global EXE
    if len(sys.argv) < 2:
        sys.exit(sys.modules["__main__"].__doc__)
    EXE = os.path.abspath(sys.argv[1])
    group = sys.argv[2] if len(sys.argv) > 2 else None
    unittest.main(module="__main__", argv=[sys.argv[0]] + ([group] if group else []),
                  verbosity=1)
