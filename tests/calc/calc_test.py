#!/usr/bin/env python3
"""Runs the real pitank-calc: its figures against the row and the screens of
the full-screen program (driven through pitank-batch) for seeded random
designs, its formats, its table file rows, --table and its usage errors.

    calc_test.py PATH/TO/pitank-calc PATH/TO/pitank-batch [TestClass ...]
"""
import csv
import decimal
import io
import json
import os
import random
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CALC = None
BATCH = None
SEED = 20261224

INVALID_BOX = "Недопустимые исходные данные для расчета !"
RATIO_BOX = "Слишком большое отношение анодной и выходной нагрузок !"
SIZES_BOX = "НЕДОПУСТИМЫЕ РАЗМЕРЫ КАТУШКИ  !"
DOWN = b"\0P"


def calc(*args, cwd=None, env=None):
    p = subprocess.run([CALC, *args], capture_output=True, cwd=cwd, env=env, timeout=20)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def batch(keys: bytes, folder: str):
    """The screen rows of pitank-batch when its keys run out (status 3)."""
    p = subprocess.run([BATCH], input=keys, capture_output=True, cwd=folder, timeout=20)
    assert p.returncode == 3, (keys, p.returncode)
    return p.stdout.decode("utf-8").split("\n")[:25]


def screen(rows, x, y, n):
    return rows[y - 1][x - 1:x - 1 + n]


def table_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data.endswith(b"\r\n")
    return data[:-2].split(b"\r\n")


def cells(row_line: str):
    """The twelve cell texts of a row line (UTF-8), trimmed."""
    parts = row_line.replace("║", "│").split("│")[1:-1]
    assert len(parts) == 12, row_line
    return [p.strip() for p in parts]


def text_parts(out):
    """A text listing as what stands once above the table ({head: value}),
    the line of the column heads and the rows' lines."""
    lines = out.splitlines()
    block = {}
    for n, line in enumerate(lines):
        # Each item above the table is its head, a space and its value.
        items = [item.rsplit(" ", 1) for item in line.split("  ")]
        if not all(len(item) == 2 and "(" not in item[1] for item in items):
            return block, lines[n], lines[n + 1:]
        block.update(dict(items))
    return block, "", []


def shortest(x):
    """The shortest text that reads back to x, as pitank-calc writes it."""
    text = repr(x)
    return text[:-2] if text.endswith(".0") else text


def fixed(x, decimals):
    # Python rounds from the exact binary value, ties to even, as the program.
    return f"{x:.{decimals}f}"


class Design:
    """One random set of entries, typed the same way into both programs."""

    def __init__(self, rng: random.Random):
        def number(lo, hi):
            return f"{rng.uniform(lo, hi):.4g}"

        self.voltage = number(100, 5000)
        self.current = number(20, 1000)
        self.q = number(1, 30)
        self.load = number(10, 600)
        self.frequencies = [number(1.5, 30) for _ in range(rng.randint(1, 3))]
        self.sizes = (number(0.5, 10), number(0, 20)) if rng.random() < 0.7 else None
        # The whole range of refusals: entries that are not positive, results
        # out of range and coil sizes that admit no coil.
        trouble = rng.random()
        if trouble < 0.08:
            self.q = "0"
        elif trouble < 0.14:
            self.load = "-" + self.load
        elif trouble < 0.2:
            self.frequencies[-1] = "1e308"
        elif trouble < 0.26 and self.sizes:
            self.sizes = ("0", self.sizes[1])

    def args(self):
        a = ["-V", self.voltage, "-I", self.current, "-Q", self.q,
             "-f", ",".join(self.frequencies), "-R", self.load]
        if self.sizes:
            a += ["-D", self.sizes[0], "-l", self.sizes[1]]
        return a

    def keys(self, f):
        typed = [self.voltage, self.current, self.q, f, self.load]
        return b"\r" + b"".join(t.encode() + b"\r" for t in typed)

    def __repr__(self):
        return " ".join(self.args())


class AgainstTheFullScreenProgram(unittest.TestCase):
    """For seeded random designs pitank-calc gives the digits of the
    full-screen program's row and screens, and refuses what it refuses."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="pitank-calc-")
        self.addCleanup(self.folder.cleanup)

    def sub(self, name):
        path = os.path.join(self.folder.name, name)
        os.makedirs(path, exist_ok=True)
        return path

    def test_random_designs(self):
        rng = random.Random(SEED)
        seen = set()
        for n in range(40):
            d = Design(rng)
            with self.subTest(design=n, entries=repr(d)):
                seen |= self.compare(d, n)
        # The seed reaches every outcome, so each kind of refusal was compared.
        self.assertEqual(seen, {"ok", "invalid", "ratio", "coil_size"})

    def compare(self, d: Design, n: int):
        calc_dir = self.sub(f"calc{n}")
        status, text, _ = calc(*d.args(), "--append", "result.tbl", cwd=calc_dir)
        _, csv_text, _ = calc(*d.args(), "--format", "csv")
        rows = list(csv.DictReader(io.StringIO(csv_text)))
        block, _, text_lines = text_parts(text)
        self.assertEqual(len(rows), len(d.frequencies))
        self.assertEqual(len(text_lines), len(d.frequencies))
        self.assertEqual(status, 0 if all(r["status"] == "ok" for r in rows) else 1)
        expected_rows = []
        for f, row, line in zip(d.frequencies, rows, text_lines):
            batch_row = self.compare_one(d, f, row, block, line.split(),
                                         self.sub(f"batch{n}-{f}"))
            if batch_row is not None:
                expected_rows.append(batch_row)
        appended = os.path.join(calc_dir, "result.tbl")
        if expected_rows:
            lines = table_lines(appended)
            self.assertEqual(lines[6:], expected_rows, "the rows appended are the program's")
            self.assertEqual(len(lines), 6 + len(expected_rows))
        else:
            self.assertFalse(os.path.exists(appended), "nothing designed, nothing appended")
        return {r["status"] for r in rows}

    def compare_one(self, d, f, row, block, words, folder):
        """Compares one frequency; the program's table row when it made one."""
        network = batch(d.keys(f), folder)
        screen_text = "\n".join(network)
        if row["status"] in ("invalid", "ratio"):
            box = INVALID_BOX if row["status"] == "invalid" else RATIO_BOX
            self.assertIn(box, screen_text)
            self.assertEqual(words[0], shortest(float(f)))
            self.assertIn("refused:", words)
            return None
        self.assertNotIn(INVALID_BOX, screen_text)
        self.assertNotIn(RATIO_BOX, screen_text)
        self.assertEqual(screen(network, 61, 7, 11).strip(), fixed(float(row["anode_load_ohm"]), 1))
        self.assertEqual(block["R_a (Ω)"], fixed(float(row["anode_load_ohm"]), 2))
        if d.sizes:
            coil_keys = d.keys(f) + b"\r" + "".join(s + "\r" for s in d.sizes).encode()
            coil = batch(coil_keys, folder)
            if row["status"] == "coil_size":
                self.assertIn(SIZES_BOX, "\n".join(coil))
                return None
            self.assertEqual(screen(coil, 66, 3, 9).strip(), fixed(float(row["power_w"]), 1))
            self.assertEqual(screen(coil, 64, 11, 6).strip(), fixed(float(row["turns"]), 1))
            self.assertEqual(screen(coil, 64, 13, 6).strip(), fixed(float(row["wire_mm"]), 2))
            fits = row["wire_fits"] == "true"
            self.assertEqual(words[6], "yes" if fits else "no")
            to_output = b"\r" if fits else DOWN * 4 + b"\r"
            keys = coil_keys + b" " + to_output
        else:
            keys = d.keys(f) + DOWN * 4 + b"\r"
        batch(keys, folder)
        lines = table_lines(os.path.join(folder, "result.tbl"))
        self.assertEqual(len(lines), 7)
        table = cells(lines[6].decode("cp866"))
        # The text values are the row's cells; csv rounded as the table rounds too.
        # The frequency in the digits it needs, the cell in two decimals.
        self.assertEqual(words[0], shortest(float(f)))
        self.assertEqual(fixed(float(row["frequency_mhz"]), 2), table[3])
        shown = {"c1_pf": (words[1], 5),
                 "l_uh": (words[2], 6), "c2_pf": (words[3], 7)}
        if d.sizes:
            shown.update({"turns": (words[4], 10), "wire_mm": (words[5], 11)})
        for name, (word, cell) in shown.items():
            self.assertEqual(word, table[cell], name)
            self.assertEqual(fixed(float(row[name]), 2), table[cell], name)
        self.assertEqual(block["P (W)"], fixed(float(row["power_w"]), 2))
        return lines[6]

    def test_a_power_too_large_to_compute_refuses_only_the_coil(self):
        # V * I overflows while R_a does not: the network screen designs it
        # and its row is written; the coil screen refuses the coil.
        entries = ["-V", "1e200", "-I", "1e200", "-Q", "12", "-f", "14.2", "-R", "75"]
        typed = b"\r1e200\r1e200\r12\r14.2\r75\r"
        folder = self.sub("program")
        batch(typed + DOWN * 4 + b"\r", folder)
        status, out, _ = calc(*entries, "--append", "result.tbl", cwd=self.sub("calc"))
        self.assertEqual(status, 0)
        self.assertEqual(table_lines(os.path.join(self.sub("calc"), "result.tbl")),
                         table_lines(os.path.join(folder, "result.tbl")))
        (row,) = csv.DictReader(io.StringIO(calc(*entries, "--format", "csv")[1]))
        self.assertEqual((row["status"], row["power_w"], row["power_out_w"]), ("ok", "", ""))
        self.assertEqual(row["c1_pf"][:6], "268.99")
        coil = batch(typed + b"\r5\r7\r", self.sub("coil"))
        self.assertIn("Сначала выполните расчет П-контура", "\n".join(coil))
        status, out, _ = calc(*entries, "-D", "5", "-l", "7", "--format", "csv")
        self.assertEqual(status, 1)
        (row,) = csv.DictReader(io.StringIO(out))
        self.assertEqual(row["status"], "invalid")
        self.assertIn("too large to compute with", row["message"])


class Formats(unittest.TestCase):
    def test_the_worked_example_in_text(self):
        status, out, _ = calc("-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75",
                              "-D", "5", "-l", "7")
        self.assertEqual(status, 0)
        block, heads, (values,) = text_parts(out)
        # The columns of the network and coil come first; the coil's other
        # turns follow. What is the same at every frequency stands above.
        self.assertEqual(values.split(),
                         ["14.2", "53.80", "2.67", "273.52", "9.92", "5.25", "yes", "9.92",
                          "10.01"])
        self.assertEqual(heads.split()[:2], ["f", "(MHz)"])
        self.assertEqual((block["R_a (Ω)"], block["P (W)"], block["P out (W)"]),
                         ("2500.00", "800.00", "560.00"))

    def test_bands_in_csv_are_nine_rows_whatever_the_locale(self):
        env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        status, out, _ = calc("-V", "2000", "-I", "400", "-Q", "12", "--bands", "-R", "75",
                              "--format", "csv", env=env)
        self.assertEqual(status, 0)
        self.assertTrue(out.endswith("\r\n"))
        rows = list(csv.reader(io.StringIO(out, newline="")))
        # The fields of the network come first; the ratings follow.
        self.assertEqual(rows[0][:12], ["voltage_v", "current_ma", "q", "frequency_mhz",
                                        "load_ohm", "anode_load_ohm", "c1_pf", "l_uh", "c2_pf",
                                        "power_w", "status", "message"])
        self.assertEqual([float(r[3]) for r in rows[1:]],
                         [1.9, 3.65, 7.1, 10.125, 14.175, 18.118, 21.225, 24.94, 28.5])
        for r in rows[1:]:
            self.assertEqual(r[10:12], ["ok", ""])
            self.assertNotIn(",", r[6])

    # Each head that may stand above the table, and its csv field.
    HEADS = {"V (V)": "voltage_v", "I (mA)": "current_ma", "Q": "q", "R_L (Ω)": "load_ohm",
             "D (cm)": "diameter_cm", "l (cm)": "length_cm", "C tube (pF)": "tube_c_pf",
             "SWR": "swr", "eff": "efficiency", "K": "factor_k", "Q method": "q_method",
             "coil": "coil_method", "R_a (Ω)": "anode_load_ohm", "P (W)": "power_w",
             "P out (W)": "power_out_w", "C1 pk (V)": "c1_peak_v", "C1 pk+DC (V)": "c1_peak_dc_v",
             "I C1 (A)": "c1_current_a", "I L (A)": "l_current_a", "L pk (V)": "l_peak_v",
             "C2 pk (V)": "c2_peak_v", "I C2 (A)": "c2_current_a", "H2 (dB)": "h2_db",
             "H3 (dB)": "h3_db", "Q load": "q_loaded", "unmatched (°)": "unmatched_deg",
             "I C1 max (A)": "c1_current_max_a", "I L max (A)": "l_current_max_a",
             "L pk max (V)": "l_peak_max_v", "C2 pk max (V)": "c2_peak_max_v",
             "I C2 max (A)": "c2_current_max_a", "L (µH)": "l_uh", "turns": "turns",
             "turns classic": "turns_classic", "turns exact": "turns_exact",
             "C1 (pF)": "c1_pf", "C2 (pF)": "c2_pf", "X load (Ω)": "load_x_ohm",
             "P load (W)": "load_power_w", "Q0": "q0", "Q0 used": "q0_used", "q_n": "q_n",
             "tank eff": "tank_efficiency", "coil loss (W)": "coil_loss_w",
             "H2 Ra (dB)": "h2_ra_db", "H3 Ra (dB)": "h3_ra_db", "H2 (dBc)": "h2_dbc",
             "H3 (dBc)": "h3_dbc", "network": "network", "R_mid (Ω)": "r_mid_ohm",
             "I L2 (A)": "l2_current_a", "L2 pk (V)": "l2_peak_v"}
    FREQUENCIES = "1.9,3.65,7.1,10.125,14.175,18.118,21.225,24.94,28.5,2.345,27.3"

    def test_what_stands_above_the_table_is_every_rows_own(self):
        # Each figure above the table is, in its two decimals, that of every
        # design of the csv; the figures named stand there, the others not.
        held = ["-V", "2000", "-I", "400", "--hold-l", "3", "-R", "75", "-f",
                "7.1,10.125,14.175,18.118"]
        ratings = {"c1_current_a", "l_current_a", "l_peak_v", "c2_current_a", "h2_db", "h3_db"}
        worst = {"unmatched_deg", "c1_current_max_a", "l_current_max_a", "l_peak_max_v",
                 "c2_peak_max_v", "c2_current_max_a"}
        always = {"anode_load_ohm", "power_w", "power_out_w", "c1_peak_v", "c2_peak_v"}
        cases = [  # name, options beyond the entries, above the table, in the table
            ("a Q", [], always | ratings, {"c1_pf", "l_uh", "c2_pf"}),
            ("a coil", ["-D", "5", "-l", "7"], always | ratings, {"turns", "wire_mm"}),
            ("a valve", ["--tube-c", "20"], always | ratings, {"c1_net_pf"}),
            ("the total Q", ["--q-method", "total"], always | ratings, {"l_uh"}),
            ("an SWR", ["--swr", "2"], always | ratings | worst | {"q_loaded"}, {"c1_min_pf"}),
            ("a least C1", ["--c1-min", "30"], always | ratings, {"q_min_for_c1"}),
            ("bands by edges", ["--band-plan", "--swr", "1.5", "--fields",
                                "frequency_mhz,c1_pf,l_current_a,l_current_max_a,q_low,status"],
             {"l_current_a"}, {"l_current_max_a", "q_low"}),
            # A Q0 given keeps the lossy network's reactances; one estimated
            # from the coil changes with the frequency, and so does all it rates.
            ("a Q0 given", ["--q0", "250", "--conduction-angle", "150"],
             always | ratings | {"q_n", "tank_efficiency", "coil_loss_w", "h2_ra_db", "h2_dbc"},
             {"c1_tuned_pf", "c2_tuned_pf"}),
            ("a Q0 estimated", ["-D", "5", "-l", "7", "--q0", "auto"],
             {"anode_load_ohm", "power_out_w", "c1_peak_v"},
             ratings | {"c2_peak_v", "q0", "q_n", "tank_efficiency", "coil_loss_w"}),
            ("a Pi-L", ["--network", "pi-l"],
             always | ratings | {"network", "r_mid_ohm", "l2_current_a", "l2_peak_v"}, {"l2_uh"}),
        ]
        for name, options, above, below in cases:
            with self.subTest(name):
                args = [*ENTRIES, "-f", self.FREQUENCIES, *options]
                if "--band-plan" in options:
                    args = [*ENTRIES, *options]
                shown = self.check_above_the_table(args)
                self.assertLessEqual(above, shown)
                self.assertFalse(below & shown, below & shown)
        with self.subTest("a coil held"):
            shown = self.check_above_the_table(held)
            self.assertLessEqual(always | {"l_uh"}, shown)
            self.assertFalse((ratings | {"q", "q_loaded"}) & shown)
        with self.subTest("the coil alone with a power"):
            shown = self.check_above_the_table(["--inductance", "2.67", "-D", "5", "-l", "7",
                                                "--power", "800", "-f", "3.5,14.2,28"])
            self.assertLessEqual({"turns", "turns_classic", "turns_exact"}, shown)
            self.assertNotIn("wire_mm", shown)
        with self.subTest("an analysis at a power"):
            shown = self.check_above_the_table(["--analyse", "53.8,2.67,273.5", "-R", "75",
                                                "--load-x", "20", "-f", "14.2,14-14.35",
                                                "--load-power", "500"])
            self.assertIn("c2_peak_v", shown)  # across the load
            self.assertFalse({"c1_peak_v", "l_current_a", "q_loaded"} & shown)

    def check_above_the_table(self, args):
        """The csv names of what stands above the table, each checked
        against every row made of the csv."""
        _, text, _ = calc(*args)
        _, out, _ = calc(*args, "--format", "csv")
        rows = [r for r in csv.DictReader(io.StringIO(out)) if r["status"] == "ok"]
        self.assertGreaterEqual(len(rows), 3, "designs at several frequencies")
        block, _, _ = text_parts(text)
        for head, value in block.items():
            name = self.HEADS[head]
            for r in rows:
                word = not r[name].lstrip("-")[:1].isdigit()
                self.assertEqual(value, r[name] if word else fixed(float(r[name]), 2),
                                 (name, r["frequency_mhz"]))
        return {self.HEADS[head] for head in block}

    def test_the_bands_fit_a_terminal(self):
        for options, columns in (([], 80), (["-D", "5", "-l", "7"], 100)):
            with self.subTest(columns):
                status, out, _ = calc("-V", "2000", "-I", "400", "-Q", "12", "--bands", "-R",
                                      "75", *options)
                self.assertEqual(status, 0)
                for line in out.splitlines():
                    self.assertLessEqual(len(line), columns, line)

    def test_a_wide_value_widens_only_its_own_cell(self):
        # C2 at 0.1 MHz has eight characters, more than its column.
        _, alone, _ = calc(*ENTRIES, "-f", "14.2")
        _, after, _ = calc(*ENTRIES, "-f", "0.1,14.2")
        _, heads, (line,) = text_parts(alone)
        _, wide_heads, (wide, same) = text_parts(after)
        self.assertEqual((wide_heads, same), (heads, line))
        self.assertGreater(len(wide), len(line))

    def test_zero_above_the_table_is_a_number(self):
        for args, shown in ((["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75",
                              "-D", "5", "-l", "0"], "l (cm) 0.00"),
                            (["--analyse", "53.8,2.67,273.5", "-R", "75", "-f", "14.2"],
                             "X load (Ω) 0.00")):
            with self.subTest(shown):
                _, out, _ = calc(*args)
                self.assertIn(shown, out.splitlines()[0])

    def test_refused_rows_before_the_first_design_keep_their_place(self):
        status, out, _ = calc(*ENTRIES, "-f", "1e308,7.1,0")
        self.assertEqual(status, 1)
        block, _, lines = text_parts(out)
        self.assertEqual([line.split()[0] for line in lines], ["1e+308", "7.1", "──"])
        self.assertIn("refused:", lines[0])
        self.assertEqual(block["I C1 (A)"], "5.68")  # the design's, which came second
        # Nothing designed: above the table what the refusals knew.
        _, out, _ = calc(*ENTRIES[:4], "-Q", "1", *ENTRIES[6:], "-f", "7.1,14.2")
        block, _, lines = text_parts(out)
        self.assertEqual((block["R_a (Ω)"], len(lines)), ("2500.00", 2))
        self.assertNotIn("I C1 (A)", block)

    def test_full_precision_reads_back_to_the_same_double(self):
        _, out, _ = calc("-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75",
                         "--format", "json")
        c1 = json.loads(out)[0]["c1_pf"]
        self.assertEqual(repr(c1), "53.7988540028942")  # Python prints the shortest too
        self.assertEqual(c1, 1e6 / ((208.33333333333334 * 6.283185307179586) * 14.2))

    def test_refusals_say_why_and_the_other_designs_are_made(self):
        status, out, _ = calc("-V", "2000", "-I", "400", "-Q", "2", "-f", "14.2", "-R", "75",
                              "-D", "5", "-l", "7", "--format", "json")
        self.assertEqual(status, 1)
        (ratio,) = json.loads(out)
        self.assertEqual(ratio["status"], "ratio")
        self.assertIn("33.33", ratio["message"])
        self.assertIn("at least 5.687", ratio["message"])
        self.assertEqual(ratio["anode_load_ohm"], 2500)
        for name in ("c1_pf", "l_uh", "c2_pf", "power_w", "turns", "wire_mm", "wire_fits"):
            self.assertIsNone(ratio[name], name)

        status, out, _ = calc("-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2,0,7.1", "-R",
                              "75", "-D", "5", "-l", "-1", "--format", "csv")
        self.assertEqual(status, 1)
        rows = list(csv.DictReader(io.StringIO(out)))
        self.assertEqual([r["status"] for r in rows], ["coil_size", "invalid", "coil_size"])
        self.assertIn("frequency (-f) must be above 0", rows[1]["message"])
        self.assertEqual(rows[0]["c1_pf"][:6], "53.798")  # the network stands
        self.assertEqual(rows[0]["turns"], "")

    def test_a_result_out_of_range_is_the_one_the_design_stopped_at(self):
        # The entries changed from the typical design, and the result named.
        cases = [
            # The ratio overflows before the total Q reaches C1's reactance.
            ({"-R": "1e-310", "--q-method": "total"}, "ratio R_a/R_L"),
            ({"-R": "1e-310"}, "ratio R_a/R_L"),
            ({"-V": "1e100", "-K": "1e-300"}, "anode load resistance R_a"),
            ({"-V": "1e100", "-Q": "1e-300"}, "reactance of C1"),
            ({"-I": "1e-100", "-R": "1e300"}, "reactance of L"),
            ({"-f": "1e308", "--q-method": "total"}, "capacitance C1"),
        ]
        for changed, named in cases:
            with self.subTest(changed=changed):
                entries = {"-V": "2000", "-I": "400", "-Q": "12", "-f": "14.2", "-R": "75",
                           **changed}
                args = [word for pair in entries.items() for word in pair]
                status, out, _ = calc(*args, "--format", "csv")
                self.assertEqual(status, 1)
                (row,) = csv.DictReader(io.StringIO(out))
                self.assertEqual(row["status"], "invalid")
                self.assertEqual(row["message"], f"with these entries the {named} is out of "
                                 "range (infinite, zero or too small to compute with)")

    def test_output_that_cannot_be_written_is_a_failure(self):
        with open("/dev/full", "wb") as full:
            p = subprocess.run([CALC, "-V", "2000", "-I", "400", "-Q", "12", "--bands", "-R", "75"],
                               stdout=full, stderr=subprocess.PIPE, timeout=20)
        self.assertEqual(p.returncode, 1)
        self.assertIn(b"cannot be written", p.stderr)

    def test_a_wire_that_does_not_fit_is_no_refusal(self):
        status, out, _ = calc("-V", "2000", "-I", "500", "-Q", "12", "-f", "28", "-R", "75",
                              "-D", "3", "-l", "2", "--format", "csv")
        self.assertEqual(status, 0)
        (row,) = csv.DictReader(io.StringIO(out))
        self.assertEqual((row["wire_fits"], row["status"], row["message"]), ("false", "ok", ""))


class Tables(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="pitank-calc-")
        self.addCleanup(self.folder.cleanup)
        self.path = os.path.join(self.folder.name, "result.tbl")

    def test_table_reads_back_both_writers_with_zero_marks(self):
        # The full-screen program's row: no coil designed, so four zero marks.
        batch(b"\r2000\r400\r12\r14.2\r75\r" + DOWN * 4 + b"\r", self.folder.name)
        # pitank-calc's rows below it: one with a winding length of zero.
        status, _, _ = calc("-V", "3000", "-I", "250", "-Q", "12", "-f", "3.65,7.1", "-R", "50",
                            "-D", "5", "-l", "0", "--append", self.path)
        self.assertEqual(status, 0)
        status, out, _ = calc("--table", self.path, "--format", "json")
        self.assertEqual(status, 0)
        rows = json.loads(out)
        self.assertEqual(len(rows), 3)
        self.assertEqual(rows[0]["c1_pf"], 53.8)
        for name in ("diameter_cm", "length_cm", "turns", "wire_mm"):
            self.assertIsNone(rows[0][name], name)
        self.assertEqual((rows[1]["diameter_cm"], rows[1]["length_cm"]), (5, None))
        with open(self.path, "rb") as f:
            cells_of_file = [cells(l.decode("cp866")) for l in f.read().split(b"\r\n")[6:-1]]
        for listed, row_cells in zip(rows, cells_of_file):
            for name, value, cell in zip(listed.keys(), listed.values(), row_cells):
                in_file = None if cell == "──" else float(cell)
                if in_file is not None and name.endswith("_cm"):
                    in_file = float(str(decimal.Decimal(cell) / 10))
                self.assertEqual(value, in_file)
        status, text, _ = calc("--table", self.path)
        self.assertEqual(status, 0)
        self.assertEqual(text.splitlines()[1].split()[:6],
                         ["2000.00", "400.00", "12.00", "14.2", "75.00", "53.80"])

    def test_a_file_that_is_no_table_is_named_with_its_line(self):
        calc("-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75",
             "--append", self.path)
        with open(self.path, "rb") as f:
            good = f.read()
        cases = [
            (b"", "line 1"),
            (good[:155 * 3], "line 4"),  # the header cut short
            (good.replace(b"2000.00", b"2000,00"), "line 7"),
            (good + b"not a row\r\n", "line 8"),
        ]
        for contents, where in cases:
            with self.subTest(where=where):
                with open(self.path, "wb") as f:
                    f.write(contents)
                status, out, err = calc("--table", self.path)
                self.assertEqual(status, 1)
                self.assertEqual(out, "")
                self.assertIn(where, err)
        status, _, err = calc("--table", os.path.join(self.folder.name, "missing.tbl"))
        self.assertEqual(status, 1)
        self.assertIn("missing.tbl", err)

    def test_a_file_that_cannot_be_written_is_left_as_it_was(self):
        entries = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
        missing = os.path.join(self.folder.name, "no-such-folder", "result.tbl")
        status, out, err = calc(*entries, "--append", missing)
        self.assertEqual(status, 1)
        self.assertIn("14.2 ", out)  # the design itself is still printed
        self.assertIn("cannot be written", err)
        self.assertFalse(os.path.exists(os.path.dirname(missing)))
        os.mkdir(self.path)
        status, _, _ = calc(*entries, "--append", self.path)
        self.assertEqual(status, 1)
        self.assertEqual(os.listdir(self.path), [])

    def test_a_run_whose_rows_do_not_all_fit_leaves_the_file_as_it_was(self):
        # The file may grow by one row and a half: the run's second row of
        # three stops short, in a new file and in one that holds a table.
        entries = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2,7.1,3.65", "-R", "75"]
        row_bytes = 155

        def limited(size):
            def apply():
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
            return apply

        for earlier in (None, "table"):
            with self.subTest(earlier=earlier):
                if os.path.exists(self.path):
                    os.remove(self.path)
                before = b""
                if earlier:
                    calc(*entries[:6], "-f", "28", "-R", "75", "--append", self.path)
                    with open(self.path, "rb") as f:
                        before = f.read()
                start = len(before) or 6 * row_bytes
                p = subprocess.run([CALC, *entries, "--append", self.path],
                                   capture_output=True, timeout=20,
                                   preexec_fn=limited(start + row_bytes * 3 // 2))
                self.assertEqual(p.returncode, 1)
                self.assertIn(b"cannot be written", p.stderr)
                if earlier:
                    with open(self.path, "rb") as f:
                        self.assertEqual(f.read(), before)
                else:
                    self.assertFalse(os.path.exists(self.path))


class TableStreams(unittest.TestCase):
    """--table reads only regular files, checks a file whole before it lists
    a row, and holds one piece of it at a time."""
    # Address space enough for the program (5 MB), not for a long file held
    # whole; none under the sanitizers, whose shadow memory takes terabytes.
    LIMIT = None if os.environ.get("PITANK_SANITIZED") else 16 << 20
    ROW_BYTES = 155

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="pitank-calc-")
        self.addCleanup(self.folder.cleanup)
        self.path = os.path.join(self.folder.name, "result.tbl")

    def listed(self, path, fmt="text", stdout=subprocess.PIPE):
        """Status, output and messages of --table, limited in memory and time."""
        def limit():
            if self.LIMIT:
                resource.setrlimit(resource.RLIMIT_AS, (self.LIMIT, self.LIMIT))
        p = subprocess.run([CALC, "--table", path, "--format", fmt], stdout=stdout,
                           stderr=subprocess.PIPE, preexec_fn=limit, timeout=10,
                           env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""))
        return p.returncode, p.stdout, p.stderr.decode("utf-8")

    def table(self, rows):
        """A table of that many rows: the header and the rows of a run, repeated."""
        calc("-V", "2000", "-I", "400", "-Q", "12", "-R", "75", "-D", "5", "-l", "7",
             "-f", ",".join(str(1 + i / 10) for i in range(100)), "--append", self.path)
        with open(self.path, "rb") as f:
            data = f.read()
        header, run = data[:6 * self.ROW_BYTES], data[6 * self.ROW_BYTES:]
        whole, rest = divmod(rows, 100)
        return header + run * whole + run[:rest * self.ROW_BYTES]

    def test_each_format_lists_as_the_whole_file_did(self):
        # Both line ends, a last line without one, zero marks, and values
        # wider than their cells (a C2 cut at its cell's end, 1e12 typed in),
        # which widen only their own cells in the text table.
        fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "listing")
        for fmt in ("text", "csv", "json"):
            with self.subTest(fmt):
                status, out, err = self.listed(os.path.join(fixture, "table.tbl"), fmt)
                self.assertEqual((status, err), (0, ""))
                with open(os.path.join(fixture, "table." + fmt), "rb") as f:
                    self.assertEqual(out, f.read())

    def test_what_is_no_regular_file_is_refused_at_once(self):
        fifo = os.path.join(self.folder.name, "fifo")
        os.mkfifo(fifo)  # with no writer: opening it to read would wait for one
        for path in (self.folder.name, fifo, "/dev/zero", "/dev/null"):
            with self.subTest(path):
                status, out, err = self.listed(path)
                self.assertEqual((status, out), (1, b""))
                self.assertEqual(err, f"pitank-calc: {path}: cannot be read: not a regular file\n")

    def test_a_bad_line_after_many_good_ones_prints_nothing(self):
        good = self.table(10_000)
        first_bad = f"line {6 + 10_000 + 1}: not a pitank table: a table row expected"
        no_end = 50 << 20  # zeros, more than the limit holds, and no line end
        cases = [  # the file, then as many zeros
            ("not a row", good + b"not a row\r\n" + good[-self.ROW_BYTES:], 0, first_bad),
            ("a cut row", good + good[-self.ROW_BYTES:-40], 0, first_bad),
            ("an empty line", good + b"\r\n", 0, first_bad),
            ("a line with no end", good, no_end, first_bad),
            ("a first line with no end", b"", no_end,
             "line 1: not a pitank table: a line of the table's header expected"),
        ]
        for name, contents, zeros, message in cases:
            with open(self.path, "wb") as f:
                f.write(contents)
                f.truncate(len(contents) + zeros)  # a hole: no disk taken
            for fmt in ("text", "csv", "json"):
                with self.subTest(name, format=fmt):
                    status, out, err = self.listed(self.path, fmt)
                    self.assertEqual((status, out), (1, b""))
                    self.assertEqual(err, f"pitank-calc: {self.path}, {message}\n")

    def test_a_long_table_is_listed_in_little_memory(self):
        if not self.LIMIT:
            self.skipTest("no address space limit under the sanitizers")
        rows = 100_000
        with open(self.path, "wb") as f:
            f.write(self.table(rows))  # 15.5 MB, the limit less the program
        listed_rows = {
            "csv": lambda out: len(list(csv.reader(io.StringIO(out.decode())))) - 1,
            "json": lambda out: len(json.loads(out)),
            "text": lambda out: out.count(b"\n") - 1,  # below the column heads
        }
        for fmt, count in listed_rows.items():
            with self.subTest(fmt), tempfile.TemporaryFile() as out:
                status, _, err = self.listed(self.path, fmt, stdout=out)
                self.assertEqual((status, err), (0, ""))
                out.seek(0)
                self.assertEqual(count(out.read()), rows)


class UsageErrors(unittest.TestCase):
    ENTRIES = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]

    def test_each_names_the_option_in_one_line(self):
        ENTRIES = self.ENTRIES
        cases = [
            (["-V", "14,2", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"], "-V/--voltage"),
            (["--voltage=2e", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"], "-V/--voltage"),
            (ENTRIES[:8] + ["-R", "75x"], "-R/--load"),
            (ENTRIES[:6] + ["-f", "14.2,,7"], "-f/--frequency"),
            (ENTRIES[:6] + ["-f", "14,2"], "-f/--frequency"),  # 14.2 with a decimal comma?
            (ENTRIES + ["-x"], '"-x"'),
            (ENTRIES + ["-V", "3000"], "-V/--voltage"),
            (ENTRIES[2:], "-V/--voltage"),
            (ENTRIES + ["--format", "xml"], "--format"),
            (ENTRIES + ["--bands"], "--bands"),
            (ENTRIES + ["-D", "5"], "--length"),
            (ENTRIES + ["--append"], "--append"),
            (["--table", "x.tbl", "-V", "1"], "--table"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                status, out, err = calc(*args)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertIn(named, err)
                self.assertIn("--help", err)

    def test_lists_that_cannot_be_a_decimal_comma_are_designed(self):
        for frequencies, designed in (("7,14,21", ["7", "14", "21"]), ("14,2.5", ["14", "2.5"]),
                                      ("14.0,2.0", ["14", "2"])):
            with self.subTest(frequencies):
                status, out, _ = calc(*self.ENTRIES[:6], "-f", frequencies, "-R", "75",
                                      "--format", "csv")
                self.assertEqual(status, 0)
                rows = list(csv.DictReader(io.StringIO(out)))
                self.assertEqual([r["frequency_mhz"] for r in rows], designed)

    def test_help_and_version(self):
        status, out, _ = calc("--help")
        self.assertEqual(status, 0)
        for text in ("--voltage", "mA", "MHz", "--bands", "24.94", "Exit status"):
            self.assertIn(text, out)
        status, out, _ = calc("--version")
        self.assertEqual((status, out.split()[0]), (0, "pitank-calc"))

    def test_every_help_line_fits_a_terminal(self):
        locales = os.path.join(os.path.dirname(CALC), "locale")
        for language in ("", "ru") if os.path.isdir(locales) else ("",):
            with self.subTest(language or "English"):
                env = dict(os.environ, LANGUAGE=language, LC_ALL="C.UTF-8",
                           TEXTDOMAINDIR=locales)
                status, out, _ = calc("--help", env=env)
                self.assertEqual(status, 0)
                if language:
                    self.assertIn("частота", out)
                for line in out.splitlines():
                    self.assertLessEqual(len(line), 80, line)

class StoppedWriters(unittest.TestCase):
    """A --append of many rows stopped while its rows go into the table, and
    what the next writer finds there."""
    ENTRIES = ["-V", "2000", "-I", "400", "-Q", "12", "-R", "75"]
    MANY = ",".join(["1"] * 20000)  # 3 MB of rows, written in one output

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="pitank-calc-")
        self.addCleanup(self.folder.cleanup)
        self.path = os.path.join(self.folder.name, "t.tbl")

    def append(self, frequencies):
        p = subprocess.run([CALC, *self.ENTRIES, "-f", frequencies, "--append", self.path],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
        return p.returncode, p.stderr.decode()

    def stopped_once_the_file_grows(self, sig):
        """Sends the signal as soon as the table grows, while the rows are
        going in, and gives the exit status and the size at the signal. A
        signal that came only once every row was in is tried again (the
        table then keeps them: the output had ended)."""
        with open(self.path, "rb") as f:
            before = f.read()
        whole = len(before) + 20000 * 155
        for attempt in range(10):
            with open(self.path, "wb") as f:
                f.write(before)
            p = subprocess.Popen([CALC, *self.ENTRIES, "-f", self.MANY, "--append", self.path],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            size = len(before)
            while size == len(before) and p.poll() is None:
                size = os.path.getsize(self.path)
            p.send_signal(sig)
            status = p.wait(timeout=60)
            if size < whole:
                return status, size
        self.fail("no signal came while the rows were going in")

    def listed_rows(self):
        status, out, err = calc("--table", self.path, "--format", "csv")
        self.assertEqual(status, 0, err)
        return len(out.splitlines()) - 1

    def test_a_signal_during_the_rows_takes_them_back_and_ends_the_program(self):
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal=sig.name):
                if os.path.exists(self.path):
                    os.remove(self.path)
                self.assertEqual(self.append("14.2"), (0, ""))
                with open(self.path, "rb") as f:
                    before = f.read()
                status, _ = self.stopped_once_the_file_grows(sig)
                self.assertEqual(status, -sig, "ended by the signal, as it asks")
                with open(self.path, "rb") as f:
                    self.assertEqual(f.read(), before, "the rows taken back")
                self.assertEqual(self.append("7.1"), (0, ""))
                self.assertEqual(self.listed_rows(), 2)

    def test_a_killed_writers_torn_row_is_cut_off_by_the_next(self):
        self.assertEqual(self.append("14.2"), (0, ""))
        status, _ = self.stopped_once_the_file_grows(signal.SIGKILL)
        self.assertEqual(status, -signal.SIGKILL)
        size = os.path.getsize(self.path)
        whole_rows, left = divmod(size - 7 * 155, 155)
        status, err = self.append("7.1")
        self.assertEqual(status, 0)
        if left >= 153:  # all of a row but (some of) its line end
            whole_rows += 1
            self.assertIn("t.tbl: the last row had no line end", err)
        elif left:
            self.assertEqual(len(err.splitlines()), 1, err)
            self.assertIn("t.tbl: the last row was torn", err)
        # The killed writer's whole rows stay: nobody can tell them from others.
        self.assertEqual(self.listed_rows(), 2 + whole_rows)

    def test_a_whole_row_that_lost_its_line_end_is_ended_not_cut(self):
        self.assertEqual(self.append("14.2"), (0, ""))
        with open(self.path, "rb") as f:
            table = f.read()
        for lost in (b"\r\n", b"\n"):
            with self.subTest(lost=lost):
                with open(self.path, "wb") as f:
                    f.write(table[:-len(lost)])
                status, err = self.append("14.2")
                self.assertEqual(status, 0)
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertIn("t.tbl: the last row had no line end; it was ended", err)
                with open(self.path, "rb") as f:
                    self.assertEqual(f.read(), table + table[-155:])

    def test_a_torn_header_makes_a_new_table(self):
        self.assertEqual(self.append("14.2"), (0, ""))
        with open(self.path, "rb") as f:
            table = f.read()
        with open(self.path, "wb") as f:
            f.write(table[:500])
        status, err = self.append("14.2")
        self.assertEqual(status, 0)
        self.assertIn("the beginning of a header", err)
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), table)

    def test_a_file_that_is_no_table_takes_no_row(self):
        self.assertEqual(self.append("14.2"), (0, ""))
        with open(self.path, "rb") as f:
            table = f.read()
        cases = [
            ("csv", b"V,I\r\n2000,400\r\n", "begin with the table's header"),
            ("cp1251", "Расчёт контура\r\n".encode("cp1251"), "begin with the table's header"),
            ("a last line without its line end", table + "│ проверено".encode("cp866"),
             "no line end"),
        ]
        for name, contents, why in cases:
            with self.subTest(name):
                with open(self.path, "wb") as f:
                    f.write(contents)
                status, err = self.append("7.1")
                self.assertEqual(status, 1)
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertIn("t.tbl: not a pitank table", err)
                self.assertIn(why, err)
                with open(self.path, "rb") as f:
                    self.assertEqual(f.read(), contents)

ENTRIES = ["-V", "2000", "-I", "400", "-Q", "12", "-R", "75"]


def frequencies_of(*args, stdin=None):
    """The frequency texts of the designs the arguments make, from csv."""
    p = subprocess.run([CALC, *ENTRIES, *args, "--format", "csv", "--fields", "frequency_mhz"],
                       input=stdin, capture_output=True, timeout=60)
    assert p.returncode == 0, p.stderr
    return p.stdout.decode().split("\r\n")[1:-1]


class LongLists(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def file(self, text, name="list.txt"):
        path = os.path.join(self.folder.name, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_lists_files_and_standard_input_add_in_order(self):
        listed = self.file("14.2, 21\n 7.1\t3.6,\n1.9\n\n28e0")
        self.assertEqual(frequencies_of("-f", "10.125", "-f", "@" + listed, "-f", "14.1755"),
                         ["10.125", "14.2", "21", "7.1", "3.6", "1.9", "28", "14.1755"])
        self.assertEqual(frequencies_of("-f", "-", "-f", "3.5", stdin=b"14.175 14.18\r\n"),
                         ["14.175", "14.18", "3.5"])

    def test_a_sweep_steps_in_decimal(self):
        cases = [("0.1:0.3:0.1", ["0.1", "0.2", "0.3"]),
                 ("1e1:2e1:5", ["10", "15", "20"]),
                 ("3.5:3.5:1", ["3.5"]),
                 ("0.7:1:0.15", ["0.7", "0.85", "1"])]
        for sweep, expected in cases:
            with self.subTest(sweep):
                self.assertEqual(frequencies_of("--sweep", sweep), expected)
        ten_m = frequencies_of("--sweep", "28.0:29.7:0.1")
        self.assertEqual((len(ten_m), ten_m[0], ten_m[-1]), (18, "28", "29.7"))
        self.assertEqual(ten_m, [repr(float(f"{280 + i}e-1")).removesuffix(".0") for i in range(18)])

    def test_bad_lists_are_usage_errors_that_say_where(self):
        fifo = os.path.join(self.folder.name, "fifo")
        os.mkfifo(fifo)
        cases = [
            (["-f", "@" + self.file("14.2\n7.1 14,2\n", "a")], "a:2: \"14,2\" may be one"),
            (["-f", "@" + self.file("14.2,,7.1", "b")], "b:1: an empty item"),
            (["-f", "@" + self.file("14.2\n\nx7\n", "c")], "c:3: \"x7\" is not a number"),
            (["-f", "@" + self.file(",14.2", "d")], "d:1: an empty item"),
            (["-f", "@" + os.path.join(self.folder.name, "none")], "cannot be read"),
            (["-f", "@" + fifo], "is not a file of frequencies"),
            (["--sweep", "1:0:1"], "is not START:STOP:STEP"),
            (["--sweep", "1:2:0"], "is not START:STOP:STEP"),
            (["--sweep", "-1:2:1"], "is not START:STOP:STEP"),
            (["--sweep", "1:2"], "is not START:STOP:STEP"),
            (["--sweep", "1:2:x"], "is not START:STOP:STEP"),
        ]
        for args, message in cases:
            with self.subTest(args):
                status, out, err = calc(*ENTRIES, *args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(message, err)
        p = subprocess.run([CALC, *ENTRIES, "-f", "-"], input=b"14,2", capture_output=True)
        self.assertEqual(p.returncode, 2)
        self.assertIn(b'-f/--frequency -:1: "14,2"', p.stderr)

    def test_each_format_goes_out_as_the_designs_are_made(self):
        # 10^12 designs: only a listing that streams shows its first rows,
        # and in little memory (a listing held whole soon meets the limit).
        def limited():
            if not os.environ.get("PITANK_SANITIZED"):
                resource.setrlimit(resource.RLIMIT_AS, (512 << 20, 512 << 20))
        refused = [*ENTRIES[:4], "-Q", "0", *ENTRIES[6:]]  # no design is ever made
        for fmt, entries, first in (("csv", ENTRIES, b"voltage_v,"),
                                    ("json", ENTRIES, b"[\n  {"), ("text", ENTRIES, b"V (V) "),
                                    ("text", refused, b"V (V) ")):
            with self.subTest(fmt, refused=entries is refused):
                p = subprocess.Popen([CALC, *entries, "--sweep", "1:1000000:0.000001",
                                      "--format", fmt], stdout=subprocess.PIPE,
                                     preexec_fn=limited)
                try:
                    got = b""
                    deadline = time.monotonic() + 30
                    while got.count(b"\n") < 3 and time.monotonic() < deadline:
                        if select.select([p.stdout], [], [], 1)[0]:
                            piece = os.read(p.stdout.fileno(), 4096)
                            if not piece:
                                break
                            got += piece
                    self.assertTrue(got.startswith(first), got[:80])
                    self.assertIn(b"1.000002", got)
                finally:
                    p.kill()
                    p.wait()
                    p.stdout.close()

    def test_frequencies_show_the_digits_they_need(self):
        status, out, _ = calc(*ENTRIES, "-f", "14.175,14.18,10.125,14.1755,14.2")
        self.assertEqual(status, 0)
        shown = [line.split()[0] for line in text_parts(out)[2]]
        self.assertEqual(shown, ["14.175", "14.18", "10.125", "14.1755", "14.2"])


class Fields(unittest.TestCase):
    def test_fields_are_chosen_in_order_in_every_format(self):
        args = [*ENTRIES, "-f", "14.2", "--fields", "frequency_mhz,l_uh,c1_pf,status"]
        _, out, _ = calc(*args, "--format", "csv")
        self.assertEqual(out.split("\r\n")[0], "frequency_mhz,l_uh,c1_pf,status")
        _, out, _ = calc(*args, "--format", "json")
        self.assertEqual(list(json.loads(out)[0]), ["frequency_mhz", "l_uh", "c1_pf", "status"])
        _, out, _ = calc(*args)
        self.assertEqual(out.splitlines()[-2:], [
            "f (MHz)   L (µH)  C1 (pF)   status", "   14.2     2.67    53.80       ok"])

    def test_an_unknown_field_is_a_usage_error_that_lists_the_fields(self):
        for args in ([*ENTRIES, "-f", "14.2"], ["--table", "none.tbl"],
                     ["--inductance", "2", "-D", "5", "-l", "7"]):
            with self.subTest(args[0]):
                status, out, err = calc(*args, "--fields", "l_uh,nothing")
                self.assertEqual((status, out), (2, ""))
                self.assertIn('"nothing" is no field here; the fields are ', err)
        _, _, err = calc(*ENTRIES, "-f", "14.2", "--fields", "x")
        self.assertIn("frequency_mhz,load_ohm", err)
        self.assertNotIn("turns", err)  # no coil was asked for

    def test_a_decimal_comma_csv_has_semicolons_between_fields(self):
        status, out, _ = calc(*ENTRIES, "-f", "14.2", "-D", "5", "-l", "7", "--format", "csv",
                              "--decimal-comma", "--fields", "frequency_mhz,l_uh,wire_fits,q_method")
        self.assertEqual(status, 0)
        header, row = out.split("\r\n")[:2]
        self.assertEqual(header, "frequency_mhz;l_uh;wire_fits;q_method")
        self.assertEqual(row.split(";")[0], "14,2")
        self.assertEqual(row.split(";")[1], repr(float(row.split(";")[1].replace(",", "."))).replace(".", ","))
        status, _, err = calc(*ENTRIES, "-f", "14.2", "--decimal-comma")
        self.assertEqual(status, 2)
        self.assertIn("--decimal-comma goes with --format csv", err)

    def test_the_table_gives_the_sizes_in_cm_as_the_designs_do(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "result.tbl")
            self.assertEqual(calc(*ENTRIES, "-f", "14.2", "-D", "1.005", "-l", "2.5",
                                  "--append", path)[0], 0)
            _, designed, _ = calc(*ENTRIES, "-f", "14.2", "-D", "1.005", "-l", "2.5",
                                  "--format", "csv", "--fields", "diameter_cm,length_cm")
            _, listed, _ = calc("--table", path, "--format", "csv",
                                "--fields", "diameter_cm,length_cm")
        self.assertEqual(listed, designed)
        self.assertEqual(listed.split("\r\n")[1], "1.005,2.5")


class OutputBeforeTheTable(unittest.TestCase):
    """The rows go into the table only after the listing went out whole."""
    BANDS = ["-V", "2000", "-I", "400", "-Q", "12", "--bands", "-R", "75"]

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="pitank-calc-")
        self.addCleanup(self.folder.cleanup)
        self.path = os.path.join(self.folder.name, "p.tbl")

    def test_a_listing_that_fails_appends_nothing(self):
        with open("/dev/full", "wb") as full:
            p = subprocess.run([CALC, *self.BANDS, "--append", self.path], stdout=full,
                               stderr=subprocess.PIPE, timeout=20)
        self.assertEqual(p.returncode, 1)
        self.assertIn(b"nothing was appended to " + self.path.encode(), p.stderr)
        self.assertFalse(os.path.exists(self.path))

    def test_a_closed_pipe_appends_nothing_whatever_the_size(self):
        for coil in ([], ["-D", "5", "-l", "7"]):
            for pipe_signal in (signal.SIG_DFL, signal.SIG_IGN):
                with self.subTest(coil=coil, sigpipe=pipe_signal):
                    read_end, write_end = os.pipe()
                    os.close(read_end)
                    p = subprocess.run([CALC, *self.BANDS, *coil, "--append", self.path],
                                       stdout=write_end, stderr=subprocess.PIPE, timeout=20,
                                       preexec_fn=lambda s=pipe_signal: signal.signal(
                                           signal.SIGPIPE, s))
                    os.close(write_end)
                    self.assertIn(p.returncode, (1, -signal.SIGPIPE))
                    self.assertFalse(os.path.exists(self.path))

    def test_a_table_that_fails_after_the_listing_says_the_listing_stands(self):
        os.mkdir(self.path)
        status, out, err = calc(*self.BANDS, "--append", self.path)
        self.assertEqual(status, 1)
        self.assertEqual(len(text_parts(out)[2]), 9, "the listing of nine bands")
        self.assertIn("the listing stands, and the table was left as it was", err)

    def test_the_rows_wait_in_a_temporary_file_not_in_memory(self):
        # 100 001 rows take 50 MB held in memory; the address space given
        # is only enough for the program (none under the sanitizers).
        def limited():
            if not os.environ.get("PITANK_SANITIZED"):
                resource.setrlimit(resource.RLIMIT_AS, (24 << 20, 24 << 20))
        p = subprocess.run([CALC, *self.BANDS[:6], "-R", "75", "--sweep", "3:13:0.0001",
                            "--format", "csv", "--fields", "frequency_mhz", "--append", self.path],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120,
                           preexec_fn=limited)
        self.assertEqual((p.returncode, p.stderr), (0, b""))
        lines = table_lines(self.path)
        self.assertEqual(len(lines), 6 + 100001)
        self.assertEqual({len(line) for line in lines[6:]}, {153})
        self.assertEqual(cells(lines[6].decode("cp866"))[3], "3.00")
        self.assertEqual(cells(lines[-1].decode("cp866"))[3], "13.00")

    def test_rows_that_cannot_wait_in_a_temporary_file_append_nothing(self):
        calc(*self.BANDS, "--append", self.path)
        with open(self.path, "rb") as f:
            before = f.read()
        nowhere = dict(os.environ, TMPDIR=os.path.join(self.folder.name, "no-such-folder"))
        for target in (self.path, os.path.join(self.folder.name, "new.tbl")):
            with self.subTest(target=target):
                status, out, err = calc(*self.BANDS, "--append", target, env=nowhere)
                self.assertEqual((status, out), (1, ""))
                self.assertIn(f"the rows for {target} cannot be kept in a temporary file; "
                              "nothing was appended", err)
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertFalse(os.path.exists(os.path.join(self.folder.name, "new.tbl")))


if __name__ == "__main__":
    CALC, BATCH = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=1)
