#!/usr/bin/env python3
"""pitank-calc.exe under Wine against the Linux pitank-calc: for each command
line the same standard output, standard error and exit status, and for
--append the same result.tbl, byte for byte.

    wine_calc_test.py PITANK_CALC PITANK_CALC_EXE WINEPREFIX
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_env import wine_command, wine_environment  # noqa: E402

TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
COIL = ["-D", "5", "-l", "7"]
BANDS = ["-V", "2000", "-I", "400", "-Q", "12", "--bands", "-R", "75"]

# Each case: its name, its arguments, and whether it runs on a table file
# that the Linux pitank-calc wrote first.
CASES = [
    ("the typical design", TYPICAL + COIL, False),
    ("a frequency list in csv", TYPICAL[:7] + ["3.65,7.1,14.175"] + TYPICAL[8:] + ["--format", "csv"], False),
    ("the bands in text", BANDS + COIL, False),
    ("the bands in csv", BANDS + ["--format", "csv"], False),
    ("the bands in json", BANDS + COIL + ["--format", "json"], False),
    ("a ratio refused", TYPICAL[:9] + ["1"], False),
    ("a wire that does not fit", TYPICAL + ["-D", "1", "-l", "0.5"], False),
    ("a comma for the point", TYPICAL[:7] + ["14,2"] + TYPICAL[8:], False),
    ("an unknown option", TYPICAL + ["--bogus"], False),
    ("the engineering figures, exact coil, csv",
     BANDS + COIL + ["--q-method", "total", "--tube-c", "10", "--coil-method", "exact", "--class", "C",
                     "--format", "csv"], False),
    ("the figures at another efficiency and K, json",
     BANDS + COIL + ["--efficiency", "0.6", "-K", "1.8", "--format", "json"], False),
    ("a coil alone, exact", ["--inductance", "2.67", "-D", "5", "-l", "7", "--coil-method", "exact",
                             "--power", "800", "-f", "14.2,3.65", "--format", "json"], False),
    ("a band plan at SWR 3 with the least C1, text",
     BANDS[:6] + ["-R", "75", "--band-plan", "--swr", "3", "--tube-c", "15", "--c1-min", "10"], False),
    ("a band at SWR 2 with the least C1, csv",
     BANDS[:6] + ["-R", "50", "-f", "14.0-14.35", "--swr", "2", "--c1-min", "60", "--format", "csv"],
     False),
    ("the coil held, Region 2's plan, json",
     BANDS[:4] + ["-R", "75", "--hold-l", "5", "--band-plan", "--region", "2", "--format", "json"],
     False),
    ("a network as built into R + jX, csv",
     ["--analyse", "53.8,2.67,273.5", "-R", "75", "--load-x", "-20", "-f", "7,14.0-14.35",
      "--load-power", "560", "--format", "csv"], False),
    ("the coil's loss estimated and the harmonics' levels, csv",
     BANDS + COIL + ["--q0", "auto", "--conduction-angle", "150", "--format", "csv"], False),
    ("a Q0 given with the coil held, text",
     BANDS[:4] + ["-R", "75", "--hold-l", "3", "--q0", "200", "--conduction-angle", "180"], False),
    ("--help", ["--help"], False),
    ("--version", ["--version"], False),
    ("--table in text", ["--table", "result.tbl"], True),
    ("--table in csv", ["--table", "result.tbl", "--format", "csv"], True),
    ("--table in json", ["--table", "result.tbl", "--format", "json"], True),
    ("--table of no table", ["--table", "nothing.tbl"], False),
]

APPENDS = [TYPICAL + COIL, BANDS, TYPICAL[:9] + ["1"]]

# Longer than a Windows command line of 32 767 characters could hold.
LONG_LIST = "\n".join(f"{3 + i / 1000:g}" for i in range(20000)) + "\n"
# Each case: its name, the frequency option's arguments, and its standard
# input; the list is in list.txt of the folder.
LONG_LISTS = [
    ("-f @FILE", ["-f", "@list.txt"], None),
    ("-f -", ["-f", "-"], LONG_LIST.encode()),
    ("-f @FILE missing", ["-f", "@none.txt"], None),
]


def run(command, folder, env, stdin=None):
    # Output into files, not pipes: a wine server that wine starts would hold
    # a pipe open for as long as it lingers. Standard input so too.
    with tempfile.TemporaryFile() as into, tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        into.write(stdin or b"")
        into.seek(0)
        p = subprocess.run(command, stdin=into, stdout=out, stderr=err, cwd=folder,
                           env=env, timeout=60)
        out.seek(0)
        err.seek(0)
        return {"status": p.returncode, "stdout": out.read(), "stderr": err.read()}


def table(folder):
    path = os.path.join(folder, "result.tbl")
    return open(path, "rb").read() if os.path.exists(path) else None


def report(name, want, got):
    wrong = [part for part in want if want[part] != got[part]]
    for part in wrong:
        print(f"FAIL {name}: {part} differs\n  Linux {want[part]!r:.400}\n  Wine  {got[part]!r:.400}",
              file=sys.stderr)
    return not wrong


def long_lists(linux, windows, folder, env):
    """A list too long for the command line, from a file and from standard
    input, and a file that is missing: as the Linux program does them."""
    ok = True
    for name, args, stdin in LONG_LISTS:
        with tempfile.TemporaryDirectory(dir=folder) as a, tempfile.TemporaryDirectory(dir=folder) as b:
            for where in (a, b):
                with open(os.path.join(where, "list.txt"), "w") as f:
                    f.write(LONG_LIST)
            command = TYPICAL[:6] + ["-R", "75", *args, "--format", "csv"]
            want = run([linux] + command, a, env, stdin)
            got = run(wine_command(windows, *command), b, env, stdin)
            ok &= report(name, want, got)
            designs = got["stdout"].count(b"\r\n") - 1
            if args[1] == "@none.txt":
                fine = (got["status"], got["stdout"]) == (2, b"") and b"cannot be read" in got["stderr"]
            else:
                fine = (got["status"], designs) == (0, 20000)
            if not fine:
                print(f"FAIL {name}: status {got['status']}, {designs} designs, "
                      f"{got['stderr']!r:.200}", file=sys.stderr)
                ok = False
    return ok


def main():
    linux, windows, prefix = sys.argv[1:4]
    env = wine_environment(prefix)
    # The Windows programs speak English only (no gettext there): so must the
    # Linux one here.
    env["LC_ALL"] = "C.UTF-8"
    env.pop("LANGUAGE", None)
    ok = True
    with tempfile.TemporaryDirectory(prefix="pitank-wine-calc-") as folder:
        linux_dir, windows_dir = os.path.join(folder, "linux"), os.path.join(folder, "windows")
        os.mkdir(linux_dir)
        os.mkdir(windows_dir)

        # --append: each writer its own folder, from no table, then appending.
        for args in APPENDS:
            want = run([linux] + args + ["--append", "result.tbl"], linux_dir, env)
            got = run(wine_command(windows, *args, "--append", "result.tbl"), windows_dir, env)
            want["result.tbl"], got["result.tbl"] = table(linux_dir), table(windows_dir)
            ok &= report(f"--append {' '.join(args)}", want, got)
        lines = (table(linux_dir) or b"").count(b"\r\n")
        if lines != 6 + 1 + 9:
            print(f"FAIL --append: {lines} lines, want the header, 1 and 9 rows", file=sys.stderr)
            ok = False

        for name, args, on_table in CASES:
            with tempfile.TemporaryDirectory(dir=folder) as a, tempfile.TemporaryDirectory(dir=folder) as b:
                if on_table:
                    shutil.copy(os.path.join(linux_dir, "result.tbl"), a)
                    shutil.copy(os.path.join(linux_dir, "result.tbl"), b)
                ok &= report(name, run([linux] + args, a, env), run(wine_command(windows, *args), b, env))
        ok &= long_lists(linux, windows, folder, env)
    print(f"{len(CASES) + len(APPENDS) + len(LONG_LISTS)} command lines "
          f"{'identical' if ok else 'NOT identical'} under Wine")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
