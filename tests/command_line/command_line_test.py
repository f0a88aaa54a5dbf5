#!/usr/bin/env python3
"""The command lines of the programs: --help and --version answer with
status 0 without a terminal or a display, an unknown argument is one line
on standard error and status 2 before anything else happens (in a terminal,
nothing else reaches it), and the messages follow the locale. A usage error
has one form in every program and language: the program, the problem with
the user's text in the language's quotation marks, and where the help is.

    command_line_test.py VERSION LOCALEDIR PROGRAM...
"""
import os
import pty
import re
import subprocess
import sys
import tempfile

failures = []
CYRILLIC = re.compile("[а-яА-ЯёЁ]")


# The end of a usage error, the quotation marks around the user's text, and
# the marks of the other language, in English and in Russian.
USAGE_FORMS = {False: ("(see {} --help)", '"', "«»'"), True: ("(см. {} --help)", "«", "\"'")}
CHOICES = {"pitank": ["--sound"], "pitank-window": ["--sound"]}


def check_usage_form(name, bad, err, russian):
    """One line: "NAME: PROBLEM (see NAME --help)", naming the argument, with
    the language's quotation marks around it (a choice without its value
    quotes nothing)."""
    tail, mark, foreign = USAGE_FORMS[russian]
    option, _, value = bad.partition("=")
    check(err.count("\n") == 1 and err.startswith(f"{name}: ")
          and err.endswith(" " + tail.format(name) + "\n"),
          f"{name} {bad}: not the one form of a usage error: {err!r}")
    check(option in err and value in err, f"{name} {bad}: the argument is not named: {err!r}")
    quotes = bad not in CHOICES.get(name, [])
    check((mark in err) == quotes and not any(c in err for c in foreign),
          f"{name} {bad}: not the quotation marks of the language: {err!r}")


def check(condition, message):
    if not condition:
        failures.append(message)


def bare_env(**extra):
    """No terminal type, no display, no locale of the user's."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "TERM", "LANGUAGE", "LANG")
           and not k.startswith("LC_")}
    # For sanitizer builds: what ncurses keeps of a failed start is not ours.
    env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "lsan.supp") + ":print_suppressions=0")
    env.update(extra)
    return env


def run(program, *args, env=None, cwd=None):
    return subprocess.run([program, *args], stdin=subprocess.DEVNULL, capture_output=True,
                          env=env or bare_env(), cwd=cwd, timeout=20)


def in_terminal(program, *args, term="xterm-256color"):
    """Runs the program on a pseudo-terminal; its status and all it sent."""
    pid, fd = pty.fork()
    if pid == 0:
        env = bare_env(TERM=term, LC_ALL="C.UTF-8")
        os.execve(program, [program, *args], env)
    sent = b""
    while True:
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            break
        if not chunk:
            break
        sent += chunk
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    return os.waitstatus_to_exitcode(status), sent


def main():
    version, localedir, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory(prefix="pitank-cli-") as folder:
        for program in programs:
            name = os.path.basename(program)
            bad_arguments = ["--bogus", "-x", "extra", "--help=yes", "--sound"]
            if name in ("pitank", "pitank-window"):
                bad_arguments.append("--sound=loud")
            for option, first in (("--help", f"Usage: {name}"), ("--version", f"{name} {version}")):
                r = run(program, option, cwd=folder)
                out = r.stdout.decode()
                check(r.returncode == 0, f"{name} {option}: status {r.returncode}")
                check(out.startswith(first), f"{name} {option}: begins {out[:40]!r}")
                check(r.stderr == b"", f"{name} {option}: said {r.stderr!r} on standard error")
            r = run(program, "--version")
            check("Copyright (c)" in r.stdout.decode() and "the pitank authors" in r.stdout.decode(),
                  f"{name} --version: no copyright line")
            for bad in bad_arguments:
                r = run(program, bad, cwd=folder)
                err = r.stderr.decode()
                check(r.returncode == 2, f"{name} {bad}: status {r.returncode}, not 2")
                check_usage_form(name, bad, err, russian=False)
                check(r.stdout == b"", f"{name} {bad}: wrote {r.stdout!r}")
                r = run(program, bad, cwd=folder, env=bare_env(TEXTDOMAINDIR=localedir,
                                                               LC_ALL="C.UTF-8", LANGUAGE="ru"))
                check_usage_form(name, bad, r.stderr.decode(), russian=True)
            check(os.listdir(folder) == [], f"{name}: left {os.listdir(folder)}")

            # The messages follow the locale; English without a translation.
            locales = (({"LC_ALL": "C.UTF-8", "LANGUAGE": "ru"}, True),
                       ({"LC_ALL": "C.UTF-8", "LANGUAGE": "de"}, False),
                       ({"LC_ALL": "C.UTF-8"}, False),
                       ({"LANGUAGE": "ru"}, False))  # the C locale: untranslated
            for env, russian in locales:
                r = run(program, "--bogus", env=bare_env(TEXTDOMAINDIR=localedir, **env))
                err = r.stderr.decode("utf-8", "replace")
                check(bool(CYRILLIC.search(err)) == russian and ("unknown" in err) != russian,
                      f"{name} with {env}: {err!r}")
                r = run(program, "--help", env=bare_env(TEXTDOMAINDIR=localedir, **env))
                check(("Запуск:" in r.stdout.decode()) == russian, f"{name} --help with {env}")

            if name == "pitank":
                status, sent = in_terminal(program, "--bogus")
                check(status == 2, f"pitank --bogus in a terminal: status {status}")
                check(sent == b'pitank: unknown option "--bogus" (see pitank --help)\r\n',
                      f"pitank --bogus sent more than its line to the terminal: {sent!r}")
                # Terminals that cannot show a screen: one line, status 1.
                for term in ("dumb", "no-such-terminal"):
                    status, sent = in_terminal(program, term=term)
                    check(status == 1 and sent.count(b"\n") == 1 and sent.startswith(b"pitank: ")
                          and f'"{term}"'.encode() in sent and b"\x1b" not in sent,
                          f"pitank with TERM={term}: status {status}, sent {sent!r}")
                status, sent = in_terminal(program, "--help")
                check(status == 0 and b"\x1b" not in sent, f"pitank --help in a terminal: {status}, {sent[:60]!r}")
    for f in failures:
        print("FAIL", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
