#!/usr/bin/env python3
"""Runs the real pitank-calc for the coil as wound with round wire, the
winding's gap, the blocking capacitor of the shunt feed and the anode's
swing: the published figures, the fields against one another, the refusal
and its limits, and the usage errors.

    calc_wound_test.py PATH/TO/pitank-calc GROUP
"""
import math
import unittest

from calc_run import main, rows, run

TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
COIL = ["-D", "5", "-l", "7"]




def close(a, b, rel):
    return abs(a - b) <= rel * abs(b)


class RoundWire(unittest.TestCase):
    def test_ten_turns_on_the_published_former(self):
        # D 5 cm, l 7 cm, 10 turns: the inductance published for each wire.
        for wire, uh in (("5.25", "2.4163"), ("3.5", "2.5437"), ("1.5", "2.8098")):
            with self.subTest(wire):
                status, (row,) = rows(["--inductance", uh, *COIL, "--coil-method", "round-wire",
                                       "--wire", wire])
                self.assertEqual((status, row["status"], row["coil_method"]),
                                 (0, "ok", "round-wire"))
                self.assertAlmostEqual(float(row["turns"]), 10, delta=1e-3)
                self.assertEqual(row["turns"], row["turns_round_wire"])
        # The current sheet of the same 10 turns is the exact method's.
        _, (sheet,) = rows(["--inductance", "2.6686", *COIL, "--coil-method", "exact"])
        self.assertAlmostEqual(float(sheet["turns"]), 10, delta=1e-3)

    def test_the_design_winds_its_coil_of_the_wire(self):
        _, (least,) = rows([*TYPICAL, *COIL, "--coil-method", "round-wire"])
        _, (given,) = rows([*TYPICAL, *COIL, "--coil-method", "round-wire", "--wire", "2"])
        _, (classic,) = rows([*TYPICAL, *COIL, "--wire", "2"])
        for row in (least, given):
            self.assertEqual((row["status"], row["turns"]), ("ok", row["turns_round_wire"]))
        # Thinner wire has more inductance a turn: fewer turns make the coil.
        self.assertLess(float(given["turns"]), float(least["turns"]))
        self.assertEqual(classic["turns_round_wire"], given["turns_round_wire"])
        self.assertEqual(classic["turns"], classic["turns_classic"])
        # The least wire and the program's own fit stay what they were.
        self.assertEqual(given["wire_mm"], least["wire_mm"])
        self.assertEqual(given["wire_fits"], classic["wire_fits"])

    def test_the_winding_of_the_chosen_turns(self):
        # (the options, whether 1 mm per kV across a turn fits)
        high = ["-V", "8000", "-I", "500", *TYPICAL[4:]]
        cases = [([*TYPICAL, *COIL], True),
                 ([*TYPICAL, *COIL, "--coil-method", "round-wire", "--wire", "2"], True),
                 ([*TYPICAL, *COIL, "--coil-method", "exact"], True),
                 ([*TYPICAL, "-D", "5", "-l", "3"], False),  # the least wire beyond the pitch
                 # 7 kV across L: 413 V a turn over 0.18 mm of air.
                 ([*high, "-D", "3", "-l", "2", "--wire", "1"], False)]
        for args, fits in cases:
            with self.subTest(" ".join(args)):
                _, (row,) = rows(args)
                turns = float(row["turns"])
                wire = float(args[args.index("--wire") + 1]) if "--wire" in args else float(
                    row["wire_mm"])
                gap = float(row["length_cm"]) * 10 / turns - wire
                per_turn = float(row["l_peak_v"]) / turns
                self.assertTrue(close(float(row["turn_gap_mm"]), gap, 1e-12))
                self.assertTrue(close(float(row["volts_per_turn_v"]), per_turn, 1e-12))
                self.assertEqual(row["gap_fits"], "true" if fits else "false")
                self.assertEqual(fits, gap >= per_turn / 1000)

    def test_usage_errors_and_refusals(self):
        for args, named in (([*TYPICAL, *COIL, "--wire", "0"], "--wire"),
                            ([*TYPICAL, *COIL, "--coil-method", "round"], "--coil-method"),
                            (["--inductance", "3.5", *COIL, "--coil-method", "round-wire"],
                             "--wire"),
                            (["--table", "result.tbl", "--wire", "2"], "--table")):
            with self.subTest(" ".join(args)):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(named, err)
        # A wire as thick as the former's diameter makes no turn; no length, no pitch.
        for extra, said in ((["-D", "5", "-l", "7", "--wire", "60"], "54.13 mm"),
                            (["-D", "5", "-l", "0"], "round-wire coil (--coil-method round-wire)")):
            with self.subTest(" ".join(extra)):
                status, (row,) = rows([*TYPICAL, *extra, "--coil-method", "round-wire"])
                self.assertEqual((status, row["status"]), (1, "coil_size"))
                self.assertIn(said, row["message"])

    def test_help_names_the_methods_and_the_rule(self):
        _, out, _ = run(["--help"])
        for text in ("exact (current sheet)", "round-wire", "--wire MM", "mu0 a (ln(8a/rho) - 2)",
                     "1 mm of air per kV", "fed in series", "5 %", "swing exceeds 1"):
            self.assertIn(text, out)


class ShuntFeed(unittest.TestCase):
    def test_the_published_blocking_capacitor(self):
        # R_a 1250 ohm (2500 V, 1000 mA), 1500 W (efficiency 0.6), 40 pF at 29.7 MHz.
        status, (row,) = rows(["-V", "2500", "-I", "1000", "-Q", "12", "-f", "29.7", "-R", "50",
                               "--tube-c", "40", "--efficiency", "0.6"])
        self.assertEqual(status, 0)
        self.assertEqual((row["anode_load_ohm"], row["power_out_w"]), ("1250", "1500"))
        self.assertEqual(f"{float(row['cp_current_a']):.2f}", "10.28")
        omega = 2 * math.pi * 29.7e6
        reactance = 1 / (omega * float(row["cp_min_pf"]) * 1e-12)
        self.assertEqual(f"{reactance / 0.05:.1f}", "133.2")
        self.assertTrue(close(float(row["cp_rf_v"]),
                              math.sqrt(2) * float(row["cp_current_a"]) * reactance, 1e-12))
        self.assertEqual(row["cp_dc_v"], "2500")

    def test_without_a_valve_capacitance_cp_sees_r_a(self):
        _, (row,) = rows(TYPICAL)
        r_a, power = float(row["anode_load_ohm"]), float(row["power_out_w"])
        self.assertTrue(close(float(row["cp_current_a"]), math.sqrt(power / r_a), 1e-12))
        reactance = 1 / (2 * math.pi * 14.2e6 * float(row["cp_min_pf"]) * 1e-12)
        self.assertTrue(close(reactance, 0.05 * r_a, 1e-12))
        # 5 % of the anode's RF peak, which C1 pk is.
        self.assertTrue(close(float(row["cp_rf_v"]), 0.05 * float(row["c1_peak_v"]), 1e-12))


class Swing(unittest.TestCase):
    REFUSED = ["-V", "2000", "-I", "500", "-Q", "12", "-f", "7", "-R", "50", "--class", "AB"]

    def test_a_peak_beyond_the_supply_is_refused_with_its_limits(self):
        status, (row,) = rows([*self.REFUSED, "--efficiency", "0.8"])
        self.assertEqual((status, row["status"]), (1, "swing"))
        self.assertEqual(f"{float(row['anode_swing']) * 2000:.2f}", "2065.59")
        for said in ("2066 V", "2000 V", "at most 0.75", "at least 1.6"):
            self.assertIn(said, row["message"])
        # The limits named are taken, and the least beyond them is not.
        for extra, word in ((["--efficiency", "0.75"], "ok"), (["--efficiency", "0.7501"], "swing"),
                            (["--efficiency", "0.8", "-K", "1.6"], "ok"),
                            (["--efficiency", "0.8", "-K", "1.5999"], "swing")):
            with self.subTest(" ".join(extra)):
                args = [a for a in self.REFUSED if a not in ("--class", "AB")] if "-K" in extra \
                    else self.REFUSED
                _, (other,) = rows([*args, *extra])
                self.assertEqual(other["status"], word, other["message"])

    def test_the_programs_own_methods_swing_to_the_root_of_0_7(self):
        for args in (TYPICAL, ["-V", "3000", "-I", "1000", "-Q", "10", "-f", "3.6", "-R", "50"]):
            with self.subTest(" ".join(args)):
                status, (row,) = rows(args)
                self.assertEqual(status, 0)
                self.assertTrue(close(float(row["anode_swing"]), math.sqrt(0.7), 1e-15))


if __name__ == "__main__":
    main()
