#!/usr/bin/env python3
"""pitank.exe under Wine in tmux: Wine makes the terminal its console, keys
go in with send-keys, and every captured screen (characters, colours and
cursor) must be the cell screen that pitank-batch shows after the same keys.

The console has no blinking attribute: blinking cells show their text or a
blank in turn, so either is taken for them.

Usage: wine_console_e2e.py PITANK_EXE PITANK_BATCH WINEPREFIX CASE
"""
import os
import shlex
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "terminal"))
import terminal_e2e as t  # noqa: E402
from wine_env import wine_command, wine_environment  # noqa: E402

# The console's colour numbers (blue is 1, red 4) as ANSI's (red 1, blue 4),
# which Wine's console sends to the terminal.
ANSI = [0, 4, 2, 6, 1, 5, 3, 7]


def ansi(colour):
    return ANSI[colour & 7] + (8 if colour & 8 else 0)


ALSA_TO_FILE = """\
pcm.!default {{ type plug slave {{ pcm "capture" format S16_LE rate 48000 channels 1 }} }}
pcm.capture {{ type file slave.pcm "discard" file "{file}" format "raw" }}
pcm.discard {{ type null }}
"""
SOUND_RATE = 48000


def s16_samples(path):
    """The samples of the 16-bit recording so far, as shares of full scale."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return []
    return [v / 32768 for v in struct.unpack(f"<{len(data) // 2}h", data[: len(data) // 2 * 2])]


def differences(screen, expected):
    found = []
    for y in range(25):
        for x in range(80):
            want_ch = expected.chars[y][x]
            a = expected.attrs[y][x]
            try:
                c = screen.cell(x, y)
            except IndexError:  # Wine clears the rest of a row rather than write blanks
                c = t.Cell(" ", t.plain_state())
            blinking = bool(a & 0x80)
            ch_ok = c.ch == want_ch or (blinking and c.ch == " ")
            fg = 7 if c.fg is None else c.fg  # the terminal's default colours are
            bg = 0 if c.bg is None else c.bg  # what Wine sends for 0x07
            fg_ok = fg == ansi(a & 15) or (c.ch == " " and (blinking or want_ch == " "))
            if not (ch_ok and fg_ok and bg == ansi((a >> 4) & 7)):
                found.append(f"column {x + 1} row {y + 1}: {c!r}, want {want_ch!r} attribute {a:02X}")
    column, row = expected.cursor
    if row <= 25 and (screen.cursor_x, screen.cursor_y) != (column - 1, row - 1):
        found.append(f"cursor at {screen.cursor_x},{screen.cursor_y}, want {column - 1},{row - 1}")
    if (row <= 25) != screen.cursor_on:
        found.append(f"cursor shown={screen.cursor_on}, want {row <= 25}")
    return found


def settle(terminal, expected):
    deadline = time.monotonic() + t.SETTLE_SECONDS
    while True:
        screen = terminal.screen()
        found = differences(screen, expected)
        if not found:
            return screen
        if time.monotonic() > deadline:
            raise t.Failure(f"{len(found)} differences, first:\n  " + "\n  ".join(found[:12])
                            + "\nscreen:\n" + screen.dump())
        time.sleep(0.1)


class WineSession(t.Session):
    """pitank.exe under Wine in tmux, from a shell that notes the terminal's
    modes before and after it and its exit status."""

    def __init__(self, ctx, shell_setup=""):
        self.ctx = ctx
        self.sent = b""
        self.modes_before = os.path.join(ctx.folder, "modes.before")
        self.modes_after = os.path.join(ctx.folder, "modes.after")
        self.status_file = os.path.join(ctx.folder, "status")
        q = shlex.quote
        command = " ".join(q(a) for a in wine_command(ctx.pitank))
        script = (
            f"{shell_setup}stty -g > {q(self.modes_before)}; printf 'shell screen\\n'; "
            f"{command}; s=$?; stty -g > {q(self.modes_after)}; echo $s > {q(self.status_file)}; "
            "echo status=$s; exec sleep 60"
        )
        env = wine_environment(ctx.prefix)
        wine_vars = {k: env[k] for k in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES")}
        # Wine writes to the terminal in the locale's character set.
        wine_vars["LC_ALL"] = "C.UTF-8"
        # Wine's sound goes through ALSA: to a file here, 16-bit mono at 48 kHz.
        self.sound_file = os.path.join(ctx.folder, "speaker.raw")
        alsa_config = os.path.join(ctx.folder, "asound.conf")
        with open(alsa_config, "w") as f:
            f.write(ALSA_TO_FILE.format(file=self.sound_file))
        wine_vars["ALSA_CONFIG_PATH"] = alsa_config
        self.terminal = t.Tmux(ctx.folder, "env -u DISPLAY bash -c " + q(script), 80, 25, wine_vars)
        ctx.cleanups.append(self.terminal.close)

    def settle(self):
        return settle(self.terminal, self.expected())


def check_given_back(s, status):
    t.check(s.status() == status, f"exit status {status}, got {s.status()}")
    t.wait_for(s.terminal, "the shell's status line", lambda sc: f"status={status}" in sc.dump())
    i = s.terminal.info("alternate_on", "cursor_flag")
    t.check(i["cursor_flag"] == "1", "cursor visible")
    with open(s.modes_before) as b, open(s.modes_after) as a:
        t.check(b.read() == a.read(), "terminal modes as they were")


def case_typical_road(ctx):
    s = WineSession(ctx)
    screen = s.settle()
    t.check("Расчет П-контура лампового УМ КВ передатчика" in screen.text(0), "title on row 1")
    title = s.terminal.info("pane_title")["pane_title"]
    t.check(title == "pitank", f"the console's title is pitank, got {title!r}")
    s.press("Enter", *t.DESIGN)
    screen = s.settle()
    t.check("Сопр.анод. нагрузки:  2500.0    Ом" in screen.text(6), "anode load resistance")
    t.check(screen.text(15, 59, 17) == "    РАСЧЕТ L₁    ", "menu item 1")
    s.press("Enter", "5", "Enter", "7", "Enter")
    s.settle()
    s.press("x")
    s.settle()
    s.press("Enter")
    s.settle()
    with open(os.path.join(ctx.folder, "result.tbl"), "rb") as f:
        table = f.read()
    batch_table = os.path.join(ctx.folder, "batch", "result.tbl")
    with open(batch_table, "rb") as f:
        t.check(table == f.read(), "result.tbl as pitank-batch writes it")
    s.press("Escape")
    check_given_back(s, 0)


def case_message_box(ctx):
    s = WineSession(ctx)
    s.settle()
    # A load of 1 ohm: the ratio message, whose text blinks.
    s.press("Enter", *t.DESIGN[:-2], "1", "Enter")
    s.settle()
    seen = set()
    deadline = time.monotonic() + t.SETTLE_SECONDS
    while len(seen) < 2 and time.monotonic() < deadline:
        row = s.terminal.screen().text(11)
        seen.add("Слишком" in row)
        time.sleep(0.05)
    t.check(seen == {True, False}, "the message's text blinks")
    s.press(" ")
    s.settle()


def case_esc_gives_back(ctx):
    s = WineSession(ctx)
    s.settle()
    s.press("Enter", *t.DESIGN)
    s.settle()
    s.press("Escape")
    check_given_back(s, 0)


def case_ctrl_c_gives_back(ctx):
    s = WineSession(ctx, shell_setup="trap : INT; ")
    s.settle()
    s.press("Enter", "20")
    screen = s.settle()
    t.check("██20" in screen.text(2), "in the middle of a number")
    s.terminal.keys("C-c")
    check_given_back(s, 130)


def case_tone(ctx):
    s = WineSession(ctx)
    s.settle()
    s.press("Space")  # marks the option: 1000 Hz for 30 ms
    s.settle()
    t.await_whole_tones(lambda: s16_samples(s.sound_file), SOUND_RATE)
    s.press("Escape")
    check_given_back(s, 0)
    tones = t.tones_in(s16_samples(s.sound_file), SOUND_RATE)
    t.check(len(tones) == 1, f"one tone, got {[(x.start, x.ms(SOUND_RATE)) for x in tones]}")
    tone = tones[0]
    t.check(abs(tone.ms(SOUND_RATE) - 30) <= 1, f"the tone 30 ms long, got {tone.ms(SOUND_RATE):.2f} ms")
    t.check(abs(tone.hz(SOUND_RATE) - 1000) <= 10, f"the tone at 1000 Hz, got {tone.hz(SOUND_RATE):.1f} Hz")
    t.check(0.3 <= tone.peak <= 0.45, f"about 0.375 of full scale, got {tone.peak:.3f}")


def case_help_and_usage(ctx):
    env = wine_environment(ctx.prefix)
    for args, status, stream, text in (
        (["--help"], 0, "stdout", "Usage: pitank"),
        (["--help"], 0, "stdout", "F2 at the menu"),
        (["--version"], 0, "stdout", "pitank "),
        (["--bogus"], 2, "stderr", "--bogus"),
    ):
        p = subprocess.run(wine_command(ctx.pitank, *args), capture_output=True, env=env,
                           stdin=subprocess.DEVNULL, timeout=60)
        out = getattr(p, stream).decode("utf-8", "replace")
        t.check(p.returncode == status, f"{args}: status {status}, got {p.returncode}")
        t.check(text in out, f"{args}: {text!r} in {out!r}")
    p = subprocess.run(wine_command(ctx.pitank), capture_output=True, env=env,
                       stdin=subprocess.DEVNULL, timeout=60)
    t.check(p.returncode == 1 and b"pitank-batch" in p.stderr,
            f"no console: status 1 naming pitank-batch, got {p.returncode} {p.stderr!r}")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in CASES:
        sys.exit(f"usage: {sys.argv[0]} PITANK_EXE PITANK_BATCH WINEPREFIX {{{','.join(CASES)}}}")
    pitank, batch, prefix = (os.path.abspath(a) for a in sys.argv[1:4])
    case = sys.argv[4]
    with tempfile.TemporaryDirectory(prefix="pitank-wine-console-") as folder:
        ctx = t.Context(pitank, batch, folder)
        ctx.prefix = prefix
        try:
            CASES[case](ctx)
        except t.Failure as e:
            print(f"FAIL {case}: {e}", file=sys.stderr)
            return 1
        finally:
            for cleanup in reversed(ctx.cleanups):
                cleanup()
    print(f"ok {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
