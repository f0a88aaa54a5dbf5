#!/usr/bin/env python3
"""Measures pitank against its performance targets and prints one table.

Every figure comes from this run, taken side by side with its peer where the
target names one: Debian's dialog for the terminal, /bin/true for starting a
process, a C program of the same arithmetic for pitank-calc's csv (pi_csv,
built beside the programs) and iconv for its --table. Programs are pinned to
one processor; the driver runs on another when there is one. What hyperfine
warns of is printed under the table.

    measure.py BUILD_DIR [--quick]

Exit status: 0 when everything could be measured (a missed target is a row
saying "no", not a failure), 2 when a measurement itself failed.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cell_screens import needed_bytes_per_key  # noqa: E402
from pty_session import PtySession, SessionError  # noqa: E402

# The typical road of a design: accept the settings, five entries, the coil
# (diameter, length, a key to close), the output, Esc.
ROAD = b"\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r\x1b"
# Up to the menu after the first calculation.
TO_MENU = b"\r2000\r400\r12\r14.2\r75\r"
# pitank-calc: one design in each of the nine bands, the coil included.
CALC_BANDS = ["-V", "2000", "-I", "400", "-Q", "12", "--bands", "-R", "75", "-D", "5", "-l", "7"]
# What a terminal sends for Down and Up while the keypad is in its
# application mode (curses programs switch it on).
DOWN = b"\x1bOB"
UP = b"\x1bOA"

# The terminal of every measurement, and the 16-colour one beside it.
TERM = "xterm-256color"
TERM_16 = "xterm-16color"

DIALOG_TEXT = "Расчет П-контура лампового УМ КВ передатчика"
DIALOG_MSGBOX = ["dialog", "--msgbox", DIALOG_TEXT, "7", "60"]
DIALOG_MENU = ["dialog", "--menu", DIALOG_TEXT, "14", "60", "6"] + [
    w for i, item in enumerate(["РАСЧЕТ L1", "ДРУГАЯ ЧАСТОТА", "ДРУГАЯ НАГРУЗКА", "РАСЧЕТ С НАЧАЛА", "ВЫВОД РЕЗУЛЬТ.", "ВЫХОД"], 1) for w in (str(i), item)
]

TARGET_DIGIT_BYTES = 32
TARGET_MENU_BYTES = 64
TARGET_ROAD_RATIO = 1.5
TARGET_BATCH_RUNS = 300
TARGET_RSS_RATIO = 1.5
TARGET_BATCH_RSS_KIB = 8 * 1024
TARGET_CSV_RATIO = 1.2
TARGET_CSV_RSS_KIB = 10 * 1024
TARGET_TABLE_RATIO = 2.0
# The entries of the designs that pitank-calc and its C peer both make.
CSV_ENTRIES = ["2000", "400", "12", "75"]


class MeasureError(Exception):
    pass


class Bench:
    def __init__(self, build, quick):
        build = os.path.abspath(build)
        self.pitank = os.path.join(build, "pitank")
        self.batch = os.path.join(build, "pitank-batch")
        self.calc = os.path.join(build, "pitank-calc")
        self.pi_csv = os.path.join(build, "pi_csv")
        self.quick = quick
        for exe in (self.pitank, self.batch, self.calc, self.pi_csv):
            if not os.access(exe, os.X_OK):
                raise MeasureError(f"{exe} is not built")
        for tool in ("dialog", "hyperfine", "/usr/bin/time"):
            if shutil.which(tool) is None:
                raise MeasureError(f"{tool} is not installed")
        cpus = sorted(os.sched_getaffinity(0))
        # The programs get the last processor, the driver the others.
        self.cpu = cpus[-1]
        if len(cpus) > 1:
            os.sched_setaffinity(0, set(cpus[:-1]))
        self.work = tempfile.mkdtemp(prefix="pitank-bench-")
        self.env = dict(os.environ)
        self.env.update({"TERM": TERM, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "HOME": self.work})
        self.env.pop("TMUX", None)
        # A sound device that is always there, so that opening it is part of
        # every figure; a driver chosen by the caller is kept.
        self.env.setdefault("SDL_AUDIODRIVER", "dummy")
        self.rows = []
        # What hyperfine warned of, for each row: shown under the table.
        self.warnings = []

    def cleanup(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        return path

    def session(self, argv, cwd, wrapped=False, term=None):
        env = self.env if term is None else dict(self.env, TERM=term)
        return PtySession(argv, env=env, cwd=cwd, cpu=self.cpu, wrapped=wrapped)

    def row(self, target, ours, peer, ratio, met):
        # A figure measured beside its peer without a target of its own: met is None.
        self.rows.append((target, ours, peer, ratio, "" if met is None else "yes" if met else "no"))

    # ------------------------------------------------------------ 1 first frame

    def first_frame_ms(self, argv, end_keys):
        s = self.session(argv, self.folder("frame"))
        try:
            s.settle()
            if s.status is not None or s.last_byte_at is None:
                raise MeasureError(f"{argv[0]} ended at once with status {s.status}")
            ms = (s.last_byte_at - s.started) * 1000
            s.send(end_keys)
            s.finish()
        finally:
            s.kill()
        return ms

    def first_frame(self):
        runs = 5 if self.quick else 30
        ours, peer = [], []
        for _ in range(runs):  # in turn, so that both meet the same machine
            ours.append(self.first_frame_ms([self.pitank], b"\x1b"))
            peer.append(self.first_frame_ms(DIALOG_MSGBOX, b"\r"))
        a, b = statistics.median(ours), statistics.median(peer)
        self.row(f"1 first frame, median of {runs}", f"{a:.2f} ms", f"{b:.2f} ms (dialog)", f"{a / b:.2f}", a <= b)

    # ------------------------------------------------------------ 2 waiting

    def waiting(self):
        seconds = 2 if self.quick else 10
        s = self.session([self.pitank], self.folder("wait"))
        try:
            s.settle()
            s.press(b"\r")
            field = s.idle_cost(seconds)
            s.press(TO_MENU[1:])
            menu = s.idle_cost(seconds)
            # Moving the bar clicks: the sound device opens for the tone.
            s.press(DOWN)
            clicked = s.idle_cost(seconds)
            s.send(b"\x1b")
            s.finish()
        finally:
            s.kill()
        d = self.session(DIALOG_MSGBOX, self.folder("wait"))
        try:
            d.settle()
            peer = d.idle_cost(seconds)
            d.send(b"\r")
            d.finish()
        finally:
            d.kill()
        for where, (ticks, wakes) in (
            ("number field", field),
            ("menu", menu),
            ("menu after a click", clicked),
        ):
            self.row(
                f"2 waiting {seconds} s at the {where}",
                f"{ticks} ticks, {wakes} wake-ups",
                f"{peer[0]} ticks, {peer[1]} wake-ups (dialog)",
                "",
                ticks == 0 and wakes == 0,
            )

    # ------------------------------------------------------------ 3 bytes

    def bytes_sent(self):
        needed = sum(needed_bytes_per_key(self.batch, ROAD, self.folder("dumps")))
        # The colours of a 256-colour terminal (the usual one) take twice the
        # bytes of the 16 ANSI ones: both are measured where both are known.
        terms = [t for t in (TERM, TERM_16) if t == TERM or has_terminfo(t)]
        for term in terms:
            self.terminal_bytes(term, needed)

    def terminal_bytes(self, term, needed):
        where = "" if term == TERM else f" ({term})"
        s = self.session([self.pitank], self.folder("bytes"), term=term)
        per_key = []
        try:
            per_key.append(len(s.settle()))
            for key in ROAD:
                per_key.append(len(s.press(bytes([key]))))
            status = s.finish()
        finally:
            s.kill()
        if status != 0:
            raise MeasureError(f"pitank ended the typical road with status {status}")
        total = len(s.output)
        digits = max(n for key, n in zip(ROAD, per_key[1:]) if chr(key).isdigit())
        self.row(f"3 echo of one digit, most{where}", f"{digits} B", "", f"≤ {TARGET_DIGIT_BYTES} B", digits <= TARGET_DIGIT_BYTES)

        ours = self.menu_move([self.pitank], TO_MENU, b"\x1b", self.folder("menu"), term)
        peer = self.menu_move(DIALOG_MENU, b"", b"\r", self.folder("menu"), term)
        self.row(
            f"3 menu bar move, most{where}",
            f"{ours} B",
            f"{peer} B (dialog --menu)",
            f"≤ {TARGET_MENU_BYTES} B",
            ours <= TARGET_MENU_BYTES,
        )
        ratio = total / needed
        self.row(
            f"3 typical road, all bytes{where}",
            f"{total} B",
            f"{needed} B (changed cells)",
            f"{ratio:.2f}",
            ratio <= TARGET_ROAD_RATIO,
        )

    def menu_move(self, argv, to_menu, end_keys, cwd, term):
        s = self.session(argv, cwd, term=term)
        try:
            s.settle()
            if to_menu:
                s.press(to_menu)
            moved = [len(s.press(key)) for key in (DOWN, UP, DOWN)]
            s.send(end_keys)
            s.finish()
        finally:
            s.kill()
        return max(moved)

    # ------------------------------------------------------------ 4 batch

    def started_per_second(self, row, commands, folder, failing=False):
        """Runs per second of each command, on one core, by hyperfine with no
        shell between it and the program (a shell's start, which hyperfine
        takes off, is as long as the program's): rounds of the commands in
        turn, each round in the other order, so that all meet the same
        machine. failing: a status other than 0 is the program's own."""
        rounds, runs = (4, 15) if self.quick else (12, 40)
        times = [[] for _ in commands]
        for n in range(rounds):
            order = list(range(len(commands)))[:: 1 if n % 2 == 0 else -1]
            report = os.path.join(self.work, f"hyperfine-{folder}-{n}.json")
            run = subprocess.run(
                ["taskset", "-c", str(self.cpu), "hyperfine", "--style", "none", "-N", "--export-json", report,
                 "--runs", str(runs), "--warmup", "3"]
                + (["--ignore-failure"] if failing else [])
                + [commands[k] for k in order],
                cwd=self.folder(folder),
                env=self.env,
                capture_output=True,
                text=True,
            )
            if run.returncode != 0:
                raise MeasureError(f"hyperfine failed: {run.stderr.strip()}")
            self.hyperfine_warnings(row, run.stdout + run.stderr)
            with open(report) as f:
                for k, result in zip(order, json.load(f)["results"]):
                    times[k] += result["times"]
        return [1 / statistics.median(t) for t in times]

    def hyperfine_warnings(self, row, output):
        for line in output.splitlines():
            line = line.strip()
            if line.startswith("Warning") and (row, line) not in self.warnings:
                self.warnings.append((row, line))

    def batch_runs(self):
        # With no keys the program starts, shows its first screen, finds its
        # input at an end and stops with status 3.
        row = "4 batch start-up to the first key, one core"
        ours, peer = self.started_per_second(row, [self.batch, "/bin/true"], "batch", failing=True)
        self.row(
            row,
            f"{ours:.0f} runs/s",
            f"{peer:.0f} runs/s (/bin/true)",
            f"{ours / peer:.2f}",
            ours >= TARGET_BATCH_RUNS,
        )

    # ------------------------------------------------------------ 5 memory

    def peak_rss_kib(self, argv, keys, cwd):
        """Peak resident memory, as /usr/bin/time -v tells it, of argv run in
        a terminal through keys."""
        report = os.path.join(self.work, "time.txt")
        s = self.session(["/usr/bin/time", "-v", "-o", report] + argv, cwd, wrapped=True)
        try:
            s.settle()
            for key in keys:
                s.press(bytes([key]))
            s.finish()
        finally:
            s.kill()
        return time_v_peak(report)

    def memory(self):
        # Like dialog's run: up to the first frame, then out. And a whole
        # design, whose tones bring in the sound device.
        dialog = self.peak_rss_kib(DIALOG_MSGBOX, b"\r", self.folder("memory"))
        for what, keys in (("to the first frame", b"\x1b"), ("typical road", ROAD)):
            ours = self.peak_rss_kib([self.pitank], keys, self.folder("memory"))
            self.row(
                f"5 peak memory, {what}",
                f"{ours / 1024:.1f} MiB",
                f"{dialog / 1024:.1f} MiB (dialog)",
                f"{ours / dialog:.2f}",
                ours <= TARGET_RSS_RATIO * dialog,
            )
        report = os.path.join(self.work, "time.txt")
        with open(os.path.join(self.work, "road.keys"), "wb") as keys:
            keys.write(ROAD)
        with open(os.path.join(self.work, "road.keys"), "rb") as keys:
            subprocess.run(
                ["/usr/bin/time", "-v", "-o", report, self.batch],
                stdin=keys,
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                cwd=self.folder("memory"),
                env=self.env,
                check=True,
            )
        batch = time_v_peak(report)
        self.row("5 pitank-batch peak memory", f"{batch / 1024:.1f} MiB", "", "< 8 MiB", batch < TARGET_BATCH_RSS_KIB)


    # ------------------------------------------------------------ 6 pitank-calc

    def calc_runs(self):
        """pitank-calc designing all nine bands with the coil, runs per second
        beside /bin/true, and its peak memory."""
        argv = [self.calc] + CALC_BANDS
        row = "6 pitank-calc --bands with the coil, one core"
        ours, peer = self.started_per_second(row, [" ".join(argv), "/bin/true"], "calc")
        self.row(row, f"{ours:.0f} runs/s", f"{peer:.0f} runs/s (/bin/true)", f"{ours / peer:.2f}", None)
        memory = os.path.join(self.work, "time-calc.txt")
        subprocess.run(
            ["/usr/bin/time", "-v", "-o", memory] + argv,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            cwd=self.folder("calc"),
            env=self.env,
            check=True,
        )
        peak = time_v_peak(memory)
        self.row("6 pitank-calc --bands peak memory", f"{peak / 1024:.1f} MiB", "", "", None)

    # ------------------------------------------------------------ 7 at scale

    def side_by_side(self, ours, peer):
        """Medians of seconds and peaks of the two commands, run in turn."""
        runs = 1 if self.quick else 3
        figures = {0: [], 1: []}
        for _ in range(runs):
            for k, argv in ((0, ours), (1, peer)):
                figures[k].append(self.timed(argv))
        return [(statistics.median(t for t, _ in figures[k]), max(m for _, m in figures[k])) for k in (0, 1)]

    def timed(self, argv):
        """Seconds and peak memory (KiB) of one run, as /usr/bin/time -v tells
        them, on the programs' processor, its output thrown away."""
        report = os.path.join(self.work, "time-scale.txt")
        started = time.perf_counter()
        subprocess.run(
            ["taskset", "-c", str(self.cpu), "/usr/bin/time", "-v", "-o", report] + argv,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            cwd=self.work,
            env=self.env,
            check=True,
        )
        return time.perf_counter() - started, time_v_peak(report)

    def scale(self):
        """10^6 designs as csv from a file against the C program of the same
        arithmetic, and --table of 10^6 rows against iconv (10^4 in --quick)."""
        count = 10**4 if self.quick else 10**6
        frequencies = [f"{3 + i * 25 / count:.6f}\n" for i in range(count)]
        v, i, q, r = CSV_ENTRIES

        def commands(name, listed):
            path = os.path.join(self.work, name)
            with open(path, "w") as f:
                f.writelines(listed)
            return ([self.calc, "-V", v, "-I", i, "-Q", q, "-R", r, "-f", "@" + path, "--format", "csv"],
                    [self.pi_csv, v, i, q, r, path])

        self.same_designs(*commands("sample.txt", frequencies[:: count // 200]))
        calc, peer = commands("frequencies.txt", frequencies)
        (ours, ours_peak), (theirs, theirs_peak) = self.side_by_side(calc, peer)
        ratio = ours / theirs
        self.row(f"7 {count} designs as csv from -f @FILE", f"{ours:.2f} s", f"{theirs:.2f} s (C, %.17g)",
                 f"{ratio:.2f}", ratio <= TARGET_CSV_RATIO)
        self.row(f"7 {count} designs as csv, peak memory", f"{ours_peak / 1024:.1f} MiB",
                 f"{theirs_peak / 1024:.1f} MiB (C)", f"< {TARGET_CSV_RSS_KIB // 1024} MiB",
                 ours_peak < TARGET_CSV_RSS_KIB)

        table = os.path.join(self.work, "scale.tbl")
        subprocess.run(calc + ["--append", table], stdout=subprocess.DEVNULL, check=True,
                       cwd=self.work, env=self.env)
        (ours, ours_peak), (theirs, theirs_peak) = self.side_by_side(
            [self.calc, "--table", table], ["iconv", "-f", "CP866", "-t", "UTF-8", table])
        ratio = ours / theirs
        self.row(f"7 --table of {count} rows", f"{ours:.2f} s", f"{theirs:.2f} s (iconv -f CP866)",
                 f"{ratio:.2f}", ratio <= TARGET_TABLE_RATIO)
        self.row(f"7 --table of {count} rows, peak memory", f"{ours_peak / 1024:.1f} MiB",
                 f"{theirs_peak / 1024:.1f} MiB (iconv)", "", None)

    def same_designs(self, calc, peer):
        """The C program is a peer only while it makes the same designs: its
        columns, and its numbers to the last digits that %.17g may differ in."""
        shown = []
        for argv in (calc, peer):
            out = subprocess.run(argv, capture_output=True, check=True, cwd=self.work, env=self.env).stdout
            shown.append(out.decode().split("\r\n"))
        if shown[0][0] != shown[1][0] or len(shown[0]) != len(shown[1]):
            raise MeasureError("the C peer does not list the columns of pitank-calc's csv")
        for ours, theirs in zip(shown[0][1:], shown[1][1:]):
            for a, b in zip(ours.split(","), theirs.split(",")):
                try:
                    x, y = float(a), float(b)
                except ValueError:
                    if a != b:
                        raise MeasureError(f"the C peer's design differs: {a!r} and {b!r}")
                    continue
                if abs(x - y) > 1e-12 * max(abs(x), abs(y)):
                    raise MeasureError(f"the C peer's design differs: {a} and {b}")


def has_terminfo(term):
    return subprocess.run(["infocmp", term], capture_output=True).returncode == 0


def time_v_peak(report):
    with open(report) as f:
        for line in f:
            if "Maximum resident set size" in line:
                return int(line.rsplit(":", 1)[1])
    raise MeasureError("/usr/bin/time wrote no peak memory")


def print_table(rows):
    header = ("target", "pitank", "peer", "ratio", "met")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(5)]
    line = lambda r: "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"  # noqa: E731
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--quick", action="store_true")
    args = parser.parse_args()
    try:
        bench = Bench(args.build, args.quick)
    except MeasureError as e:
        print(f"bench: {e}", file=sys.stderr)
        return 2
    try:
        bench.first_frame()
        bench.waiting()
        bench.bytes_sent()
        bench.batch_runs()
        bench.memory()
        bench.calc_runs()
        bench.scale()
    except (MeasureError, SessionError, OSError, subprocess.SubprocessError, ValueError, RuntimeError) as e:
        print_table(bench.rows) if bench.rows else None
        print(f"bench: measuring failed: {e}", file=sys.stderr)
        return 2
    finally:
        bench.cleanup()
    print_table(bench.rows)
    for row, warning in bench.warnings:
        print(f"hyperfine, {row}: {warning}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
