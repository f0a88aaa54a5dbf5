#!/usr/bin/env python3
"""Runs the real pitank-calc for the tank coil's loss and the harmonics'
levels: the published designs to their printed digits, and every figure of
a lossy tank held to the Pi with a lossy coil worked here with Python's
complex numbers, the cosine pulses' harmonics to a numerical Fourier
integral, and the options' usage errors and refusal.

    calc_loss_test.py PATH/TO/pitank-calc [GROUP]
"""
import json
import math
import unittest

from calc_run import main, rows, run

TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
COIL = ["-D", "5", "-l", "7"]




class LossyPi:
    """C1 (pF), L (uH) with the series resistance r (ohm), C2 (pF) at f (MHz)
    into R_L, its r grown to r sqrt(n) at the harmonic n."""

    def __init__(self, c1, l, c2, r, f, r_l, n=1):
        w = 2 * math.pi * f * n * 1e6
        self.z2 = 1 / (1 / r_l + 1j * w * c2 * 1e-12)
        self.r = r * math.sqrt(n)
        self.arm = self.r + 1j * w * l * 1e-6 + self.z2
        self.zin = 1 / (1j * w * c1 * 1e-12 + 1 / self.arm)
        self.xl = w * l * 1e-6
        # The load's voltage for one ampere into the anode.
        self.per_ampere = abs(self.zin * self.z2 / self.arm)

    def per_source_volt(self, r_a):
        return abs(self.zin * self.z2 / self.arm / (r_a + self.zin))


def pulse_ratio(angle, n, steps=100000):
    """I_n / I_1 of cosine pulses of the conduction angle, by the midpoint rule."""
    half = math.radians(angle) / 2
    first = nth = 0.0
    for k in range(steps):
        wt = -math.pi + (k + 0.5) * 2 * math.pi / steps
        i = math.cos(wt) - math.cos(half) if abs(wt) < half else 0.0
        first += i * math.cos(wt)
        nth += i * math.cos(n * wt)
    return abs(nth / first)


def close(a, b, rel):
    return abs(a - b) <= rel * max(abs(a), abs(b))


class Published(unittest.TestCase):
    # R_a = V / (2 I): 1000 and 500 ohm; L held, Q0 given.
    CASES = [
        (["-V", "2000", "-I", "1000", "-f", "7", "-R", "75.7", "--hold-l", "3"],
         {"c1_tuned_pf": "213.010", "c2_tuned_pf": "738.782", "q_n": "11.713",
          "efficiency": "95.315", "h2_ra_db": "30.306"}),
        (["-V", "1000", "-I", "1000", "-f", "10", "-R", "50", "--hold-l", "1.447"],
         {"c1_tuned_pf": "219.625", "c2_tuned_pf": "639.698", "q_n": "8.838",
          "efficiency": "96.465", "h2_ra_db": "27.563"}),
    ]

    def test_the_published_designs_to_their_printed_digits(self):
        for args, want in self.CASES:
            with self.subTest(" ".join(args)):
                status, (row,) = rows([*args, "--q0", "250"])
                self.assertEqual((status, row["status"]), (0, "ok"), row["message"])
                got = {k: f"{float(row[k]):.3f}" for k in want if k != "efficiency"}
                got["efficiency"] = f"{100 * float(row['tank_efficiency']):.3f}"
                self.assertEqual(got, want)
                self.assertEqual(row["q0_used"], "given")


class Tank(unittest.TestCase):
    def check_tank(self, row):
        """The tuned parts of the row against the lossy Pi worked here."""
        f, r_l, r_a = float(row["frequency_mhz"]), float(row["load_ohm"]), float(row["anode_load_ohm"])
        l, c1, c2 = float(row["l_uh"]), float(row["c1_tuned_pf"]), float(row["c2_tuned_pf"])
        q0 = float(row["q0_ceiling" if row["q0_used"] == "ceiling" else "q0"])
        xl = 2 * math.pi * f * 1e6 * l * 1e-6
        pi = LossyPi(c1, l, c2, xl / q0, f, r_l)
        self.assertTrue(close(pi.zin.real, r_a, 1e-10) and abs(pi.zin.imag) < 1e-8 * r_a, pi.zin)
        q_n = xl / (pi.r + pi.z2.real)
        self.assertTrue(close(float(row["q_n"]), q_n, 1e-10))
        eta = pi.z2.real / (pi.r + pi.z2.real)
        self.assertTrue(close(float(row["tank_efficiency"]), eta, 1e-10))
        p = float(row["power_out_w"])
        self.assertTrue(close(float(row["coil_loss_w"]), p * (1 - eta), 1e-9))
        # The valve's power into the network: the coil's current from it.
        i_arm = math.sqrt(2 * p / r_a) * abs(pi.zin / pi.arm)
        self.assertTrue(close(float(row["l_current_a"]), i_arm / math.sqrt(2), 1e-10))
        for n in (2, 3):
            at_n = LossyPi(c1, l, c2, xl / q0, f, r_l, n)
            h = 20 * math.log10(pi.per_ampere / at_n.per_ampere)
            h_ra = 20 * math.log10(pi.per_source_volt(r_a) / at_n.per_source_volt(r_a))
            self.assertTrue(close(float(row[f"h{n}_db"]), h, 1e-10), n)
            self.assertTrue(close(float(row[f"h{n}_ra_db"]), h_ra, 1e-10), n)

    def test_a_given_and_an_estimated_q0_against_the_lossy_pi(self):
        held = [a for a in TYPICAL if a not in ("-Q", "12")] + ["--hold-l", "3.1"]
        for args in ([*TYPICAL, "--q0", "150"], [*TYPICAL, *COIL, "--q0", "auto"],
                     [*TYPICAL, *COIL, "--q0", "auto", "--wire", "0.8"],
                     [*held, *COIL, "--q0", "auto"], [*held, "--q0", "40"]):
            with self.subTest(" ".join(args)):
                status, (row,) = rows(args)
                self.assertEqual((status, row["status"]), (0, "ok"), row["message"])
                self.check_tank(row)

    def test_the_estimate_is_held_to_the_ceiling(self):
        for wire, used in (([], "ceiling"), (["--wire", "0.8"], "estimate")):
            with self.subTest(used):
                _, (row,) = rows([*TYPICAL, *COIL, "--q0", "auto", *wire])
                self.assertEqual(row["q0_used"], used)
                self.assertEqual(float(row["q0"]) > float(row["q0_ceiling"]), used == "ceiling")
                # 100 r sqrt(f) of the 5 cm former.
                self.assertTrue(close(float(row["q0_ceiling"]), 250 * math.sqrt(14.2), 1e-12))

    def test_the_lossless_design_stays_beside_the_tuned_one(self):
        _, (plain,) = rows([*TYPICAL, *COIL])
        _, (lossy,) = rows([*TYPICAL, *COIL, "--q0", "auto"])
        for name in ("c1_pf", "l_uh", "c2_pf", "turns", "wire_mm"):
            self.assertEqual(plain[name], lossy[name], name)
        self.assertNotEqual(plain["c1_pf"], lossy["c1_tuned_pf"])


class Pulses(unittest.TestCase):
    def test_levels_in_dbc_and_a_harmonic_the_pulses_lack(self):
        for angle in (120, 150, 180, 250):
            with self.subTest(angle):
                _, (row,) = rows([*TYPICAL, "--conduction-angle", str(angle)])
                for n in (2, 3):
                    ratio = pulse_ratio(angle, n)
                    if ratio < 1e-9:
                        self.assertEqual(row[f"h{n}_dbc"], "")
                        continue
                    level = 20 * math.log10(ratio) - float(row[f"h{n}_db"])
                    self.assertAlmostEqual(float(row[f"h{n}_dbc"]), level, 6)
        _, out, _ = run([*TYPICAL, "--conduction-angle", "180", "--format", "json"])
        (row,) = json.loads(out)
        self.assertIsNone(row["h3_dbc"])
        self.assertIsInstance(row["h2_dbc"], float)
        # The same at every frequency, the level stands once above the table.
        _, out, _ = run([*TYPICAL, "--conduction-angle", "180"])
        self.assertIn("H3 (dBc) —", out)
        held = ["-V", "2000", "-I", "400", "--hold-l", "2.7", "-f", "14.2", "-R", "75"]
        _, out, _ = run([*held, "--conduction-angle", "180"])
        self.assertEqual(out.splitlines()[-1].split()[-1], "—")


class Usage(unittest.TestCase):
    def test_options_that_do_not_go_together_or_are_out_of_range(self):
        cases = [
            [*TYPICAL, "--q0", "auto"],
            [*TYPICAL, "--q0", "0"],
            [*TYPICAL, "--q0", "many"],
            [*TYPICAL, "--conduction-angle", "0"],
            [*TYPICAL, "--conduction-angle", "361"],
            ["--analyse", "53.8,2.67,273.5", "-R", "75", "-f", "14.2", "--q0", "200"],
            ["--inductance", "3", *COIL, "--q0", "200"],
        ]
        for args in cases:
            with self.subTest(" ".join(args)):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""), err)

    def test_a_q0_with_which_no_capacitors_match_is_refused(self):
        status, (row,) = rows(["-V", "2000", "-I", "400", "-f", "14.2", "-R", "75",
                               "--hold-l", "3.55", "--q0", "2"])
        self.assertEqual((status, row["status"]), (1, "unmatched"))
        self.assertIn("Q0 2", row["message"])


if __name__ == "__main__":
    main()
