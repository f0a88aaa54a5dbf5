#!/usr/bin/env python3
"""Many programs outputting into one result.tbl at the same moment, in
processes of their own, round after round, into a missing, an empty and an
existing table; in some rounds a few of them fail at a file-size limit
beside the others. After every round: the header once and first, every line
whole, the row of each writer that confirmed its output present exactly
once, and no byte of a writer that failed.

    shared_table.py ROUNDS NAME=PATH ...     (NAME a kind of WRITERS)

Prints the figures: writers, rounds, rows confirmed and rows found.
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile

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
        self.command = lambda k: kind.command(exe, k)
        self.keys = kind.keys
        self.confirmed = kind.confirmed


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
    for fault in faults[:30]:
        print("FAULT:", fault)
    if faults:
        print(f"{len(faults)} faults")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
