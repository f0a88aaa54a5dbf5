#!/usr/bin/env python3
"""The design page's core (WebAssembly, under Node) against pitank-calc (this
build's) for a seeded set of entries, valid and refused, by several methods:
the same fields in the same order; R_a, C1, L, C2, the entries, the words
and every refusal identical; every other figure within 1e-12 of pitank-calc's;
every figure as the text table shows it (two decimals) identical; each
designed row of the table file byte for byte as pitank-calc --append writes
it, and for a Pi-L no row but pitank-calc --append's refusal of it.

    same_designs_test.py PITANK_CALC NODE PITANK_PAGE_CORE_JS CORE_DESIGNS_JS
"""
import csv
import io
import json
import math
import os
import random
import subprocess
import sys
import tempfile

# Plain arithmetic of the entries: the same on every platform.
IDENTICAL = {"anode_load_ohm", "c1_pf", "l_uh", "c2_pf"}
RELATIVE = 1e-12
FREQUENCIES = ["1.9", "3.6", "7.1", "10.12", "14.2", "18.1", "21.2", "24.9", "28.5", "0.137"]


def number(random_, low, high, digits=3):
    """A decimal as a user types it."""
    return f"{random_.uniform(low, high):.{digits}f}".rstrip("0").rstrip(".")


def cases(seed, count):
    """Argument lists: designs by several methods, coils, bands by their
    edges and the band plan, coils held, refusals of the entries, of the
    ratio and of the valve, and texts that are no numbers."""
    r = random.Random(seed)
    out = []
    for i in range(count):
        args = [f"--voltage={number(r, 300, 5000)}", f"--current={number(r, 20, 1200)}",
                f"--q={number(r, 1, 30, 2)}", f"--load={number(r, 30, 600)}"]
        way = r.random()
        if way < 0.1:
            args.append("--bands")
        elif way < 0.2:  # the band plan, or bands by their edges
            args.append(r.choice(["--band-plan", "--frequency=7-7.2,14-14.35", "--frequency=1.81-2"]))
            if r.random() < 0.5:
                args.append("--region=" + r.choice(["1", "2"]))
            if r.random() < 0.5:
                args.append("--tune-at=" + r.choice(["low", "centre", "high"]))
            if r.random() < 0.5:
                args.append(f"--swr={number(r, 1, 3, 2)}")
            if r.random() < 0.3:
                args.append(f"--c1-min={number(r, 5, 60, 1)}")
        else:
            args.append("--frequency=" + ",".join(r.sample(FREQUENCIES, r.randint(1, 4))))
        if r.random() < 0.05:  # a coil held instead of the loaded Q
            args[2] = f"--hold-l={number(r, 0.5, 30, 2)}"
        if r.random() < 0.6:
            args += [f"--diameter={number(r, 1, 12, 2)}", f"--length={number(r, 0.5, 20, 2)}"]
        if r.random() < 0.3:
            args.append(f"--efficiency={number(r, 0.3, 0.95, 2)}")
        choice = r.random()
        if choice < 0.2:
            args.append("--class=" + r.choice(["AB", "B", "C"]))
        elif choice < 0.35:
            args.append(f"--factor={number(r, 1, 3, 2)}")
        if r.random() < 0.4:
            args.append("--q-method=" + r.choice(["classic", "total"]))
        if r.random() < 0.3:
            args.append(f"--tube-c={number(r, 0, 150, 1)}")
        if r.random() < 0.4:
            args.append("--coil-method=" + r.choice(["classic", "exact", "round-wire"]))
        coil = any(a.startswith("--diameter=") for a in args)
        if coil and r.random() < 0.3:
            args.append(f"--wire={number(r, 0.3, 4, 2)}")
        if r.random() < 0.3:
            args.append("--q0=" + ("auto" if coil and r.random() < 0.5 else number(r, 20, 600, 0)))
        if r.random() < 0.3:
            args.append(f"--conduction-angle={number(r, 90, 200, 1)}")
        if r.random() < 0.25:  # a Pi-L, and the resistance between its sections
            args.append("--network=pi-l")
            if r.random() < 0.6:
                args.append("--r-mid=" + ("geometric" if r.random() < 0.3 else number(r, 10, 1500, 0)))
            if coil and r.random() < 0.5:
                args += [f"--l2-diameter={number(r, 1, 8, 2)}", f"--l2-length={number(r, 0.5, 12, 2)}"]
        fault = r.random()
        if fault < 0.08:  # an entry that is not above zero
            k = r.randrange(4)
            args[k] = args[k].split("=")[0] + "=" + r.choice(["0", "-1", "-2.5e3", "1e-400"])
        elif fault < 0.12:  # a text that is no number
            k = r.randrange(4)
            args[k] = args[k].split("=")[0] + "=" + r.choice(["2,5", "1.", "x", "1e", "--"])
        elif fault < 0.15:  # sizes no coil can have
            args = [a for a in args if not a.startswith(("--diameter=", "--length="))]
            args += ["--diameter=" + r.choice(["0", "-1", "1e-170"]), "--length=1e-300"]
        out.append(args)
    return out


def calc(exe, args, table=None):
    more = ["--format", "csv"] + (["--append", table] if table else [])
    p = subprocess.run([exe, *args, *more], capture_output=True, timeout=30)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def shown(value):
    """A csv value as the text table shows it: two decimals, the zero mark,
    yes and no."""
    if value in ("true", "false"):
        return "yes" if value == "true" else "no"
    try:
        x = float(value)
    except ValueError:
        return value
    return "──" if x == 0 else f"{x:.2f}"


def compare(args, status, out, err, answer, rows, problems):
    label = " ".join(args)
    if answer["refusal"] is not None:
        if status != 2 or answer["refusal"]["message"] not in err:
            problems.append(f"{label}: the page refused with {answer['refusal']}, "
                            f"pitank-calc said ({status}) {err!r}")
        return 0
    table = list(csv.reader(io.StringIO(out, newline="")))
    names = [c["name"] for c in answer["columns"]]
    if not table or table[0] != names:
        problems.append(f"{label}: the fields differ: {table[:1]} against {names}")
        return 0
    if len(table) - 1 != len(answer["designs"]):
        problems.append(f"{label}: {len(table) - 1} designs against {len(answer['designs'])}")
        return 0
    compared = 0
    for native, design in zip(table[1:], answer["designs"]):
        for name, want, got in zip(names, native, design["values"]):
            compared += 1
            if got["text"] != shown(want):
                problems.append(f"{label}: {name} shows {got['text']!r}, not {shown(want)!r}")
            if got["csv"] == want:
                continue
            try:
                a, b = float(want), float(got["csv"])
            except ValueError:
                problems.append(f"{label}: {name} is {got['csv']!r}, not {want!r}")
                continue
            if name in IDENTICAL or not math.isclose(a, b, rel_tol=RELATIVE, abs_tol=0):
                problems.append(f"{label}: {name} is {got['csv']}, pitank-calc's {want}")
        if design["row"]:
            rows.append((label, design["row"]))
    return compared


def main():
    calc_exe, node, core, runner = sys.argv[1:5]
    all_cases = cases(20261225, 400)
    answers = subprocess.run([node, runner, core], input="\n".join(" ".join(a) for a in all_cases),
                             capture_output=True, text=True, timeout=600, check=True).stdout
    answers = [json.loads(line) for line in answers.splitlines()]
    assert len(answers) == len(all_cases), (len(answers), len(all_cases))
    problems, rows, compared, refused = [], [], 0, 0
    with tempfile.TemporaryDirectory(prefix="pitank-web-") as folder:
        table = os.path.join(folder, "result.tbl")
        for args, answer in zip(all_cases, answers):
            # A Pi-L takes no --append: its designs without, its refusal with.
            pi_l = "--network=pi-l" in args
            status, out, err = calc(calc_exe, args, None if pi_l else table)
            if pi_l and answer["refusal"] is None:
                _, _, told = calc(calc_exe, args, os.path.join(folder, "pi-l.tbl"))
                why = answer.get("table_refusal", "")
                if not why or why not in told or any(d["row"] for d in answer["designs"]):
                    problems.append(f"{' '.join(args)}: the page's table refusal {why!r}, "
                                    f"pitank-calc --append says {told!r}")
            refused += status != 0
            compared += compare(args, status, out, err, answer, rows, problems)
        written = []
        if os.path.exists(table):
            with open(table, "rb") as f:
                written = f.read().split(b"\r\n")[6:-1]  # after the header, before the end
    if len(written) != len(rows):
        problems.append(f"pitank-calc appended {len(written)} rows, the page made {len(rows)}")
    for (label, row), line in zip(rows, written):
        if row.encode("cp866") != line:
            problems.append(f"{label}: the row is\n  {row}\nnot\n  {line.decode('cp866')}")
    for p in problems[:20]:
        print("FAIL:", p, file=sys.stderr)
    if problems or refused == 0 or not rows:
        print(f"{len(problems)} differences; {refused} refused runs, {len(rows)} rows",
              file=sys.stderr)
        return 1
    print(f"ok: {len(all_cases)} runs ({refused} refused), {compared} figures, {len(rows)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
