#!/usr/bin/env python3
"""The manual pages: each lints clean, has the sections a user looks for,
and its EXIT STATUS lists exactly the statuses the program really gives,
found by running the program the ways the list below names.

    manual_test.py PROGRAM=MANUAL...
"""
import fcntl
import os
import pty
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "ENVIRONMENT",
            "EXIT STATUS", "SEE ALSO"]
SIGNALLED = "128+N"
# Programs that read no keys, whose manuals have no KEYS.
KEYLESS = {"pitank-calc"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def status_of(code):
    """A status as the manual names it: a death by a signal is 128 + N."""
    return SIGNALLED if code < 0 or code > 128 else code


def env(**extra):
    e = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    e.update(SDL_AUDIODRIVER="dummy", LC_ALL="C.UTF-8")
    e.update(extra)
    return e


def plain(program, folder, *args, stdin=b"", **extra):
    r = subprocess.run([program, *args], input=stdin, capture_output=True, cwd=folder,
                       env=env(**extra), timeout=30)
    return r.returncode


def to_full_disk(program, folder):
    """The screen dump written to a full disk."""
    with open("/dev/full", "wb") as full:
        return subprocess.run([program], stdin=subprocess.DEVNULL, stdout=full,
                              stderr=subprocess.DEVNULL, cwd=folder, env=env(), timeout=30).returncode


def killed(program, folder, *args, **extra):
    """Started with its input held open, then sent SIGTERM once it runs."""
    p = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, cwd=folder, env=env(**extra))
    time.sleep(1.0)
    p.terminate()
    code = p.wait(timeout=30)
    p.stdin.close()
    return code


def blocked_on_output(program, folder, *args):
    """Its output into a pipe that nobody reads, then sent SIGTERM once it
    waits there."""
    p = subprocess.Popen([program, *args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, cwd=folder, env=env())
    time.sleep(1.0)
    p.terminate()
    code = p.wait(timeout=30)
    p.stdout.close()
    return code


def in_terminal(program, folder, then, term="xterm-256color", ignore_hangup=False):
    """Runs pitank on a pseudo-terminal; once its first screen is out, then
    is 'esc' (types Esc), 'close' (closes the terminal) or 'kill' (SIGTERM)."""
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.chdir(folder)
        if ignore_hangup:
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
        os.execve(program, [program], env(TERM=term))
    sent = b""
    deadline = time.monotonic() + 20
    while b"\xd0" not in sent and time.monotonic() < deadline:  # Cyrillic: the first screen
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        sent += chunk
    time.sleep(0.2)
    if then == "esc":
        os.write(fd, b"\x1b")
    elif then == "kill":
        os.kill(pid, signal.SIGTERM)
    if then == "close":
        os.close(fd)
    else:
        try:
            while os.read(fd, 65536):
                pass
        except OSError:
            pass
        os.close(fd)
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status)


def under_xvfb(program, folder):
    """pitank-window on a virtual display, sent SIGTERM once it runs."""
    script = f"{program} & p=$!; sleep 2; kill $p; wait $p"
    r = subprocess.run(["xvfb-run", "-a", "sh", "-c", script], cwd=folder, env=env(),
                       capture_output=True, timeout=60)
    return r.returncode


TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75", "-D", "5", "-l", "7"]

# How each program is made to give each of its statuses.
RUNS = {
    "pitank": [
        ("--help", lambda p, f: plain(p, f, "--help")),
        ("--bogus", lambda p, f: plain(p, f, "--bogus")),
        ("not a terminal", lambda p, f: plain(p, f)),
        ("TERM=dumb", lambda p, f: in_terminal(p, f, "esc", term="dumb")),
        ("an unknown TERM", lambda p, f: in_terminal(p, f, "esc", term="no-such-terminal")),
        ("Esc", lambda p, f: in_terminal(p, f, "esc")),
        ("the terminal gone, SIGHUP ignored", lambda p, f: in_terminal(p, f, "close", ignore_hangup=True)),
        ("SIGTERM", lambda p, f: in_terminal(p, f, "kill")),
    ],
    "pitank-window": [
        ("--version", lambda p, f: plain(p, f, "--version")),
        ("--bogus", lambda p, f: plain(p, f, "--bogus")),
        ("no display", lambda p, f: plain(p, f)),
        ("SIGTERM", under_xvfb),
    ],
    "pitank-calc": [
        ("a design", lambda p, f: plain(p, f, *TYPICAL)),
        ("a ratio refused", lambda p, f: plain(p, f, "-V", "50", "-I", "100", "-Q", "2", "-f", "14.2",
                                               "-R", "10")),
        ("an unwritable table", lambda p, f: plain(p, f, *TYPICAL, "--append", "/nonexistent/t.tbl")),
        ("--bogus", lambda p, f: plain(p, f, "--bogus")),
        ("SIGTERM", lambda p, f: blocked_on_output(p, f, *TYPICAL[:7], ",".join(["14.2"] * 5000),
                                                   *TYPICAL[8:], "--append", "t.tbl")),
    ],
    "pitank-batch": [
        ("Esc", lambda p, f: plain(p, f, stdin=b"\x1b")),
        ("--bogus", lambda p, f: plain(p, f, "--bogus")),
        ("the input ended", lambda p, f: plain(p, f, stdin=b"\r2000\r")),
        ("the screen not written", lambda p, f: to_full_disk(p, f)),
        ("SIGTERM", lambda p, f: killed(p, f)),
    ],
}


def manual_text(path):
    return open(path, encoding="utf-8").read()


def documented_statuses(text):
    """The statuses the EXIT STATUS section lists, one per .TP item."""
    section = re.search(r"^\.SH EXIT STATUS\n(.*?)(?=^\.SH |\Z)", text, re.M | re.S)
    if not section:
        return set()
    found = set()
    for item in re.findall(r"^\.TP\n\.B (.+)$", section.group(1), re.M):
        item = item.replace(" ", "")
        found.add(int(item) if item.isdigit() else item)
    return found


def lint(path):
    if shutil.which("mandoc"):
        r = subprocess.run(["mandoc", "-T", "lint", path], capture_output=True, text=True)
        return r.stdout + r.stderr
    r = subprocess.run(["man", "--warnings", "-l", path], capture_output=True, text=True,
                       env=dict(os.environ, MANWIDTH="80"))
    return r.stderr


def main():
    for pair in sys.argv[1:]:
        program, manual = pair.split("=", 1)
        name = os.path.basename(program)
        text = manual_text(manual)
        messages = lint(manual)
        check(messages == "", f"{name}: the manual does not lint clean:\n{messages}")
        for section in (s for s in SECTIONS if not (s == "KEYS" and name in KEYLESS)):
            check(re.search(rf"^\.SH {section}$", text, re.M), f"{name}: no {section} section")
        check(name in RUNS, f"{name}: no runs listed for its exit statuses")
        documented = documented_statuses(text)
        seen = set()
        for how, run in RUNS.get(name, []):
            with tempfile.TemporaryDirectory(prefix="pitank-manual-") as folder:
                status = status_of(run(program, folder))
            seen.add(status)
            check(status in documented, f"{name}, {how}: status {status}, not in its manual")
        check(seen == documented,
              f"{name}: the manual lists {sorted(map(str, documented))}, the runs gave "
              f"{sorted(map(str, seen))}")
    for f in failures:
        print("FAIL", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
