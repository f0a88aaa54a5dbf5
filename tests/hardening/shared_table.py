#!/usr/bin/env python3
"""Many programs outputting into one result.tbl at the same moment, in
processes of their own, round after round, into a missing, an empty and an
existing table; in some rounds a few of them fail at a file-size limit
beside the others. After every round: the header once and first, every line
whole, the row of each writer that confirmed its output present exactly
once, and no byte of a writer that failed.

Then rounds in which pitank-calc writers of thousands of rows each are
stopped at random moments, by SIGKILL or SIGINT, beside the writers that
succeed. One more writer follows every such round, and the table must then
be whole again: the header once, every line whole, every confirmed row
exactly once; a writer ended by SIGINT has all of its rows in or none, one
ended by SIGKILL the first of its rows at most (its torn row cut off by the
next writer), and pitank-calc --table reads the whole file.

    shared_table.py ROUNDS NAME=PATH ...     (NAME a kind of WRITERS)

Prints the figures: writers, rounds, rows confirmed and rows found, and the
stopped writers.
"""
import collections
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

LINE = 155  # 153 characters and CR LF
CONFIRM = ["tone 500 50", "tone 1000 50", "tone 2000 50"]
FAILING = ["prlimit", "--fsize=100", "--"]  # every table write meets the limit
WRITERS_OF_A_KIND = 6


def frequency(k):
    """Writer k's design (k up to 79) differs from the others' in its
    frequency, so that every writer's row can be told apart."""
    return f"14.{20 + k}"


def batch_keys(k):
    return (b"\r2000\r400\r12\r" + frequency(k).encode() + b"\r75\r" + b"\r5\r7\r " + b"\r")


def batch_confirmed(status, out, err):
    tones = err.decode("utf-8", "replace").splitlines()
    return status == 3 and any(tones[i:i + 3] == CONFIRM for i in range(len(tones)))


def calc_command(exe, k):
    return [exe, "-V", "2000", "-I", "400", "-Q", "12", "-f", frequency(k), "-R", "75",
            "-D", "5", "-l", "7", "--append", "result.tbl"]


# One line a kind of writer: its command for design k from the program's
# path, the bytes it reads on standard input, and whether its run says that
# its row went in.
Writer = collections.namedtuple("Writer", "command keys confirmed")
WRITERS = {
    "pitank-batch": Writer(lambda exe, k: [exe], batch_keys, batch_confirmed),
    "pitank-calc": Writer(calc_command, lambda k: b"", lambda status, out, err: status == 0),
}


def solo_table(writer, k):
    """The table one writer makes alone in an empty folder."""
    with tempfile.TemporaryDirectory(prefix="pitank-solo-") as folder:
        subprocess.run(writer.command(k), input=writer.keys(k), cwd=folder,
                       capture_output=True, timeout=30)
        with open(os.path.join(folder, "result.tbl"), "rb") as f:
            return f.read()


class Round:
    """N writers started together on one folder; each is (writer, k, fails)."""

    def __init__(self, folder, writers):
        self.results = []
        processes = []
        for writer, k, fails in writers:
            command = (FAILING if fails else []) + writer.command(k)
            processes.append(subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE,
                                              stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        # Everything is typed only once all are running, so that the outputs meet.
        for p, (writer, k, _) in zip(processes, writers):
            p.stdin.write(writer.keys(k))
            p.stdin.close()
        for p, (writer, k, fails) in zip(processes, writers):
            out = p.stdout.read()
            err = p.stderr.read()
            status = p.wait(timeout=60)
            self.results.append((writer, k, fails, status, writer.confirmed(status, out, err)))


# The stopped writers: pitank-calc designs of many rows in one output, each
# writer with its own anode voltage and every row with its own frequency.
STOPPED_ROWS = 10000
STOPPED_OF_A_SIGNAL = 2
STOPS = (signal.SIGKILL, signal.SIGINT)
SEED = 20261225


def stopped_command(exe, j):
    frequencies = ",".join(f"{1 + i / 100:.2f}" for i in range(STOPPED_ROWS))
    return [exe, "-V", str(2100 + j), "-I", "400", "-Q", "12", "-f", frequencies, "-R", "75",
            "--append", "result.tbl"]


def check_table(before, after, header, rows_of, confirmed, failed):
    """The faults of one round's table, as a list of texts; empty when sound."""
    faults = []
    if not confirmed:
        if after != before:
            faults.append(f"no writer confirmed, yet the table changed ({before!r:.40} -> "
                          f"{after!r:.40})")
        return faults
    if after is None:
        return ["writers confirmed, but there is no table"]
    skip = before.count(b"\r\n") if before else 6  # the lines before this round's rows
    if before and not after.startswith(before):
        faults.append("the earlier table is not kept whole at the start")
    if not after.endswith(b"\r\n"):
        faults.append("the table does not end with a line end")
    lines = after.split(b"\r\n")[:-1]
    whole = [line for line in lines if len(line) == LINE - 2]
    if len(whole) != len(lines):
        faults.append(f"{len(lines) - len(whole)} lines are not 153 characters")
    if lines[:6] != header:
        faults.append("the header is not first")
    if lines.count(header[0]) != 1:
        faults.append(f"the header stands {lines.count(header[0])} times")
    found = collections.Counter(lines[skip:])
    wanted = collections.Counter(rows_of[k] for k in confirmed)
    if found != wanted:
        faults.append(f"rows: {sum(found.values())} found where {len(confirmed)} were confirmed")
    for k in failed:
        if rows_of[k] in found:
            faults.append(f"the row of failed writer {k} is in the table")
    return faults


class Started:
    """A kind of writer bound to its program's path."""

    def __init__(self, name, exe):
        kind = WRITERS[name]
        self.name = name
        self.exe = exe
        self.command = lambda k: kind.command(exe, k)
        self.keys = kind.keys
        self.confirmed = kind.confirmed


def table_size(table):
    try:
        return os.path.getsize(table)
    except FileNotFoundError:
        return -1


def stop_later(pid, sig, delay, at_growth, table, deadline):
    """Sends the signal after the delay or, at_growth, at the table's first
    growth after it (the moment some writer's rows start going in, as often
    as not this one's); at the deadline in any case."""
    time.sleep(delay)
    if at_growth:
        size = table_size(table)
        end = time.monotonic() + deadline
        while table_size(table) == size and time.monotonic() < end:
            pass
    os.kill(pid, sig)


class StoppedRound:
    """The sound writers and the stopped ones started together on one folder;
    each stopped writer gets its signal after its own delay. The results:
    (writer, k, status, confirmed, stderr) for the sound ones and
    (j, signal, status, stderr) for the stopped ones."""

    def __init__(self, folder, writers, stopped, calc, rng, longest_delay):
        started = []
        for writer, k in writers:
            started.append(subprocess.Popen(writer.command(k), cwd=folder, stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        table = os.path.join(folder, "result.tbl")
        runs = []
        for j, sig in stopped:
            p = subprocess.Popen(stopped_command(calc, j), cwd=folder, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            # The process is waited for only after its timer, so the signal
            # never meets another process of the same number.
            at_growth = rng.random() < 0.5
            delay = rng.uniform(0, longest_delay / 2 if at_growth else longest_delay)
            timer = threading.Thread(target=stop_later, args=(p.pid, sig, delay, at_growth, table,
                                                              longest_delay))
            timer.start()
            runs.append((j, sig, p, timer))
        # The sound writers type their keys now, while the stopped ones run.
        for p, (writer, k) in zip(started, writers):
            p.stdin.write(writer.keys(k))
            p.stdin.close()
        self.sound = []
        for p, (writer, k) in zip(started, writers):
            out = p.stdout.read()
            err = p.stderr.read()
            status = p.wait(timeout=60)
            self.sound.append((writer, k, status, writer.confirmed(status, out, err), err))
        self.stopped = []
        for j, sig, p, timer in runs:
            timer.join()
            err = p.stderr.read()
            self.stopped.append((j, sig, p.wait(timeout=60), err))


def check_stopped(before, after, header, expected):
    """The faults of a round with stopped writers, as a list of texts.
    expected: for each writer, its rows and what may be of them in the
    table ("all", "none", "all or none", "first"), the rows of one output
    standing together in their order."""
    if after is None:
        return ["there is no table"]
    faults = []
    skip = before.count(b"\r\n") if before else 6
    if before and not after.startswith(before):
        faults.append("the earlier table is not kept whole at the start")
    if not after.endswith(b"\r\n"):
        faults.append("the table does not end with a line end")
    lines = after.split(b"\r\n")[:-1]
    broken = sum(1 for line in lines if len(line) != LINE - 2)
    if broken:
        faults.append(f"{broken} lines are not 153 characters")
    if lines[:6] != header:
        faults.append("the header is not first")
    if lines.count(header[0]) != 1:
        faults.append(f"the header stands {lines.count(header[0])} times")
    new = lines[skip:]
    at = {}  # every row's place among the new lines
    for i, line in enumerate(new):
        if line in at:
            faults.append(f"a row stands twice (line {skip + i + 1})")
        at[line] = i
    owned = set()
    for name, (rows, rule) in expected.items():
        places = [at[row] for row in rows if row in at]
        owned.update(row for row in rows if row in at)
        n = len(places)
        allowed = {"all": n == len(rows), "none": n == 0, "all or none": n in (0, len(rows)),
                   "first": all(row in at for row in rows[:n])}[rule]
        if not allowed:
            faults.append(f"{name}: {n} of its {len(rows)} rows stand, where {rule} may")
        if places and places != list(range(places[0], places[0] + n)):
            faults.append(f"{name}: its rows do not stand together in their order")
    strangers = len(new) - len(owned)
    if strangers:
        faults.append(f"{strangers} rows belong to no writer")
    return faults


def listed_rows(calc, table):
    """The rows pitank-calc --table lists, or None when it refuses the file."""
    p = subprocess.run([calc, "--table", table, "--format", "csv"], capture_output=True,
                       timeout=120)
    return len(p.stdout.splitlines()) - 1 if p.returncode == 0 else None


def stopped_rounds(rounds, writers, calc, header, rows_of, starts):
    """Rounds with stopped writers beside the sound ones: the figures and
    the faults."""
    rng = random.Random(SEED)
    stopped_rows = {}
    for j in range(len(STOPS) * STOPPED_OF_A_SIGNAL):
        with tempfile.TemporaryDirectory(prefix="pitank-solo-") as folder:
            subprocess.run(stopped_command(calc, j), cwd=folder, stdout=subprocess.DEVNULL,
                           check=True, timeout=60)
            with open(os.path.join(folder, "result.tbl"), "rb") as f:
                stopped_rows[j] = f.read().split(b"\r\n")[6:-1]
            # A stop comes at any moment of a writer's life, up to a while
            # after an unhindered one would have ended.
            started = time.monotonic()
            subprocess.run(stopped_command(calc, j), cwd=folder, stdout=subprocess.DEVNULL,
                           check=True, timeout=60)
            longest_delay = 1.5 * (time.monotonic() - started)
    closing = Started("pitank-calc", calc)
    closing_k = 79
    rows_of[closing_k] = solo_table(closing, closing_k).split(b"\r\n")[6]
    stopped = [(j, sig) for j, sig in enumerate(s for s in STOPS
                                                 for _ in range(STOPPED_OF_A_SIGNAL))]
    figures = collections.Counter()
    faults = []
    for start, content in starts.items():
        for r in range(rounds):
            folder = tempfile.mkdtemp(prefix="pitank-stopped-")
            try:
                table = os.path.join(folder, "result.tbl")
                if content is not None:
                    with open(table, "wb") as f:
                        f.write(content)
                done = StoppedRound(folder, writers, stopped, calc, rng, longest_delay)
                last = subprocess.run(closing.command(closing_k), cwd=folder,
                                      capture_output=True, timeout=60)
                with open(table, "rb") as f:
                    after = f.read()
                lines = set(after.split(b"\r\n"))
                expected = {}
                for w, k, status, ok, err in done.sound:
                    expected[f"{w.name} {k}"] = ([rows_of[k]], "all" if ok else "none")
                    if not ok:
                        faults.append(f"{start} round {r}: sound {w.name} {k} ended {status}")
                expected["the last writer"] = ([rows_of[closing_k]],
                                               "all" if last.returncode == 0 else "none")
                if last.returncode != 0:
                    faults.append(f"{start} round {r}: the last writer ended {last.returncode}")
                for j, sig, status, err in done.stopped:
                    rule = {0: "all", -signal.SIGINT: "all or none",
                            -signal.SIGKILL: "first"}.get(status)
                    if rule is None:
                        faults.append(f"{start} round {r}: stopped writer {j} ended {status}")
                        rule = "none"
                    expected[f"stopped writer {j}"] = (stopped_rows[j], rule)
                    figures[sig.name] += 1
                    if status == -sig:
                        figures[f"{sig.name} ended"] += 1
                    in_table = sum(1 for row in stopped_rows[j] if row in lines)
                    if status == 0:
                        figures["confirmed"] += len(stopped_rows[j])
                    elif in_table:
                        figures[f"{sig.name} left rows"] += 1
                    figures["found"] += in_table
                for fault in check_stopped(content, after, header, expected):
                    faults.append(f"{start} round {r} with stopped writers: {fault}")
                listed = listed_rows(calc, table)
                rows_in = after.count(b"\r\n") - 6
                if listed != rows_in:
                    faults.append(f"{start} round {r}: --table lists {listed} rows of {rows_in}")
                errors = [err for *_, err in done.sound] + [err for *_, err in done.stopped]
                figures["cut"] += sum(e.count(b"the last row was torn")
                                      for e in errors + [last.stderr])
                confirmed = sum(1 for *_, ok, _ in done.sound if ok) + (last.returncode == 0)
                figures["confirmed"] += confirmed
                figures["found"] += sum(1 for row in rows_of.values() if row in lines)
                figures["rounds"] += 1
            finally:
                shutil.rmtree(folder, True)
    return figures, faults


def main():
    rounds = int(sys.argv[1])
    kinds = [Started(name, os.path.abspath(kind_exe)) for name, kind_exe in
             (arg.split("=", 1) for arg in sys.argv[2:])]
    # Six writers of every kind, each with a design of its own; in the mixed
    # rounds every third one fails.
    writers = [(w, i * WRITERS_OF_A_KIND + j) for i, w in enumerate(kinds)
               for j in range(WRITERS_OF_A_KIND)]
    tables = {k: solo_table(w, k) for w, k in writers}
    header = tables[0].split(b"\r\n")[:6]
    rows_of = {k: t.split(b"\r\n")[6] for k, t in tables.items()}
    existing = tables[0]
    starts = {"missing": None, "empty": b"", "existing": existing}

    figures = collections.Counter()
    faults = []
    for mixed in (False, True):
        for start, content in starts.items():
            for r in range(rounds):
                folder = tempfile.mkdtemp(prefix="pitank-shared-")
                try:
                    table = os.path.join(folder, "result.tbl")
                    if content is not None:
                        with open(table, "wb") as f:
                            f.write(content)
                    plan = [(w, k, mixed and i % 3 == 2) for i, (w, k) in enumerate(writers)]
                    done = Round(folder, plan)
                    after = open(table, "rb").read() if os.path.exists(table) else None
                    confirmed = [k for w, k, fails, status, ok in done.results if ok]
                    failed = [k for w, k, fails, status, ok in done.results if not ok]
                    for w, k, fails, status, ok in done.results:
                        if ok == fails:
                            faults.append(f"{start} round {r}: {w.name} {k} "
                                          f"{'failing' if fails else 'sound'} ended {status}, "
                                          f"{'confirmed' if ok else 'not confirmed'}")
                    for fault in check_table(content, after, header, rows_of, confirmed, failed):
                        faults.append(f"{start} round {r}{' mixed' if mixed else ''}: {fault}")
                    figures["rounds"] += 1
                    figures["outputs"] += len(plan)
                    figures["failing"] += sum(1 for _, _, fails in plan if fails)
                    figures["confirmed"] += len(confirmed)
                    if after is not None:
                        skip = content.count(b"\r\n") if content else 6
                        found = after.split(b"\r\n")[skip:]
                        figures["found"] += sum(1 for line in found if line in rows_of.values())
                finally:
                    shutil.rmtree(folder, True)

    print(f"{len(writers)} writers at once, {figures['rounds']} rounds "
          f"({rounds} of each: missing, empty, existing table; all sound, and every third "
          f"failing): {figures['outputs']} outputs, {figures['failing']} under the file-size "
          f"limit, {figures['confirmed']} rows confirmed, {figures['found']} rows found")
    calcs = [kind for kind in kinds if kind.name == "pitank-calc"]
    if calcs:
        stopped_rounds_count = max(1, rounds // 3)
        stopped, stopped_faults = stopped_rounds(stopped_rounds_count, writers,
                                                 calcs[0].exe, header, rows_of, starts)
        faults += stopped_faults
        print(f"{len(writers)} sound writers and {len(STOPS) * STOPPED_OF_A_SIGNAL} stopped "
              f"ones of {STOPPED_ROWS} rows each at once, then one more, {stopped['rounds']} "
              f"rounds ({stopped_rounds_count} of each start): "
              f"{stopped['SIGKILL']} killed by SIGKILL ({stopped['SIGKILL ended']} before "
              f"their end, {stopped['SIGKILL left rows']} leaving rows), {stopped['SIGINT']} "
              f"sent SIGINT ({stopped['SIGINT ended']} ended by it, "
              f"{stopped['SIGINT left rows']} after their rows were in); "
              f"{stopped['cut']} torn rows cut by the next writer; "
              f"{stopped['confirmed']} rows confirmed, {stopped['found']} rows found")
    for fault in faults[:30]:
        print("FAULT:", fault)
    if faults:
        print(f"{len(faults)} faults")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
