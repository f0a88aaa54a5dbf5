#!/usr/bin/env python3
"""Runs two builds of pitank_number_digits and fails on the first line where
their texts differ.

    same_digits.py COMMAND... -- COMMAND...

Each command is a program and its first words (such as node and a .js).
"""
import subprocess
import sys


def texts(command):
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({run.returncode}): {run.stderr}")
    return run.stdout.splitlines()


def main():
    args = sys.argv[1:]
    split = args.index("--")
    reference, other = texts(args[:split]), texts(args[split + 1:])
    for number, (a, b) in enumerate(zip(reference, other), 1):
        if a != b:
            sys.exit(f"line {number} differs:\n  {a}\n  {b}")
    if len(reference) != len(other) or len(reference) < 1000:
        sys.exit(f"{len(reference)} lines against {len(other)}")
    print(f"{len(reference)} lines, the same texts")


if __name__ == "__main__":
    main()
