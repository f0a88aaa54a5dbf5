#!/usr/bin/env python3
"""pitank-calc.exe and pitank-batch.exe writing into a Windows console, under
Wine in tmux, with the console at code page 437 (as on US Windows) and 866
(as on Russian Windows): the console shows what the Linux programs write as
UTF-8, Ω, µ, the box drawing and the Cyrillic included, whatever its code
page; and into a pipe they write the very bytes of the Linux programs.

Usage: wine_console_text.py PITANK_CALC PITANK_CALC_EXE PITANK_BATCH PITANK_BATCH_EXE WINEPREFIX
"""
import os
import shlex
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "terminal"))
import terminal_e2e as t  # noqa: E402
from wine_env import wine_command, wine_environment  # noqa: E402

CODE_PAGES = (437, 866)
# Wine starts slowly on a busy machine; the wait ends as soon as the run does.
RUN_SECONDS = 120
TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75", "-D", "5", "-l", "7"]
# The typical road up to the coil screen: box drawing and Cyrillic.
COIL_SCREEN_KEYS = b"\r2000\r400\r12\r14.2\r75\r\r5\r7\r"


def cases(calc, calc_exe, batch, batch_exe):
    """Each case: its name, the Linux and the Windows program, the arguments
    and the bytes on standard input."""
    return [
        ("pitank-calc, a design in text", calc, calc_exe, TYPICAL, b""),
        ("pitank-calc, the bands in text", calc, calc_exe,
         TYPICAL[:6] + ["--bands"] + TYPICAL[8:], b""),
        ("pitank-calc, a table listed", calc, calc_exe, ["--table", "result.tbl"], b""),
        ("pitank-batch, the coil screen", batch, batch_exe, [], COIL_SCREEN_KEYS),
    ]


def linux_output(program, args, keys, folder):
    run = subprocess.run([program, *args], input=keys, capture_output=True, cwd=folder,
                         env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=60)
    return run.stdout


def shown_in_console(ctx, exe, args, keys, code_page):
    """The lines a console at the code page shows for the program's output,
    and the program's exit status."""
    folder = ctx.folder
    with open(os.path.join(folder, "keys.bin"), "wb") as f:
        f.write(keys)
    status_file = os.path.join(folder, "status")
    if os.path.exists(status_file):
        os.remove(status_file)
    q = shlex.quote
    # cmd sets the console's code page, then runs the program with the keys
    # on its standard input and the console as its standard output.
    inner = f"chcp {code_page} >nul & {' '.join([os.path.basename(exe), *args])} < keys.bin"
    wine = " ".join(q(a) for a in wine_command("cmd", "/c", inner))
    script = (f"cp {q(exe)} .; printf 'begin\\n'; {wine}; echo $? > {q(status_file)}; "
              "echo end; exec sleep 60")
    env = wine_environment(ctx.prefix)
    wine_vars = {k: env[k] for k in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES")}
    wine_vars["LC_ALL"] = "C.UTF-8"  # Wine writes to the terminal in the locale's characters
    terminal = t.Tmux(folder, "env -u DISPLAY bash -c " + q(script), 240, 70, wine_vars)
    try:
        deadline = time.monotonic() + RUN_SECONDS
        while not os.path.exists(status_file) or "end" not in terminal.screen().dump():
            if time.monotonic() > deadline:
                raise t.Failure("the program did not end; screen:\n" + terminal.screen().dump())
            time.sleep(0.1)
        with open(status_file) as f:
            status = int(f.read())
        lines = terminal.run("capture-pane", "-p", "-t", "t").split("\n")
    finally:
        terminal.close()
    shown = lines[lines.index("begin") + 1: lines.index("end")]
    return [line.rstrip() for line in shown], status


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    calc, calc_exe, batch, batch_exe, prefix = (os.path.abspath(a) for a in sys.argv[1:6])
    failures = []
    with tempfile.TemporaryDirectory(prefix="pitank-wine-text-") as folder:
        ctx = t.Context(None, None, folder)
        ctx.prefix = prefix
        env = wine_environment(prefix)
        # The table that README-windows.txt says to read with pitank-calc.
        linux_output(calc, TYPICAL + ["--append", "result.tbl"], b"", folder)
        for name, linux, exe, args, keys in cases(calc, calc_exe, batch, batch_exe):
            want_bytes = linux_output(linux, args, keys, folder)
            want = [line.rstrip() for line in want_bytes.decode("utf-8").rstrip("\n").split("\n")]
            for code_page in CODE_PAGES:
                try:
                    shown, status = shown_in_console(ctx, exe, args, keys, code_page)
                except t.Failure as e:
                    failures.append(f"{name} at code page {code_page}: {e}")
                    continue
                if status not in (0, 3):
                    failures.append(f"{name} at code page {code_page}: status {status}")
                wrong = [(n, w, s) for n, (w, s) in enumerate(zip(want, shown)) if w != s]
                if len(shown) != len(want) or wrong:
                    n, w, s = wrong[0] if wrong else (min(len(want), len(shown)), "", "")
                    failures.append(f"{name} at code page {code_page}: line {n + 1} shows\n  {s!r}\n"
                                    f"  not {w!r} ({len(shown)} lines, want {len(want)})")
            # Into a pipe: the bytes as they are.
            piped = subprocess.run(wine_command(exe, *args), input=keys, capture_output=True,
                                   cwd=folder, env=env, timeout=120)
            if piped.stdout != want_bytes:
                failures.append(f"{name} into a pipe: {piped.stdout[:200]!r}, not {want_bytes[:200]!r}")
    for failure in failures:
        print("FAIL", failure, file=sys.stderr)
    print(f"{'all' if not failures else 'NOT all'} shown as the Linux programs write them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
