#!/usr/bin/env python3
"""Faults of the terminal under the real pitank, in tmux: a hang-up (SIGHUP)
in the middle of a tone, the terminal closed under a program that ignores
SIGHUP (its input and output gone) in the middle of a tone, the terminal
shrunk below 80x25 and back during the coil screen, and no sound device.
The terminal helpers are those of the terminal host's own tests.

    terminal_faults.py PITANK PITANK_BATCH CASE
"""
import contextlib
import os
import signal
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
import terminal_e2e as e2e  # noqa: E402

from terminal_e2e import Failure, check  # noqa: E402

DESIGN = e2e.DESIGN
# The coil of the typical design with a 3 cm former wound on 1 cm: the wire
# cannot fit, and the warning sounds 500 ms at 1200 Hz, then 200 ms at 1500 Hz.
TOO_THICK = ["Enter", "3", "Enter", "1", "Enter"]
WARNING = "СЛИШКОМ БОЛЬШОЙ ДИАМЕТР ПРОВОДА"
WARNING_MS = 700
# How long a tone waits for the sound device to open before it goes silent.
OPEN_PATIENCE_S = 2


def pitank_pid(session):
    """The pid of pitank, the one child of the pane's shell."""
    shell = session.terminal.info("pane_pid")["pane_pid"]
    deadline = time.monotonic() + e2e.SETTLE_SECONDS
    while time.monotonic() < deadline:
        with open(f"/proc/{shell}/task/{shell}/children") as f:
            children = f.read().split()
        if len(children) == 1:
            return int(children[0])
        time.sleep(0.05)
    raise Failure("pitank is not running in the pane")


def main_thread_sleeping(pid):
    """True while pitank's main thread sleeps in a wait: in this host only a
    tone sleeps; keys are waited for in poll."""
    try:
        with open(f"/proc/{pid}/task/{pid}/wchan") as f:
            return "nanosleep" in f.read()
    except OSError:
        return False


def into_the_warning_tones(session):
    """Types the design and the coil that is refused, and returns the pid once
    pitank sleeps in the warning's first tone, 500 ms long: no other tone
    comes after the last key. Seen in the kernel's wait channel of pitank's
    main thread, which tells it however late the screen shows the warning."""
    session.settle()
    session.press("Enter", *DESIGN, "Enter")
    session.settle()
    pid = pitank_pid(session)
    session.press(*TOO_THICK)
    deadline = time.monotonic() + e2e.SETTLE_SECONDS
    while not main_thread_sleeping(pid):
        if time.monotonic() > deadline:
            raise Failure("the warning's tones never began")
        time.sleep(0.001)
    return pid


def sounded_ms(raw):
    """How long the disk driver's file holds sound."""
    with open(raw, "rb") as f:
        data = f.read()
    samples = struct.unpack(f"<{len(data) // 4}f", data[: len(data) // 4 * 4])
    return sum(t.ms(48000) for t in e2e.tones_in(samples, 48000))


def alive(pid):
    """True while the process runs; a zombie, or one reaped while it is
    looked at, has ended."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(") ")[1][0] != "Z"
    except OSError:
        return False


def end_process(pid):
    """Kills the process if it still runs."""
    if alive(pid):
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGKILL)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().split(") ")[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def case_hangup_in_tone(ctx):
    raw = os.path.join(ctx.folder, "speaker.raw")
    s = e2e.Session(ctx, env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": raw})
    pid = into_the_warning_tones(s)
    os.kill(pid, signal.SIGHUP)
    e2e.check_given_back(s, 128 + signal.SIGHUP)
    # It came in the first tone, which would have sounded 500 ms.
    sounded = sounded_ms(raw)
    check(sounded < 500, f"the hang-up came after {sounded:.0f} ms of sound")


def case_terminal_closed_in_tone(ctx):
    # The shell ignores SIGHUP, and so does pitank, which inherits it: when
    # the terminal goes, only its input and output tell.
    s = e2e.Session(ctx, shell_setup="trap '' HUP; ")
    shell = int(s.terminal.info("pane_pid")["pane_pid"])
    ctx.cleanups.append(lambda: end_process(shell))
    pid = into_the_warning_tones(s)
    s.terminal.run("kill-pane", "-t", "t")
    check(main_thread_sleeping(pid), "the tones were over before the terminal went")
    deadline = time.monotonic() + e2e.SETTLE_SECONDS
    while alive(pid) and time.monotonic() < deadline:
        time.sleep(0.05)
    if alive(pid):
        before = cpu_seconds(pid)
        time.sleep(1)
        spinning = cpu_seconds(pid) - before
        os.kill(pid, signal.SIGKILL)
        raise Failure(f"pitank outlived its terminal ({spinning:.2f} s of CPU in 1 s)")
    status = s.status()
    check(status == 3, f"the end of the terminal's input ends the program with 3, got {status}")


def case_shrunk_during_coil_screen(ctx):
    s = e2e.Session(ctx)
    s.settle()
    s.press("Enter", *DESIGN, "Enter", "5", "Enter")
    s.settle()
    for columns, rows in ((79, 25), (80, 24), (60, 15)):
        s.terminal.resize(columns, rows)
        screen = e2e.wait_for(s.terminal, f"the notice at {columns}x{rows}",
                              lambda sc: f"{columns}x{rows}" in sc.text(0))
        check("80x25" in screen.text(0), "the notice asks for 80x25")
        check(all(screen.text(y).strip() == "" for y in range(1, rows)), "only the notice")
    s.press("7", "Enter")  # typed while the terminal is too small: kept
    time.sleep(0.3)
    check("80x25" in s.terminal.screen().text(0), "still the notice")
    s.terminal.resize(80, 25)
    screen = s.settle()  # the coil screen with the turns and the wire
    check("Число витков" in screen.text(10), "the coil screen again, with its results")
    s.press("Space", "Escape")
    check(s.status() == 0, "status 0")


def timed_warning(ctx, env):
    """The seconds from the coil's last entry to the screen after its warning,
    with the key that closes it typed at once; the session's exit status."""
    s = e2e.Session(ctx, env=env)
    s.settle()
    s.press("Enter", *DESIGN, "Enter", "3", "Enter", "1")
    s.settle()
    start = time.monotonic()
    s.press("Enter", "Space")  # the space waits, kept, until the tones are over
    s.settle()
    took = time.monotonic() - start
    screen = s.terminal.screen().dump()
    check("SDL" not in screen and "ALSA" not in screen, "no library message on the screen")
    s.press("Escape")
    status = s.status()
    for cleanup in reversed(ctx.cleanups):
        cleanup()
    ctx.cleanups.clear()
    return took, status


def case_no_sound_device(ctx):
    with_device, _ = timed_warning(ctx, {"SDL_AUDIODRIVER": "dummy"})
    for env in ({"SDL_AUDIODRIVER": "pitank_no_such_driver"},
                {"SDL_AUDIODRIVER": "alsa", "AUDIODEV": "pitank_no_such_pcm"},
                {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": "/nonexistent/speaker.raw"}):
        without, status = timed_warning(ctx, env)
        check(status == 0, f"{env}: status 0, got {status}")
        check(without >= WARNING_MS / 1000, f"{env}: the tones took {without:.3f} s")
        # Both times hold tmux and a busy machine besides the tones, so they
        # are compared only for what a missing device could add: a tone that
        # waited out the card's two seconds of patience for it. The tones'
        # own time without a device is the sound card tests' to measure.
        check(without - with_device < OPEN_PATIENCE_S,
              f"{env}: {without:.3f} s without a device, {with_device:.3f} s with one")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


def main():
    return e2e.run_case(CASES, "pitank-faults-")

if __name__ == "__main__":
    sys.exit(main())
