#!/usr/bin/env python3
"""Runs the real pitank-calc for a network across a band and into a real
antenna: the coil held, the loaded Q, the SWR circle, the band plan, the
least C1, and the analysis of a network as built. Every figure is held to
a route of its own here: the Pi worked with Python's complex numbers, and
the match with a held coil found by bisection over C2.

    calc_band_test.py PATH/TO/pitank-calc [GROUP]
"""
import cmath
import csv
import io
import json
import math
import os
import tempfile
import unittest

from calc_run import main, rows, run

# The worked example of a band: R_a 2500 ohm, Q 12, 50 ohm, 14.0-14.35 MHz.
WORKED = ["-V", "2500", "-I", "500", "-Q", "12", "-R", "50"]
TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]




def omega(f):
    return 2 * math.pi * f * 1e6


class Pi:
    """C1 (pF) at the anode, L (uH) in the line, C2 (pF) at the load, lossless,
    driven at the anode into the load zl at f (MHz)."""

    def __init__(self, c1, l, c2, f, zl):
        w = omega(f)
        self.f, self.zl = f, zl
        self.b1, self.xl, self.b2 = w * c1 * 1e-12, w * l * 1e-6, w * c2 * 1e-12
        # Unit voltage at the load, back to the anode.
        self.v_load = 1
        self.i_load = 1 / zl
        self.i_c2 = 1j * self.b2 * self.v_load
        self.i_l = self.i_load + self.i_c2
        self.v_l = 1j * self.xl * self.i_l
        self.v_anode = self.v_load + self.v_l
        self.i_c1 = 1j * self.b1 * self.v_anode
        self.i_anode = self.i_l + self.i_c1
        self.zin = self.v_anode / self.i_anode
        self.p = abs(self.i_load) ** 2 * zl.real / 2
        stored = (self.b1 * abs(self.v_anode) ** 2 + self.xl * abs(self.i_l) ** 2 +
                  self.b2 * abs(self.v_load) ** 2) / 4
        self.q = stored / self.p

    def transfer(self):
        return self.v_load / self.i_anode

    def at_power(self, p):
        """Peak voltages and RMS currents of C1, L, C2 at p W into the load."""
        k = math.sqrt(p / self.p)
        rms = k / math.sqrt(2)
        return {"c1_peak_v": k * abs(self.v_anode), "c1_current_a": rms * abs(self.i_c1),
                "l_current_a": rms * abs(self.i_l), "l_peak_v": k * abs(self.v_l),
                "c2_peak_v": k * abs(self.v_load), "c2_current_a": rms * abs(self.i_c2)}


def held_matches(f, zl, l, r_a):
    """Every (C1, C2) in pF, both positive, that presents r_a through the coil
    of l uH: the conductance behind C1 crosses 1 / r_a as C2 runs over a fine
    logarithmic grid, each crossing found by bisection."""
    w = omega(f)

    def behind_c1(c2):
        y2 = 1 / zl + 1j * w * c2 * 1e-12
        return 1 / (1 / y2 + 1j * w * l * 1e-6)

    def excess(c2):
        return behind_c1(c2).real - 1 / r_a

    found = []
    grid = [10 ** (-3 + k * 0.002) for k in range(4501)]
    for lo, hi in zip(grid, grid[1:]):
        if (excess(lo) > 0) == (excess(hi) > 0):
            continue
        for _ in range(100):
            mid = (lo + hi) / 2
            if (excess(mid) > 0) == (excess(lo) > 0):
                lo = mid
            else:
                hi = mid
        c2 = (lo + hi) / 2
        c1 = -behind_c1(c2).imag / w * 1e12
        if c1 > 0:
            found.append((c1, c2))
    return found


def pick(pairs, near_c2=None):
    if not pairs:
        return None
    if near_c2 is None:
        return max(pairs, key=lambda p: p[1])
    return min(pairs, key=lambda p: abs(p[1] - near_c2))


def close(got, want, relative):
    return abs(got - want) <= relative * abs(want)


class Analysis(unittest.TestCase):
    PARTS = (53.7988540028942, 2.672608902970475, 273.5224182006937)

    def test_figures_at_each_frequency_meet_the_complex_pi(self):
        c1, l, c2 = self.PARTS
        for load_x in ("0", "-30", "45.5"):
            args = ["--analyse", f"{c1},{l},{c2}", "-R", "75", "--load-x", load_x,
                    "-f", "7.1,14.2,14-14.35,28.4", "--load-power", "560"]
            with self.subTest(load_x):
                status, result = rows(args)
                self.assertEqual(status, 0)
                self.assertEqual([float(r["frequency_mhz"]) for r in result],
                                 [7.1, 14.2, 14.0, 14.175, 14.35, 28.4])
                zl = complex(75, float(load_x))
                for r in result:
                    f = float(r["frequency_mhz"])
                    pi = Pi(c1, l, c2, f, zl)
                    self.assertTrue(close(complex(float(r["zin_r_ohm"]), float(r["zin_x_ohm"])),
                                          pi.zin, 1e-12), f)
                    self.assertTrue(close(float(r["q_loaded"]), pi.q, 1e-12), f)
                    for n in (2, 3):
                        h = 20 * math.log10(abs(pi.transfer()) /
                                            abs(Pi(c1, l, c2, n * f, zl).transfer()))
                        self.assertAlmostEqual(float(r[f"h{n}_db"]), h, 9)
                    for name, value in pi.at_power(560).items():
                        self.assertTrue(close(float(r[name]), value, 1e-12), name)

    def test_the_designed_parts_present_r_a_with_the_sections_q(self):
        # The typical design at its own frequency: R_a 2500 ohm and, by
        # stored energy, Q1 + Q2 = 12 + sqrt(75 / (2500 / 145) - 1).
        _, (design,) = rows(TYPICAL)
        parts = ",".join(design[n] for n in ("c1_pf", "l_uh", "c2_pf"))
        _, (r,) = rows(["--analyse", parts, "-R", "75", "-f", "14.2"])
        self.assertTrue(close(float(r["zin_r_ohm"]), 2500, 1e-12))
        self.assertLess(abs(float(r["zin_x_ohm"])), 1e-9)
        self.assertAlmostEqual(float(r["q_loaded"]), 12 + math.sqrt(75 * 145 / 2500 - 1), 12)
        self.assertEqual(r["q_loaded"], design["q_loaded"])
        self.assertEqual((r["h2_db"], r["h3_db"]), (design["h2_db"], design["h3_db"]))

    def test_a_sweep_and_the_text_table(self):
        status, result = rows(["--analyse", "100,5,500", "-R", "50", "--sweep", "3:4:0.25"])
        self.assertEqual(status, 0)
        self.assertEqual([r["frequency_mhz"] for r in result], ["3", "3.25", "3.5", "3.75", "4"])
        self.assertNotIn("c1_peak_v", result[0])
        # Every source of frequencies feeds the analysis, in order; a band
        # read from a file stands for its edges and centre.
        with tempfile.TemporaryDirectory() as folder:
            listed = os.path.join(folder, "bands.txt")
            with open(listed, "w", encoding="ascii") as f:
                f.write("1.5\n14.0-14.35\n")
            status, result = rows(["--analyse", "100,5,500", "-R", "50", "-f", "7",
                                   "--sweep", "3:4:0.5", "-f", f"@{listed}"])
        self.assertEqual(status, 0)
        self.assertEqual([r["frequency_mhz"] for r in result],
                         ["7", "3", "3.5", "4", "1.5", "14", "14.175", "14.35"])
        status, out, _ = run(["--analyse", "100,5,500", "-R", "50", "-f", "3.5"])
        heading, heads, values = out.splitlines()
        self.assertIn("C1 (pF) 100.00", heading)
        for head in ("R in (Ω)", "X in (Ω)", "Q load", "H2 (dB)"):
            self.assertIn(head, heads)

    def test_refusals_and_usage_errors(self):
        status, result = rows(["--analyse", "100,5,500", "-R", "50", "-f", "0.0,7"])
        self.assertEqual((status, [r["status"] for r in result]), (1, ["invalid", "ok"]))
        for args in (["--analyse", "100,5", "-R", "50", "-f", "7"],
                     ["--analyse", "100,0,5", "-R", "50", "-f", "7"],
                     ["--analyse", "100,5,500", "-f", "7"],
                     ["--analyse", "100,5,500", "-R", "50"],
                     ["--analyse", "100,5,500", "-R", "50", "--sweep", "2:1:0.1"],
                     ["--analyse", "100,5,500", "-R", "50", "--sweep", "1:2:0"],
                     ["--analyse", "100,5,500", "-R", "50", "--sweep", "1,2,0.1"],
                     ["--analyse", "100,5,500", "-R", "50", "-f", "7", "-V", "2000"],
                     ["--analyse", "100,5,500", "-R", "50", "-f", "7", "--swr", "2"],
                     [*TYPICAL, "--load-x", "5"], [*TYPICAL, "--sweep", "1,2,0.5"]):
            with self.subTest(" ".join(args)):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(len(err.splitlines()), 1)
                self.assertIn("--help", err)


SWR_FIELDS = ("swr c1_min_pf c1_max_pf c2_min_pf c2_max_pf unmatched_deg c1_current_max_a "
              "l_current_max_a l_peak_max_v c2_peak_max_v c2_current_max_a").split()
BAND_FIELDS = "f_low_mhz f_high_mhz tune_mhz c1_low_pf c1_high_pf c2_low_pf c2_high_pf q_low q_high".split()
C1_FIELDS = ["c1_too_small", "q_min_for_c1"]
# The blocking capacitor and the anode's swing, after every field of a band.
WOUND_FIELDS = "cp_min_pf cp_current_a cp_rf_v cp_dc_v anode_swing".split()


def parts_of(row):
    return tuple(float(row[n]) for n in ("c1_pf", "l_uh", "c2_pf"))


class HeldCoil(unittest.TestCase):
    def test_the_designs_own_coil_gives_back_its_capacitors(self):
        for extra in ([], ["--q-method", "total"], ["-R", "600", "-Q", "3"]):
            args = [*TYPICAL, *extra]
            # The last of an option given twice would be a usage error: build anew.
            named = dict(zip(args[::2], args[1::2]))
            flat = [x for kv in named.items() for x in kv]
            with self.subTest(" ".join(flat)):
                _, (design,) = rows(flat)
                held = [x for kv in named.items() if kv[0] != "-Q" for x in kv]
                status, (row,) = rows([*held, "--hold-l", design["l_uh"]])
                self.assertEqual((status, row["status"]), (0, "ok"), row["message"])
                for name in ("c1_pf", "c2_pf", "q_loaded", "c1_peak_v", "l_current_a", "h2_db"):
                    self.assertTrue(close(float(row[name]), float(design[name]), 1e-9), name)
                self.assertEqual(row["l_uh"], design["l_uh"])

    def test_the_match_meets_a_search_over_c2_and_presents_r_a(self):
        for l in ("1", "2.5", "3.9"):
            with self.subTest(l):
                status, (row,) = rows([*TYPICAL[:4], *TYPICAL[6:], "--hold-l", l])
                self.assertEqual(status, 0)
                c1, _, c2 = parts_of(row)
                want = pick(held_matches(14.2, 75, float(l), 2500))
                self.assertTrue(close(c1, want[0], 1e-9) and close(c2, want[1], 1e-9))
                pi = Pi(c1, float(l), c2, 14.2, 75)
                self.assertTrue(close(pi.zin, 2500, 1e-12))
                self.assertTrue(close(float(row["q_loaded"]), pi.q, 1e-12))

    def test_a_coil_too_large_names_the_largest_that_matches(self):
        status, (row,) = rows([*TYPICAL[:4], *TYPICAL[6:], "--hold-l", "9"])
        self.assertEqual((status, row["status"]), (1, "unmatched"))
        largest = float(row["message"].split("at most ")[1].split(" ")[0])
        self.assertTrue(held_matches(14.2, 75, largest * 0.999, 2500))
        self.assertFalse(held_matches(14.2, 75, largest * 1.001, 2500))
        self.assertEqual(row["c1_pf"], "")

    def test_a_valve_too_large_for_the_held_coils_c1_says_so(self):
        status, (row,) = rows([*TYPICAL[:4], "-f", "28", "-R", "75", "--hold-l", "1.5",
                               "--tube-c", "30"])
        self.assertEqual((status, row["status"]), (1, "tube_c"))
        self.assertIn("a smaller coil (--hold-l)", row["message"])
        greatest = float(row["message"].split("at most ")[1].split(" ")[0])
        _, (fits,) = rows([*TYPICAL[:4], "-f", "28", "-R", "75", "--hold-l", "1.5",
                           "--tube-c", str(greatest)])
        self.assertEqual(fits["status"], "ok")
        self.assertEqual(row["q"], "")

    def test_usage_errors(self):
        for args in ([*TYPICAL, "--hold-l", "2"], [*TYPICAL[:4], *TYPICAL[6:], "--hold-l", "0"],
                     [*TYPICAL[:4], *TYPICAL[6:], "--hold-l", "x"]):
            with self.subTest(" ".join(args)):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn("--hold-l", err)


class Text(unittest.TestCase):
    def test_each_frequencys_q_stands_in_its_row(self):
        args = [*TYPICAL[:4], "-R", "75", "--hold-l", "2.67", "-f", "14.2,21"]
        _, result = rows(args)
        self.assertNotEqual(result[0]["q"], result[1]["q"])
        status, out, _ = run(args)
        text = out.splitlines()
        # Above the table no line starts with a space; the column heads do.
        n = next(i for i, line in enumerate(text) if line.startswith(" "))
        heading, heads, lines = "\n".join(text[:n]), text[n], text[n + 1:]
        self.assertEqual(status, 0)
        self.assertTrue(heads.split()[0] == "Q" and "Q " not in heading.replace("Q method", ""))
        self.assertEqual([line.split()[0] for line in lines],
                         [f"{float(r['q']):.2f}" for r in result])

    def test_fields_chosen_for_a_band_make_a_plain_table(self):
        status, out, _ = run([*WORKED, "-f", "14.0-14.35", "--fields", "c1_low_pf,c1_high_pf"])
        _, (row,) = rows([*WORKED, "-f", "14.0-14.35"])
        self.assertEqual(status, 0)
        heads, values = out.splitlines()
        self.assertEqual(values.split(), [f"{float(row[n]):.2f}" for n in ("c1_low_pf",
                                                                          "c1_high_pf")])


class Fields(unittest.TestCase):
    def test_new_fields_come_after_todays_in_order(self):
        # The harmonics from a source of R_a come after all of these.
        later = ["h2_ra_db", "h3_ra_db"]
        _, (plain,) = rows(TYPICAL)
        today = list(plain)[:list(plain).index("q_loaded")]
        # The network every design names comes after all the others.
        self.assertEqual(list(plain)[len(today):], ["q_loaded", *later, *WOUND_FIELDS, "network"])
        cases = [(["--swr", "2"], SWR_FIELDS), (["--c1-min", "10"], C1_FIELDS),
                 (["--swr", "2", "--c1-min", "10"], SWR_FIELDS + C1_FIELDS)]
        for extra, fields in cases:
            with self.subTest(" ".join(extra)):
                _, (row,) = rows([*TYPICAL, *extra])
                self.assertEqual(list(row),
                                 today + ["q_loaded", *fields, *later, *WOUND_FIELDS, "network"])
        _, (band,) = rows([*WORKED, "-f", "14.0-14.35", "--swr", "2", "--c1-min", "10"])
        self.assertEqual(list(band), today + ["q_loaded", *SWR_FIELDS, *BAND_FIELDS, *C1_FIELDS,
                                              *later, *WOUND_FIELDS, "network"])
        status, out, _ = run([*TYPICAL, "--format", "json"])
        self.assertEqual(list(json.loads(out)[0]), list(plain))

    def test_the_worked_example_of_q_loaded(self):
        _, (row,) = rows(TYPICAL)
        self.assertEqual(f"{float(row['q_loaded']):.2f}", "13.83")
        _, (total,) = rows([*TYPICAL, "--q-method", "total"])
        self.assertTrue(close(float(total["q_loaded"]), 12, 1e-12))


class Swr(unittest.TestCase):
    def test_the_worked_example_across_the_band(self):
        status, (row,) = rows([*WORKED, "-f", "14.0-14.35", "--swr", "2"])
        self.assertEqual((status, row["status"]), (0, "ok"), row["message"])
        for name, shown in (("c1_min_pf", "49.2"), ("c1_max_pf", "58.8"), ("c2_min_pf", "132.3"),
                            ("c2_max_pf", "494.1"), ("unmatched_deg", "0.0"), ("swr", "2.0")):
            self.assertEqual(f"{float(row[name]):.1f}", shown, name)

    def test_ranges_and_worst_cases_meet_a_scan_of_the_circle(self):
        for args, f_low, f_high, swr in (
                ([*WORKED, "-f", "14.0-14.35"], 14.0, 14.35, 3.0),
                ([*TYPICAL[:6], "-R", "75", "-f", "28-29.7"], 28.0, 29.7, 2.0)):
            with self.subTest(" ".join(args)):
                status, (row,) = rows([*args, "--swr", str(swr)])
                self.assertEqual(status, 0)
                _, l, c2_tune = parts_of(row)
                r_a, r_l = float(row["anode_load_ohm"]), float(row["load_ohm"])
                power = float(row["power_out_w"])
                rho = (swr - 1) / (swr + 1)
                seen = {n: [] for n in ("c1", "c2", "c1_current_a", "l_current_a", "l_peak_v",
                                        "c2_peak_v", "c2_current_a")}
                unmatched = 0
                for f in (f_low, f_high):
                    for k in range(180):
                        gamma = rho * cmath.exp(2j * math.pi * k / 180)
                        zl = r_l * (1 + gamma) / (1 - gamma)
                        match = pick(held_matches(f, zl, l, r_a), c2_tune)
                        if match is None:
                            unmatched += 1
                            continue
                        seen["c1"].append(match[0])
                        seen["c2"].append(match[1])
                        for name, value in Pi(match[0], l, match[1], f, zl).at_power(power).items():
                            if name in seen:
                                seen[name].append(value)
                # What the scan saw lies within what was found, and near it.
                for name, lo, hi in (("c1", "c1_min_pf", "c1_max_pf"),
                                     ("c2", "c2_min_pf", "c2_max_pf")):
                    found_lo, found_hi = float(row[lo]), float(row[hi])
                    self.assertLessEqual(found_lo, min(seen[name]) * (1 + 1e-9), name)
                    self.assertGreaterEqual(found_hi, max(seen[name]) * (1 - 1e-9), name)
                    self.assertTrue(close(found_hi, max(seen[name]), 0.01), name)
                for name in ("c1_current_a", "l_current_a", "l_peak_v", "c2_peak_v",
                             "c2_current_a"):
                    found = float(row[name.rsplit("_", 1)[0] + "_max_" + name.rsplit("_", 1)[1]])
                    self.assertGreaterEqual(found, max(seen[name]) * (1 - 1e-9), name)
                    self.assertTrue(close(found, max(seen[name]), 0.01), name)
                self.assertEqual(unmatched == 0, float(row["unmatched_deg"]) == 0)

    def test_the_anode_peak_stays_that_of_r_a(self):
        _, (plain,) = rows(TYPICAL)
        _, (circle,) = rows([*TYPICAL, "--swr", "3"])
        self.assertEqual(plain["c1_peak_v"], circle["c1_peak_v"])

    def test_usage_errors(self):
        for extra in (["--swr", "1"], ["--swr", "0.5"], ["--swr", "x"]):
            with self.subTest(" ".join(extra)):
                status, out, err = run([*TYPICAL, *extra])
                self.assertEqual((status, out), (2, ""))
                self.assertIn("--swr", err)


class Bands(unittest.TestCase):
    def test_a_band_is_designed_at_its_centre_and_held_at_its_edges(self):
        status, (row,) = rows([*WORKED, "-f", "14.0-14.35"])
        self.assertEqual((status, row["status"]), (0, "ok"), row["message"])
        self.assertEqual((row["f_low_mhz"], row["f_high_mhz"], row["tune_mhz"]),
                         ("14", "14.35", "14.175"))
        _, (centre,) = rows([*WORKED, "-f", "14.175"])
        for name in ("c1_pf", "l_uh", "c2_pf", "q_loaded", "frequency_mhz"):
            self.assertEqual(row[name], centre[name], name)
        _, l, c2 = parts_of(centre)
        for edge, f in (("low", 14.0), ("high", 14.35)):
            want = pick(held_matches(f, 50, l, 2500), c2)
            self.assertTrue(close(float(row[f"c1_{edge}_pf"]), want[0], 1e-9), edge)
            self.assertTrue(close(float(row[f"c2_{edge}_pf"]), want[1], 1e-9), edge)
            self.assertTrue(close(float(row[f"q_{edge}"]), Pi(*want[:1], l, want[1], f, 50).q,
                                  1e-9), edge)
        self.assertGreater(float(row["c1_low_pf"]), float(row["c1_high_pf"]))

    def test_a_band_from_a_file_or_standard_input_is_the_band_of_the_command_line(self):
        _, given = rows([*WORKED, "-f", "14.0-14.35", "--tune-at", "high"])
        with tempfile.TemporaryDirectory() as folder:
            listed = os.path.join(folder, "bands.txt")
            with open(listed, "w", encoding="ascii") as f:
                f.write("14.0-14.35\n")
            _, from_file = rows([*WORKED, "-f", f"@{listed}", "--tune-at", "high"])
            with open(listed, "w", encoding="ascii") as f:
                f.write("14.2\n14.35-14\n")
            status, out, err = run([*WORKED, "-f", f"@{listed}"])
        self.assertEqual(from_file, given)
        self.assertEqual(given[0]["tune_mhz"], "14.35")
        self.assertEqual((status, out), (2, ""))
        self.assertIn(":2:", err)
        _, out, _ = run([*WORKED, "-f", "-", "--tune-at", "high", "--format", "csv"],
                        stdin=b"14.0-14.35")
        self.assertEqual(list(csv.DictReader(io.StringIO(out, newline=""))), given)

    def test_tune_points_and_the_regions(self):
        _, (low,) = rows([*WORKED, "-f", "14.0-14.35", "--tune-at", "low"])
        self.assertEqual(low["tune_mhz"], "14")
        self.assertTrue(close(float(low["c1_low_pf"]), float(low["c1_pf"]), 1e-12))
        _, plan = rows([*WORKED, "--band-plan"])
        self.assertEqual([(r["f_low_mhz"], r["f_high_mhz"]) for r in plan],
                         [("1.81", "2"), ("3.5", "3.8"), ("7", "7.2"), ("10.1", "10.15"),
                          ("14", "14.35"), ("18.068", "18.168"), ("21", "21.45"),
                          ("24.89", "24.99"), ("28", "29.7")])
        _, americas = rows([*WORKED, "--band-plan", "--region", "2"])
        self.assertEqual([(r["f_low_mhz"], r["f_high_mhz"]) for r in americas[:3]],
                         [("1.8", "2"), ("3.5", "4"), ("7", "7.3")])
        self.assertEqual(plan[3:], americas[3:])

    def test_the_least_q_for_c1_is_the_least_that_works(self):
        band = [*TYPICAL[:4], "-R", "75", "-f", "28-29.7", "--swr", "2", "--tube-c", "15",
                "--c1-min", "10"]
        _, (row,) = rows([*band, "-Q", "12"])
        self.assertEqual(row["c1_too_small"], "true")
        q_min = float(row["q_min_for_c1"])
        self.assertEqual(round(q_min, 2), q_min)
        _, (at,) = rows([*band, "-Q", str(q_min)])
        self.assertEqual(at["c1_too_small"], "false")
        self.assertGreaterEqual(float(at["c1_min_pf"]), 25)
        self.assertEqual(at["q_min_for_c1"], "")
        _, (below,) = rows([*band, "-Q", f"{q_min - 0.01:.2f}"])
        self.assertEqual(below["c1_too_small"], "true")
        self.assertLess(float(below["c1_min_pf"]), 25)

    def test_the_text_band_plan_fits_100_columns(self):
        status, out, _ = run([*TYPICAL[:6], "-R", "75", "--band-plan", "--swr", "2", "--tube-c",
                              "15", "--c1-min", "10"])
        self.assertEqual(status, 0)
        lines = out.splitlines()
        self.assertTrue(all(len(line) <= 100 for line in lines), max(map(len, lines)))
        for name in ("160 m", "80 m", "10 m"):
            self.assertTrue(any(line.startswith(name) for line in lines), name)

    def test_usage_errors(self):
        for args in ([*WORKED, "--band-plan", "-f", "14"], [*WORKED, "-f", "14", "--region", "2"],
                     [*WORKED, "--band-plan", "--region", "3"], [*WORKED, "-f", "14", "--tune-at",
                                                                 "low"],
                     [*WORKED, "-f", "14.35-14"], [*WORKED, "-f", "14-x"],
                     [*WORKED, "--band-plan", "--tune-at", "middle"],
                     [*WORKED, "-f", "14", "--c1-min", "-1"]):
            with self.subTest(" ".join(args)):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(len(err.splitlines()), 1)


if __name__ == "__main__":
    main()
