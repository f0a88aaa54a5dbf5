#!/usr/bin/env python3
"""Runs the real pitank-calc for the Pi-L: the handbook's example, a Pi's
output as it was with the network named at its end, the refusals of the
resistance between the sections, the usage errors of the network options,
L2's coil, the coils held across a band and into an SWR circle, and the
analysis of four parts. The figures are held to the Pi-L worked here with
Python's complex numbers, a route of its own.

    calc_pi_l_test.py PATH/TO/pitank-calc [GROUP]
"""
import csv
import io
import json
import math
import unittest

from calc_run import main, rows, run

# The handbook's example: R_a 2500 ohm (2500 V, 500 mA) to 50 ohm, Q1 12.
EXAMPLE = ["-V", "2500", "-I", "500", "-Q", "12", "-f", "14.2", "-R", "50"]
TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
PI_L = ["--network", "pi-l"]




def ladder(parts, f, zl):
    """The input impedance and the load's share of the power of shunt and
    series parts from the anode (('C', pF) to earth, ('L', uH) in the line)
    into zl at f (MHz), for a unit voltage at the load."""
    w = 2 * math.pi * f * 1e6
    v, i = 1 + 0j, 1 / zl
    for kind, value in reversed(parts):
        if kind == "C":
            i += 1j * w * value * 1e-12 * v
        else:
            v += 1j * w * value * 1e-6 * i
    return v / i


def pi_l_parts(row):
    return [("C", float(row["c1_pf"])), ("L", float(row["l_uh"])), ("C", float(row["c2_pf"])),
            ("L", float(row["l2_uh"]))]


class Example(unittest.TestCase):
    def test_the_example_reproduces_and_presents_r_a(self):
        status, out = rows([*EXAMPLE, *PI_L])
        self.assertEqual(status, 0)
        row = out[0]
        self.assertEqual(row["network"], "pi-l")
        self.assertEqual(float(row["r_mid_ohm"]), 300)
        printed = {"c1_pf": "53.799", "l_uh": "3.1015", "c2_pf": "234.838", "l2_uh": "1.2531"}
        for name, digits in printed.items():
            decimals = len(digits.split(".")[1])
            self.assertEqual(f"{float(row[name]):.{decimals}f}", digits, name)
        zin = ladder(pi_l_parts(row), 14.2, 50)
        self.assertAlmostEqual(zin.real, 2500, delta=1e-9 * 2500)
        self.assertAlmostEqual(zin.imag, 0, delta=1e-9 * 2500)
        # L2 carries the load's current, its voltage that current through X_L2.
        p = float(row["power_out_w"])
        self.assertAlmostEqual(float(row["l2_current_a"]), math.sqrt(p / 50), delta=1e-9)
        x_l2 = 2 * math.pi * 14.2 * float(row["l2_uh"])
        self.assertAlmostEqual(float(row["l2_peak_v"]), math.sqrt(2 * p / 50) * x_l2, delta=1e-7)

    def test_the_text_header_names_the_network_and_r_mid(self):
        status, out, _ = run([*EXAMPLE, *PI_L, "--r-mid", "geometric"])
        self.assertEqual(status, 0)
        # The block above the table names them; the table's head follows it.
        lines = out.splitlines()
        table = next(i for i, line in enumerate(lines) if line.lstrip().startswith("f (MHz)"))
        block = "\n".join(lines[:table])
        self.assertIn("network pi-l", block)
        self.assertIn("R_mid (Ω) 353.55", block)  # sqrt(2500 * 50)
        self.assertIn("L2 (µH)", lines[table])

    def test_json_gives_the_same_design(self):
        status, out, _ = run([*EXAMPLE, *PI_L, "--format", "json"])
        self.assertEqual(status, 0)
        design = json.loads(out)[0]
        _, csv_rows = rows([*EXAMPLE, *PI_L])
        for name in ("c1_pf", "l_uh", "c2_pf", "l2_uh", "h2_db", "q_loaded"):
            self.assertEqual(design[name], float(csv_rows[0][name]), name)


class Defaults(unittest.TestCase):
    def test_a_pi_names_its_network_last_and_nothing_else_changes_in_text(self):
        for extra in ([], ["--network", "pi"]):
            status, out = rows([*TYPICAL, "-D", "5", "-l", "7", *extra])
            self.assertEqual(status, 0)
            self.assertEqual(list(out[0])[-1], "network")
            self.assertEqual(out[0]["network"], "pi")
            for name in ("r_mid_ohm", "l2_uh", "l2_turns"):
                self.assertNotIn(name, out[0])
            _, text, _ = run([*TYPICAL, *extra])
            self.assertNotIn("network", text)
            self.assertNotIn("L2", text)


class Refusals(unittest.TestCase):
    def test_r_mid_not_above_its_limits_is_refused_naming_the_limit(self):
        cases = [
            # (args, the limit in the message)
            (["--r-mid", "60"], "75 ohm"),
            (["--r-mid", "75"], "75 ohm"),
            (["-Q", "2", "--r-mid", "300"], "500 ohm"),
        ]
        for extra, limit in cases:
            args = [a for a in TYPICAL]
            if "-Q" in extra:
                args[args.index("-Q") + 1] = extra[1]
                extra = extra[2:]
            status, out = rows([*args, *PI_L, *extra])
            self.assertEqual(status, 1, extra)
            self.assertEqual(out[0]["status"], "r_mid", extra)
            self.assertIn(limit, out[0]["message"], extra)
            self.assertEqual(out[0]["c1_pf"], "", extra)

    def test_the_least_q_quoted_is_the_least_that_designs(self):
        status, out = rows(["-V", "2000", "-I", "400", "-Q", "2", "-f", "14.2", "-R", "75", *PI_L])
        self.assertEqual(status, 1)
        least = out[0]["message"].split("at least ")[1].split(" ")[0]
        # sqrt(2500 / 300 - 1) = 2.708..., rounded up to 2.709.
        self.assertEqual(least, "2.709")
        ok, _ = rows(["-V", "2000", "-I", "400", "-Q", least, "-f", "14.2", "-R", "75", *PI_L])
        self.assertEqual(ok, 0)


class UsageErrors(unittest.TestCase):
    def test_options_that_do_not_go_together(self):
        cases = [
            ([*TYPICAL, *PI_L, "--q-method", "total"], "input section"),
            ([*TYPICAL, *PI_L, "--append", "never-written.tbl"], "no columns for L2"),
            ([*TYPICAL, *PI_L, "--l2-diameter", "3"], "both sizes"),
            ([*TYPICAL, "--r-mid", "200"], "--network pi-l"),
            ([*TYPICAL, "--l2-diameter", "3", "--l2-length", "4"], "--network pi-l"),
            ([*TYPICAL, "--network", "tee"], "pi, pi-l"),
            ([*TYPICAL, *PI_L, "--r-mid", "x"], "geometric"),
            ([*TYPICAL, *PI_L, "--r-mid", "0"], "above 0"),
            (["--analyse", "50,3,230", "-R", "50", "-f", "14.2", *PI_L], "C1,L1,C2,L2"),
            (["--analyse", "50,3,230,1", "-R", "50", "-f", "14.2", "--network", "pi"],
             "C1,L1,C2,L2"),
            (["--inductance", "2", "-D", "5", "-l", "7", *PI_L], "coil calculator"),
        ]
        for args, words in cases:
            status, out, err = run(args)
            self.assertEqual(status, 2, args)
            self.assertEqual(out, "", args)
            self.assertIn(words, err, args)


class Coils(unittest.TestCase):
    def test_l2_is_wound_on_its_own_sizes_from_the_same_power(self):
        status, out = rows([*TYPICAL, *PI_L, "-D", "5", "-l", "7", "--l2-diameter", "4",
                            "--l2-length", "5"])
        self.assertEqual(status, 0)
        row = out[0]
        self.assertEqual(row["l2_wire_mm"], row["wire_mm"])  # the wire is the power's
        _, alone = rows(["--inductance", row["l2_uh"], "-D", "4", "-l", "5", "--power", "800",
                         "-f", "14.2"])
        self.assertEqual(row["l2_turns"], alone[0]["turns"])
        self.assertEqual(row["l2_wire_fits"], alone[0]["wire_fits"])


class Held(unittest.TestCase):
    def test_the_coils_held_at_a_bands_edges_present_r_a(self):
        status, out = rows([*EXAMPLE[:6], "-f", "14.0-14.35", "-R", "50", *PI_L, "--swr", "1.5"])
        self.assertEqual(status, 0)
        row = out[0]
        for edge, f in (("low", 14.0), ("high", 14.35)):
            parts = [("C", float(row[f"c1_{edge}_pf"])), ("L", float(row["l_uh"])),
                     ("C", float(row[f"c2_{edge}_pf"])), ("L", float(row["l2_uh"]))]
            zin = ladder(parts, f, 50)
            self.assertAlmostEqual(abs(zin - 2500) / 2500, 0, delta=1e-9, msg=edge)
        # The circle's ranges hold the edges' own capacitors.
        for c in ("c1", "c2"):
            lo, hi = float(row[f"{c}_min_pf"]), float(row[f"{c}_max_pf"])
            for edge in ("low", "high"):
                self.assertTrue(lo <= float(row[f"{c}_{edge}_pf"]) <= hi, c)

    def test_the_band_plan_designs_a_pi_l_in_every_band(self):
        status, out, _ = run([*EXAMPLE[:6], "-R", "50", *PI_L, "--band-plan", "--format", "csv"])
        self.assertEqual(status, 0)
        for row in csv.DictReader(io.StringIO(out, newline="")):
            self.assertEqual(row["network"], "pi-l")
            self.assertNotEqual(row["l2_uh"], "")


class Analysis(unittest.TestCase):
    def test_four_parts_are_a_pi_l(self):
        _, design = rows([*EXAMPLE, *PI_L])
        parts = ",".join(design[0][n] for n in ("c1_pf", "l_uh", "c2_pf", "l2_uh"))
        status, out = rows(["--analyse", parts, "-R", "50", "-f", "14.2,28.4", "--load-power",
                            "875"])
        self.assertEqual(status, 0)
        self.assertAlmostEqual(float(out[0]["zin_r_ohm"]), 2500, delta=1e-8)
        self.assertAlmostEqual(float(out[0]["l2_current_a"]), math.sqrt(875 / 50), delta=1e-9)
        self.assertEqual(out[0]["h2_db"], design[0]["h2_db"])
        zin = ladder(pi_l_parts(design[0]), 28.4, 50)
        self.assertAlmostEqual(float(out[1]["zin_r_ohm"]), zin.real, delta=1e-9 * abs(zin))
        self.assertAlmostEqual(float(out[1]["zin_x_ohm"]), zin.imag, delta=1e-9 * abs(zin))


if __name__ == "__main__":
    main()
