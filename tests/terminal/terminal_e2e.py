#!/usr/bin/env python3
"""pitank in a real terminal: tmux runs the built executable, keys go in with
send-keys, and the screen comes back with capture-pane as characters and
colours.

Every screen is compared cell by cell with what pitank-batch, fed the same
keys, says the program's cell screen holds: each character as the terminal
must show it, and each attribute byte through the VGA colours of xterm's
256-colour palette. A few texts are checked by themselves as well, so that a
failure reads as what the user would see.

Usage: terminal_e2e.py PITANK PITANK_BATCH CASE
"""

import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time

# The xterm-256 colours of the 16 VGA colours.
VGA_XTERM = [16, 19, 34, 37, 124, 127, 130, 145, 59, 63, 83, 87, 203, 207, 227, 231]

# The program's codes for the keys the tests press.
KEY_CODES = {
    "Enter": b"\r",
    "Escape": b"\x1b",
    "Space": b" ",
    "Up": b"\x00H",
    "Down": b"\x00P",
    "BSpace": b"\x08",
}

# How long a screen or an exit may take to come on a busy machine; each wait
# ends as soon as it is there.
SETTLE_SECONDS = 30


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------- the screen


class Cell:
    __slots__ = ("ch", "fg", "bg", "bold", "blink", "reverse")

    def __init__(self, ch, state):
        self.ch = ch
        self.fg = state["fg"]
        self.bg = state["bg"]
        self.bold = state["bold"]
        self.blink = state["blink"]
        self.reverse = state["reverse"]

    def __repr__(self):
        flags = "".join(f for f, on in (("B", self.bold), ("K", self.blink), ("R", self.reverse)) if on)
        return f"{self.ch!r} fg={self.fg} bg={self.bg} {flags}"


def plain_state():
    return {"fg": None, "bg": None, "bold": False, "blink": False, "reverse": False}


def apply_sgr(state, params):
    """Applies one SGR sequence's parameters to the drawing state."""
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(plain_state())
        elif c == 1:
            state["bold"] = True
        elif c == 22:
            state["bold"] = False
        elif c == 5:
            state["blink"] = True
        elif c == 25:
            state["blink"] = False
        elif c == 7:
            state["reverse"] = True
        elif c == 27:
            state["reverse"] = False
        elif 30 <= c <= 37:
            state["fg"] = c - 30
        elif 90 <= c <= 97:
            state["fg"] = c - 90 + 8
        elif c == 39:
            state["fg"] = None
        elif 40 <= c <= 47:
            state["bg"] = c - 40
        elif 100 <= c <= 107:
            state["bg"] = c - 100 + 8
        elif c == 49:
            state["bg"] = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            state["fg" if c == 38 else "bg"] = codes[i + 2]
            i += 2
        elif c in (38, 48) and i + 4 < len(codes) and codes[i + 1] == 2:
            state["fg" if c == 38 else "bg"] = tuple(codes[i + 2 : i + 5])
            i += 4
        i += 1


SGR = re.compile(r"\x1b\[([0-9;]*)m")


def parse_capture(text):
    """Rows of cells from capture-pane -p -e -N (colours carry across lines)."""
    state = plain_state()
    rows = []
    for line in text.split("\n"):
        row = []
        pos = 0
        for m in SGR.finditer(line):
            row += [Cell(ch, state) for ch in line[pos : m.start()]]
            apply_sgr(state, m.group(1))
            pos = m.end()
        row += [Cell(ch, state) for ch in line[pos:]]
        rows.append(row)
    return rows


class Screen:
    def __init__(self, rows, info):
        self.rows = rows
        self.cursor_x = int(info["cursor_x"])
        self.cursor_y = int(info["cursor_y"])
        self.cursor_on = info["cursor_flag"] == "1"

    def text(self, y, x=0, n=None):
        """The characters of row y (from 0), from column x (from 0)."""
        row = self.rows[y] if y < len(self.rows) else []
        end = len(row) if n is None else x + n
        return "".join(c.ch for c in row[x:end])

    def cell(self, x, y):
        return self.rows[y][x]

    def dump(self):
        return "\n".join(self.text(y) for y in range(len(self.rows)))


# ------------------------------------------------- what the program should show


class Expected:
    """The cell screen pitank-batch shows after the same keys."""

    def __init__(self, dump):
        lines = dump.split("\n")
        self.chars = lines[0:25]
        self.attrs = [bytes.fromhex(line) for line in lines[26:51]]
        m = re.search(r"^cursor (\d+) (\d+)$", dump, re.M)
        self.cursor = (int(m.group(1)), int(m.group(2)))


def batch_screen(batch, keys, folder):
    work = os.path.join(folder, "batch")
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    run = subprocess.run([batch], input=keys, cwd=work, capture_output=True, timeout=30)
    check(run.returncode == 3, f"pitank-batch ended with {run.returncode}, not at the end of its keys")
    return Expected(run.stdout.decode("utf-8"))


def differences(screen, expected, left=0, top=0):
    """Where the terminal's screen is not the program's cell screen."""
    found = []
    for y in range(25):
        for x in range(80):
            want_ch = expected.chars[y][x]
            a = expected.attrs[y][x]
            want = (want_ch, VGA_XTERM[a & 15], VGA_XTERM[(a >> 4) & 7], bool(a & 0x80))
            try:
                c = screen.cell(left + x, top + y)
            except IndexError:
                found.append(f"column {x + 1} row {y + 1}: missing")
                continue
            got = (c.ch, c.fg, c.bg, c.blink)
            if got != want or c.bold or c.reverse:
                found.append(f"column {x + 1} row {y + 1}: {c!r}, want {want} (attribute {a:02X})")
    column, row = expected.cursor
    if row <= 25:
        if not screen.cursor_on or (screen.cursor_x, screen.cursor_y) != (left + column - 1, top + row - 1):
            found.append(
                f"cursor at {screen.cursor_x},{screen.cursor_y} shown={screen.cursor_on}, "
                f"want {left + column - 1},{top + row - 1} shown"
            )
    elif screen.cursor_on:
        found.append("cursor shown, want hidden")
    return found


# ---------------------------------------------------------------- the terminal


class Tmux:
    """A private tmux server with one pane running a command."""

    def __init__(self, folder, command, columns=80, rows=25, env=None):
        self.socket = os.path.join(folder, "tmux.sock")
        config = os.path.join(folder, "tmux.conf")
        with open(config, "w") as f:
            f.write("set -g status off\nset -g history-limit 0\n")
        server_env = {k: v for k, v in os.environ.items() if k != "TMUX"}
        # Like CI: no locale of the user's; pitank must find UTF-8 itself.
        for k in list(server_env):
            if k == "LANG" or k.startswith("LC_"):
                del server_env[k]
        server_env.update(env or {})
        self.server_env = server_env
        args = ["new-session", "-d", "-s", "t", "-x", str(columns), "-y", str(rows)]
        for k, v in (env or {}).items():
            args += ["-e", f"{k}={v}"]
        # tmux 3.3a's new server now and then exits before its first client
        # is served ("server exited unexpectedly") when many start at once;
        # its pane never ran, so starting it again is safe.
        for attempt in range(3):
            started = subprocess.run(
                ["tmux", "-S", self.socket, "-f", config] + args + [command],
                env=server_env, cwd=folder, capture_output=True, timeout=10,
            )
            if started.returncode == 0:
                break
            self.close()
            time.sleep(0.2)
        else:
            raise RuntimeError("tmux would not start: " + started.stderr.decode("utf-8", "replace"))
        self.resize(columns, rows)

    def run(self, *args):
        out = subprocess.run(
            ["tmux", "-S", self.socket] + list(args),
            env=self.server_env, capture_output=True, check=True, timeout=10,
        )
        return out.stdout.decode("utf-8", "replace")

    def resize(self, columns, rows):
        self.run("resize-window", "-t", "t", "-x", str(columns), "-y", str(rows))

    def keys(self, *names):
        self.run("send-keys", "-t", "t", *names)

    def type(self, text):
        self.run("send-keys", "-t", "t", "-l", text)

    def info(self, *names):
        fmt = "|".join("#{" + n + "}" for n in names)
        return dict(zip(names, self.run("display", "-p", "-t", "t", fmt).rstrip("\n").split("|")))

    def screen(self):
        text = self.run("capture-pane", "-p", "-e", "-N", "-t", "t")
        return Screen(parse_capture(text), self.info("cursor_x", "cursor_y", "cursor_flag"))

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self.server_env,
                       capture_output=True, timeout=10)


def settle(terminal, expected, left=0, top=0):
    """Waits until the terminal shows the expected cell screen; the screen."""
    deadline = time.monotonic() + SETTLE_SECONDS
    while True:
        screen = terminal.screen()
        found = differences(screen, expected, left, top)
        if not found:
            return screen
        if time.monotonic() > deadline:
            raise Failure(
                f"{len(found)} differences, first:\n  " + "\n  ".join(found[:12])
                + "\nscreen:\n" + screen.dump()
            )
        time.sleep(0.05)


def wait_for(terminal, what, predicate):
    deadline = time.monotonic() + SETTLE_SECONDS
    while True:
        screen = terminal.screen()
        if predicate(screen):
            return screen
        if time.monotonic() > deadline:
            raise Failure(f"never saw {what}; screen:\n{screen.dump()}")
        time.sleep(0.05)


class Session:
    """pitank in tmux, started from a shell that notes the terminal's modes
    before and after it and its exit status; with the program's cell screen
    alongside."""

    def __init__(self, ctx, columns=80, rows=25, env=None, shell_setup="", job_control=False,
                 args=()):
        self.ctx = ctx
        self.sent = b""
        self.modes_before = os.path.join(ctx.folder, "modes.before")
        self.modes_after = os.path.join(ctx.folder, "modes.after")
        self.status_file = os.path.join(ctx.folder, "status")
        # A case may start several sessions in turn: none reads another's status.
        if os.path.exists(self.status_file):
            os.remove(self.status_file)
        q = shlex.quote
        run = f"{' '.join(q(a) for a in (ctx.pitank, *args))}; s=$?; "
        if job_control:
            # Ctrl-Z stops pitank as in an interactive shell; a line typed
            # at the shell then brings it back with fg, up to three times
            # (not in a loop: a stopped job ends the shell's loop).
            run = f"set -m; {run}" + "[ $s = 148 ] && { read -r _; fg; s=$?; }; " * 3
        script = (
            f"{shell_setup}stty -g > {q(self.modes_before)}; printf 'shell screen\\n'; "
            f"{run}stty -g > {q(self.modes_after)}; echo $s > {q(self.status_file)}; "
            "echo status=$s; exec sleep 60"
        )
        environment = {"SDL_AUDIODRIVER": "dummy"}
        environment.update(env or {})
        self.terminal = Tmux(ctx.folder, "bash -c " + q(script), columns, rows, environment)
        ctx.cleanups.append(self.terminal.close)

    def press(self, *steps):
        """Each step a key name of KEY_CODES or a text to type."""
        for step in steps:
            if step in KEY_CODES:
                self.terminal.keys(step)
                self.sent += KEY_CODES[step]
            else:
                self.terminal.type(step)
                self.sent += step.encode("ascii")

    def expected(self):
        return batch_screen(self.ctx.batch, self.sent, self.ctx.folder)

    def settle(self, left=0, top=0):
        return settle(self.terminal, self.expected(), left, top)

    def status(self):
        """pitank's exit status, once it has ended (128 + N for signal N)."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while time.monotonic() < deadline:
            try:
                with open(self.status_file) as f:
                    text = f.read()
                if text.endswith("\n"):
                    return int(text)
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise Failure("the program did not end")


class Context:
    def __init__(self, pitank, batch, folder):
        self.pitank = pitank
        self.batch = batch
        self.folder = folder
        self.cleanups = []


def colours(cell):
    return (cell.fg, cell.bg)


def xterm(attribute):
    return (VGA_XTERM[attribute & 15], VGA_XTERM[(attribute >> 4) & 7])


# The typical design: anode voltage, anode current, loaded Q, frequency, load.
DESIGN = ["2000", "Enter", "400", "Enter", "12", "Enter", "14.2", "Enter", "75", "Enter"]


# ---------------------------------------------------------------- the cases


def case_settings_dialog(ctx):
    s = Session(ctx)
    screen = s.settle()
    check("Расчет П-контура лампового УМ КВ передатчика" in screen.text(0), "title on row 1")
    check(screen.text(9, 21, 32) == '│  [■] - В файл "RESULT.TBL"   │', "file option marked")
    check(colours(screen.cell(1, 5)) == xterm(0x70), "key help black on light grey")
    check(colours(screen.cell(0, 24)) == xterm(0x07), "0x07 is VGA light grey on black, not pair 0")
    check(screen.cursor_on and (screen.cursor_x, screen.cursor_y) == (25, 9), "cursor on the mark")

    s.press("Down")
    s.settle()
    # Space sounds a 30 ms tone; the Down typed during it still counts.
    s.press("Space", "Down", "Up")
    screen = s.settle()
    check(screen.text(10, 21, 32) == "│  [■] - На принтер            │", "printer marked")
    check(screen.text(9, 21, 32) == '│  [ ] - В файл "RESULT.TBL"   │', "file unmarked")

    s.press("Escape")
    check(s.status() == 0, "Esc in the dialog ends with status 0")


def case_typical_road(ctx):
    s = Session(ctx)
    s.settle()
    s.press("Enter", *DESIGN)
    screen = s.settle()
    check("Анодное напряжение    :██2000.0" in screen.text(2), "anode voltage echoed")
    check("Частота :██14.200    МГц" in screen.text(2), "frequency echoed")
    check("Сопр.анод. нагрузки:  2500.0    Ом" in screen.text(6), "anode load resistance")
    check(screen.text(13, 26, 11) == "   2.7 мкГн", "L in the circuit drawing")
    check(colours(screen.cell(29, 13)) == xterm(0x4F), "L in the result colours")
    check("═╪═ C₁" in screen.text(18) and "═╪═ C₂" in screen.text(18), "shunt capacitors")
    check("53.8 пФ" in screen.text(19) and "273.5 пФ" in screen.text(19), "C1 and C2")
    check("←───‖───┬────╭╮╭╮╭╮╭╮╭╮╭╮────┬───────┘" in screen.text(15), "the line with coil and Cp")
    check(screen.text(15, 59, 17) == "    РАСЧЕТ L₁    ", "menu item 1")
    check(all(colours(screen.cell(x, 15)) == xterm(0x0E) for x in range(59, 76)), "bar on item 1")
    check(colours(screen.cell(59, 16)) == xterm(0x3F), "other items in the menu colours")
    check(not screen.cursor_on, "no cursor in the menu")

    s.press("Enter", "5", "Enter", "7", "Enter")
    s.settle()
    s.press("x")
    screen = s.settle()
    check(all(colours(screen.cell(x, 19)) == xterm(0x0E) for x in range(59, 76)), "bar on output")

    s.press("Enter")
    screen = s.settle()
    check(all(colours(screen.cell(x, 16)) == xterm(0x0E) for x in range(59, 76)), "bar on frequency")
    with open(os.path.join(ctx.folder, "result.tbl"), "rb") as f:
        table = f.read()
    lines = table.split(b"\r\n")
    check(len(lines) == 8 and lines[-1] == b"", f"header and one row, got {len(lines) - 1} lines")
    check(all(len(line) == 153 for line in lines[:-1]), "lines of 153 characters")
    check(b"2000" in lines[6] and b"14.2" in lines[6], "the design's row")

    s.press("Escape")
    check(s.status() == 0, "exit status 0")


def case_coil_screen(ctx):
    s = Session(ctx)
    s.settle()
    s.press("Enter", *DESIGN, "Enter")
    screen = s.settle()
    check("Расчет для индуктивности  2.67     мкГн" in screen.text(2), "coil heading")
    check("Подводимая мощность  800.0    Вт" in screen.text(2), "supplied power")
    check(colours(screen.cell(1, 1)) == xterm(0x3F), "coil screen box")
    s.press("5", "Enter")
    s.settle()
    s.press("7", "Enter")
    screen = s.settle()
    check("Число витков    : █ 9.9" in screen.text(10), "turns")
    check("Диаметр провода, не менее : █5.25   мм." in screen.text(12), "wire diameter")
    check(colours(screen.cell(14, 8)) == xterm(0x36), "the winding in brown on cyan")
    s.press("BSpace")
    screen = s.settle()
    check(screen.text(15, 59, 17) == "    РАСЧЕТ L₁    ", "main screen back")


def case_message_box(ctx):
    s = Session(ctx)
    s.settle()
    # A load of 1 ohm: a ratio the network cannot match, told in a box.
    s.press("Enter", *DESIGN[:-2], "1", "Enter")
    screen = s.settle()
    y = next(y for y in range(25) if "Слишком большое отношение" in screen.text(y))
    x = screen.text(y).index("Слишком")
    check(screen.cell(x, y).blink and colours(screen.cell(x, y)) == xterm(0xCE),
          "the message blinks, yellow on red")
    check(not screen.cell(x - 2, y).blink, "the frame does not blink")
    s.press(" ")
    screen = s.settle()
    check(all(colours(screen.cell(x, 17)) == xterm(0x0E) for x in range(59, 76)), "bar on other load")


def check_given_back(s, status):
    check(s.status() == status, f"exit status {status}, got {s.status()}")
    screen = wait_for(s.terminal, "the shell's status line", lambda sc: "status=" in sc.dump())
    check(screen.text(0).startswith("shell screen"), "the shell's own screen is back")
    line = next(y for y in range(len(screen.rows)) if "status=" in screen.text(y))
    check(all(c.fg is None and c.bg is None and not c.bold for c in screen.rows[line]),
          "plain colours after the program")
    i = s.terminal.info("alternate_on", "cursor_flag", "keypad_flag", "keypad_cursor_flag")
    check(i["alternate_on"] == "0", "alternate screen left")
    check(i["cursor_flag"] == "1", "cursor visible")
    check(i["keypad_flag"] == "0" and i["keypad_cursor_flag"] == "0", "keypad back to normal")
    with open(s.modes_before) as b, open(s.modes_after) as a:
        check(b.read() == a.read(), "terminal modes as they were")


def case_esc_gives_back(ctx):
    s = Session(ctx)
    s.settle()
    s.press("Enter", *DESIGN)
    s.settle()
    s.press("Escape")
    check_given_back(s, 0)


def case_ctrl_c_gives_back(ctx):
    # The shell runs a handler of its own for Ctrl-C, so that it outlives
    # pitank and pitank starts with Ctrl-C at its default action.
    s = Session(ctx, shell_setup="trap : INT; ")
    s.settle()
    s.press("Enter", "20")
    screen = s.settle()
    check("██20" in screen.text(2), "in the middle of a number")
    s.terminal.keys("C-c")
    check_given_back(s, 130)


def case_small_terminal(ctx):
    s = Session(ctx, columns=70, rows=20)
    screen = wait_for(s.terminal, "the size notice", lambda sc: "80x25" in sc.text(0))
    check("70x20" in screen.text(0), "the notice names the size")
    check(all(screen.text(y).strip() == "" for y in range(1, 20)), "nothing else shown")
    check(not screen.cursor_on, "no cursor with the notice")
    s.press("Down")  # kept until the terminal is large enough
    time.sleep(0.2)
    check("80x25" in s.terminal.screen().text(0), "still waiting")
    s.terminal.resize(80, 25)
    s.settle()
    s.terminal.resize(100, 30)
    screen = s.settle(left=10, top=2)
    check(screen.text(0).strip() == "" and screen.text(12, 0, 10).strip() == "", "centred")


class Tone:
    """One stretch of sound in a recording."""

    def __init__(self, start):
        self.start = self.end = start
        self.changes = []  # sample positions where the sign changes
        self.peak = 0.0

    def ms(self, rate):
        return (self.end - self.start + 1) * 1000 / rate

    def hz(self, rate):
        """From the half periods between the first and the last sign change."""
        if len(self.changes) < 3:
            return 0.0
        return (len(self.changes) - 1) / 2 / ((self.changes[-1] - self.changes[0]) / rate)


def tones_in(samples, rate):
    """The tones of a recording; a millisecond of silence parts two tones."""
    tones = []
    tone = None
    last = 0.0
    for i, v in enumerate(samples):
        if abs(v) > 1e-4:
            if tone is None or i - tone.end > rate // 1000:
                tone = Tone(i)
                tones.append(tone)
            elif (v > 0) != (last > 0):
                tone.changes.append(i)
            tone.end, tone.peak, last = i, max(tone.peak, abs(v)), v
    return tones


def await_whole_tones(read, rate, count=1):
    """Waits until a recording still being written holds count tones, the
    last followed by 10 ms of silence, however late a busy machine plays
    them; read() gives the samples so far."""
    deadline = time.monotonic() + SETTLE_SECONDS
    while True:
        samples = read()
        tones = tones_in(samples, rate)
        if len(tones) >= count and len(samples) - 1 - tones[-1].end >= rate // 100:
            return
        if time.monotonic() > deadline:
            raise Failure(f"the recording never held {count} whole tones")
        time.sleep(0.05)


def float_samples(path):
    """The samples of a raw float32 recording so far."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return ()
    return struct.unpack(f"<{len(data) // 4}f", data[: len(data) // 4 * 4])


def case_suspend_resize_resume(ctx):
    s = Session(ctx, job_control=True)
    s.settle()
    s.press("Enter", *DESIGN[:4], "1")  # half of the loaded Q
    s.settle()
    for stops, (stopped, resumed) in enumerate((((100, 30), (10, 2)), ((70, 20), None)), 1):
        s.terminal.keys("C-z")
        wait_for(s.terminal, "the shell after Ctrl-Z", lambda sc: sc.dump().count("Stopped") == stops)
        s.terminal.resize(*stopped)
        s.terminal.keys("Enter")  # fg
        if resumed:
            s.settle(*resumed)  # drawn at once where the new size puts it
        else:
            screen = wait_for(s.terminal, "the size notice", lambda sc: "70x20" in sc.text(0))
            check(all(screen.text(y).strip() == "" for y in range(1, 20)), "only the notice")
        s.terminal.resize(80, 25)
        s.settle()
    s.terminal.resize(90, 27)  # a resize after fg, which once ended the program
    screen = s.settle(5, 1)
    check("Добротность контура   :██1 " in screen.text(7), "the number typed so far is kept")
    s.press("2", "Enter", *DESIGN[6:])
    screen = s.settle(5, 1)
    check("Сопр.анод. нагрузки:  2500.0    Ом" in screen.text(7), "the design goes on: " + screen.text(7))
    s.press("Escape")
    check(s.status() == 0, "status 0 at the end")


# What terminals send for keys and reports that curses may not know as keys
# (screen's description lacks the keys with Ctrl and Shift; tmux's has them,
# and both take \e[M for the start of a mouse report): each must be ignored
# whole, never taken for Esc or typed.
FOREIGN_SEQUENCES = [
    ("Alt+x", "1b 78"),
    ("Ctrl+Up", "1b 5b 31 3b 35 41"),
    ("Shift+Right", "1b 5b 31 3b 32 43"),
    ("a mouse report", "1b 5b 4d 20 21 21"),
    ("an SGR mouse report", "1b 5b 3c 30 3b 31 30 3b 35 4d"),
    ("an empty paste", "1b 5b 32 30 30 7e 1b 5b 32 30 31 7e"),
    ("Ctrl-Q", "11"),
    ("Ctrl-S", "13"),  # last: with flow control on, nothing after it would show
]


def send_foreign(s, where):
    for name, hex_bytes in FOREIGN_SEQUENCES:
        s.terminal.run("send-keys", "-t", "t", "-H", *hex_bytes.split())
        time.sleep(0.1)  # apart, as typed
        check(os.path.exists(s.status_file) is False, f"{name} at {where} ended the program")


def foreign_sequences(ctx, term):
    s = Session(ctx, shell_setup=f"export TERM={term}; ")
    s.settle()
    send_foreign(s, "the settings dialog")
    s.settle()
    s.press("Enter", *DESIGN)
    s.settle()
    send_foreign(s, "the menu")
    s.settle()
    s.press("Down", "Enter", "14")  # another frequency, half typed
    s.settle()
    send_foreign(s, "a number field")
    # Bracketed paste is not asked for; markers sent anyway leave the text.
    s.terminal.run("send-keys", "-t", "t", "-H", *"1b 5b 32 30 30 7e 2e 32 1b 5b 32 30 31 7e".split())
    s.sent += b".2"
    screen = s.settle()
    check("Частота :██14.2 " in screen.text(2), "the field keeps its text: " + screen.text(2))
    s.press("Enter")
    s.settle()
    s.press("Escape")
    check_given_back(s, 0)  # flow control as it was, too


def case_foreign_sequences(ctx):
    foreign_sequences(ctx, "tmux-256color")


def case_foreign_sequences_screen(ctx):
    foreign_sequences(ctx, "screen-256color")


def case_tone(ctx):
    raw = os.path.join(ctx.folder, "speaker.raw")
    s = Session(ctx, env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": raw})
    s.settle()
    s.press("Space")  # marks the option: 1000 Hz for 30 ms
    screen = s.settle()
    check("CRITICAL" not in screen.dump() and "SDL" not in screen.dump(), "no library message on screen")
    rate = 48000
    await_whole_tones(lambda: float_samples(raw), rate)
    s.press("Escape")
    check(s.status() == 0, "status 0")
    tones = tones_in(float_samples(raw), rate)
    check(len(tones) == 1, f"one tone, got {[(t.start, t.ms(rate)) for t in tones]}")
    tone = tones[0]
    check(abs(tone.ms(rate) - 30) <= 2, f"the tone 30 ms long, got {tone.ms(rate):.2f} ms")
    check(abs(tone.hz(rate) - 1000) <= 10, f"the tone at 1000 Hz, got {tone.hz(rate):.1f} Hz")
    check(0.3 <= tone.peak <= 0.45, f"about 0.375 of full scale, got {tone.peak:.3f}")


def case_bell(ctx):
    """Where a typo's beep goes: the terminal's bell over SSH and when asked,
    the sound card on a local terminal with a sound device."""
    ssh = {"SSH_CONNECTION": "192.0.2.1 50000 192.0.2.2 22"}
    no_card = {"SDL_AUDIODRIVER": "pitank_no_such_driver"}
    for env, args, rings in (
            (ssh, (), True),
            ({"SSH_TTY": "/dev/pts/9"}, (), True),
            ({}, (), False),              # local, SDL's dummy device opens
            (no_card, (), True),          # local, but no device opens
            (ssh, ("--sound=off",), False),
            (ssh, ("--sound=device",), False),
            ({}, ("--sound=bell",), True)):
        what = f"{env} {args}"
        s = Session(ctx, env=env, args=args)
        s.settle()
        s.press("Down", "Up")  # the dialog's clicks ring nothing
        s.settle()
        check(s.terminal.info("window_bell_flag")["window_bell_flag"] == "0", f"{what}: a click rang")
        s.press("Enter", "12,5", "Enter")  # a typo
        s.settle()
        time.sleep(0.3)  # the typo's tone lasts 150 ms
        flag = s.terminal.info("window_bell_flag")["window_bell_flag"]
        check(flag == ("1" if rings else "0"), f"{what}: the bell flag is {flag} after a typo")
        s.press(*DESIGN, "Escape")
        check(s.status() == 0, f"{what}: status 0")
        s.terminal.close()


def case_no_device_unless_asked(ctx):
    """--sound=off and --sound=bell never open the sound device; the card
    would write the disk driver's file at its opening."""
    for args in (("--sound=off",), ("--sound=bell",)):
        raw = os.path.join(ctx.folder, "speaker.raw")
        s = Session(ctx, env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": raw}, args=args)
        s.settle()
        s.press("Space")  # marks the option: 1000 Hz for 30 ms
        s.settle()
        time.sleep(0.3)
        s.press("Escape")
        check(s.status() == 0, f"{args}: status 0")
        check(not os.path.exists(raw), f"{args}: the sound device was opened")
        s.terminal.close()


def case_not_a_terminal(ctx):
    for stdin, stdout in ((subprocess.DEVNULL, subprocess.PIPE), (None, subprocess.PIPE)):
        run = subprocess.run([ctx.pitank], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                             cwd=ctx.folder, timeout=10)
        err = run.stderr.decode()
        check(run.returncode == 1, f"status 1, got {run.returncode}")
        check(err.count("\n") == 1 and "pitank-batch" in err, f"one line naming pitank-batch: {err!r}")
        check(run.stdout == b"", "nothing sent to the terminal")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


def run_case(cases, prefix):
    """Runs the case named on the command line (after PITANK and PITANK_BATCH)
    in a fresh folder; the exit status of a test script."""
    if len(sys.argv) != 4 or sys.argv[3] not in cases:
        sys.exit(f"usage: {sys.argv[0]} PITANK PITANK_BATCH {{{','.join(cases)}}}")
    if shutil.which("tmux") is None:
        sys.exit("tmux is needed for these tests")
    pitank, batch, case = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        ctx = Context(pitank, batch, folder)
        try:
            cases[case](ctx)
        except Failure as e:
            print(f"FAIL {case}: {e}", file=sys.stderr)
            return 1
        finally:
            for cleanup in reversed(ctx.cleanups):
                cleanup()
    print(f"ok {case}")
    return 0


def main():
    return run_case(CASES, "pitank-terminal-")

if __name__ == "__main__":
    sys.exit(main())
