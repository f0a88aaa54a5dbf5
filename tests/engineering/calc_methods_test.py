#!/usr/bin/env python3
"""Runs the real pitank-calc with the options beyond the entries: the
efficiency, the R_a factor, the Q definition, the valve's capacitance, the
coil method and the coil calculator, their refusals and usage errors.

    calc_methods_test.py PATH/TO/pitank-calc
"""
import json
import math
import os
import tempfile
import unittest

from calc_run import main, rows, run

TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
COIL = ["-D", "5", "-l", "7"]
# The fields of a design before the figures beyond the network, and those.
TODAY = ("voltage_v current_ma q frequency_mhz load_ohm anode_load_ohm c1_pf l_uh c2_pf power_w "
         "diameter_cm length_cm turns wire_mm wire_fits status message").split()
BEYOND = ("efficiency factor_k q_method power_out_w c1_peak_v c1_peak_dc_v c1_current_a "
          "l_current_a l_peak_v c2_peak_v c2_current_a h2_db h3_db tube_c_pf c1_net_pf "
          "coil_method turns_classic turns_exact q_loaded h2_ra_db h3_ra_db").split()
# The coil as wound (with a coil), the blocking capacitor and the anode's swing.
WOUND_COIL = "turns_round_wire turn_gap_mm volts_per_turn_v gap_fits".split()
WOUND = "cp_min_pf cp_current_a cp_rf_v cp_dc_v anode_swing".split()




class Defaults(unittest.TestCase):
    def test_named_defaults_change_no_figure(self):
        plain = run([*TYPICAL, *COIL, "--format", "csv"])
        named = run([*TYPICAL, *COIL, "--format", "csv", "--efficiency", "0.7", "-K", "2",
                     "--q-method", "classic", "--tube-c", "0", "--coil-method", "classic"])
        self.assertEqual(plain, named)
        status, (row,) = rows([*TYPICAL, *COIL])
        self.assertEqual(status, 0)
        self.assertEqual(list(row), TODAY + BEYOND + WOUND_COIL + WOUND + ["network"])
        # The figures of the typical design as the full-screen program shows them.
        for name, shown in (("anode_load_ohm", "2500.00"), ("c1_pf", "53.80"), ("l_uh", "2.67"),
                            ("c2_pf", "273.52"), ("power_w", "800.00"), ("turns", "9.92"),
                            ("wire_mm", "5.25")):
            self.assertEqual(f"{float(row[name]):.2f}", shown, name)
        self.assertEqual(row["turns"], row["turns_classic"])

    def test_fields_without_a_coil_and_in_json(self):
        _, (row,) = rows(TYPICAL)
        coil = {"diameter_cm", "length_cm", "turns", "wire_mm", "wire_fits", "coil_method",
                "turns_classic", "turns_exact"}
        self.assertEqual(list(row), [n for n in TODAY + BEYOND if n not in coil] + WOUND + ["network"])
        status, out, _ = run([*TYPICAL, *COIL, "--format", "json"])
        self.assertEqual(list(json.loads(out)[0]), TODAY + BEYOND + WOUND_COIL + WOUND + ["network"])


class Figures(unittest.TestCase):
    def expect(self, row, figures, places=2):
        for name, value in figures.items():
            if isinstance(value, str):
                self.assertEqual(row[name], value, name)
            else:
                self.assertAlmostEqual(float(row[name]), value, places, name)

    def test_each_option_sets_its_figures(self):
        cases = [
            # The typical design at the default efficiency of 0.7.
            (TYPICAL, {"efficiency": 0.7, "power_out_w": 560, "c1_peak_v": 1673.32,
                       "c1_peak_dc_v": 3673.32, "c1_current_a": 5.6794, "l_current_a": 5.6991,
                       "c2_peak_v": 289.83, "c2_current_a": 5.0013, "h2_db": 37.43,
                       "h3_db": 49.35, "tube_c_pf": 0, "c1_net_pf": 53.80, "q_method": "classic"}),
            ([*TYPICAL, "--efficiency", "0.5"],
             {"power_out_w": 400, "c2_peak_v": math.sqrt(2 * 400 * 75), "power_w": 800}),
            ([*TYPICAL, "--class", "AB"], {"factor_k": 1.5, "anode_load_ohm": 3333.33}),
            ([*TYPICAL, "--class", "B"], {"factor_k": 1.57, "anode_load_ohm": 3184.71}),
            ([*TYPICAL, "--class", "C"], {"factor_k": 2, "anode_load_ohm": 2500}),
            # K 1.25 swings the anode beyond the supply at the default efficiency.
            ([*TYPICAL, "-K", "1.25", "--efficiency", "0.6"],
             {"factor_k": 1.25, "anode_load_ohm": 4000}),
            # A handbook's example: 2000 ohm to 50 ohm at 7 MHz, Q 10.
            (["-V", "2000", "-I", "500", "-Q", "10", "-f", "7", "-R", "50"],
             {"c1_pf": 113.68, "l_uh": 5.06, "c2_pf": 561.55}),
            (["-V", "2000", "-I", "500", "-Q", "10", "-f", "7", "-R", "50", "--q-method", "total"],
             {"q_method": "total", "c1_pf": 102.08, "l_uh": 5.57, "c2_pf": 463.93}),
            # Another: 2500 V, 1000 mA, Q 12.5, 14 MHz, 50 ohm, 10 pF in the valve.
            (["-V", "2500", "-I", "1000", "-Q", "12.5", "-f", "14", "-R", "50", "--tube-c", "10"],
             {"tube_c_pf": 10, "c1_pf": 113.68, "c1_net_pf": 103.68}),
            ([*TYPICAL, *COIL, "--coil-method", "exact"],
             {"coil_method": "exact", "turns_classic": 9.917, "turns_exact": 10.007,
              "turns": 10.007}),
        ]
        for args, figures in cases:
            with self.subTest(" ".join(args)):
                status, (row,) = rows(args)
                self.assertEqual((status, row["status"]), (0, "ok"), row["message"])
                self.expect(row, figures)

    def test_text_shows_the_figures_and_the_methods(self):
        _, out, _ = run([*TYPICAL, *COIL, "--q-method", "total", "--tube-c", "5"])
        *heading, heads, values = out.splitlines()
        heading = "\n".join(heading)
        for shown in ("eff 0.70", "K 2.00", "Q method total", "C tube (pF) 5.00", "coil classic",
                      "P out (W) 560.00"):
            self.assertIn(shown, heading)
        # For a given Q the ratings are the same at every frequency: once, above.
        for head in ("C1 pk (V)", "C1 pk+DC (V)", "I C1 (A)", "I L (A)", "L pk (V)",
                     "C2 pk (V)", "I C2 (A)", "H2 (dB)", "H3 (dB)"):
            self.assertIn(head, heading)
        for head in ("C1 net (pF)", "turns classic", "turns exact"):
            self.assertIn(head, heads)
        _, out, _ = run(TYPICAL)
        self.assertNotIn("C1 net", out, "C1 net is C1 itself without a valve's capacitance")

    def test_figures_at_the_ends_of_the_range_are_numbers_or_null(self):
        # P * R_a overflows a double here; its square root does not.
        for args in (["-V", "1e200", "-I", "1e100", "-Q", "12", "-f", "14", "-R", "1e101"],
                     ["-V", "1e-150", "-I", "1e-150", "-Q", "3", "-f", "1e-100", "-R", "200"]):
            with self.subTest(" ".join(args)):
                _, out, _ = run([*args, "--format", "json"])
                (row,) = json.loads(out, parse_constant=self.fail)
                self.assertEqual(row["status"], "ok", row["message"])
                for name in BEYOND:
                    if name in row and not isinstance(row[name], str):
                        self.assertTrue(math.isfinite(row[name]), name)
                self.assertGreater(row["c1_peak_v"], 1e199 if args[1] == "1e200" else 0)

    def test_a_row_appended_by_another_method_has_its_figures(self):
        with tempfile.TemporaryDirectory() as folder:
            table = os.path.join(folder, "result.tbl")
            status, _, _ = run(["-V", "2000", "-I", "500", "-Q", "10", "-f", "7", "-R", "50",
                                "--q-method", "total", "--append", table])
            self.assertEqual(status, 0)
            with open(table, "rb") as f:
                row = f.read().split(b"\r\n")[6]
            self.assertIn(b" 102.08", row)


class Refusals(unittest.TestCase):
    def test_refused_designs_say_why(self):
        cases = [
            # The valve alone has more than C1 of 113.68 pF: Q must exceed 21.99.
            (["-V", "2500", "-I", "1000", "-Q", "12.5", "-f", "14", "-R", "50", "--tube-c", "200"],
             "tube_c", ["200 pF", "at most 113.6 pF", "at least 22;"]),
            (["-V", "2500", "-I", "1000", "-Q", "12.5", "-f", "14", "-R", "50", "--tube-c", "200",
              "--q-method", "total"], "tube_c", ["200 pF", "at most 96.55 pF", "at least 26.28"]),
            # R_a / R_L of 33.3 needs a total Q above sqrt(32.3) as well.
            ([*TYPICAL[:5], "5", *TYPICAL[6:], "--q-method", "total"], "ratio",
             ["33.33", "at least 5.687", "raise -Q, -R or -I, or lower -V"]),
            # Matching down to a larger load, the ratio has to rise instead.
            (["-V", "200", "-I", "400", "-Q", "1", "-f", "14.2", "-R", "750", "--q-method", "total"],
             "ratio", ["0.3333", "at least 1.415", "raise -Q or -V, or lower -R or -I"]),
            ([*TYPICAL, "-D", "5", "-l", "0", "--coil-method", "exact"], "coil_size",
             ["winding length (-l) above 0"]),
        ]
        for args, word, said in cases:
            with self.subTest(" ".join(args)):
                status, (row,) = rows(args)
                self.assertEqual((status, row["status"]), (1, word))
                for text in said:
                    self.assertIn(text, row["message"])
        # The other frequencies are still designed.
        status, designs = rows(["-V", "2500", "-I", "1000", "-Q", "12.5", "-f", "3.65,28.5",
                                "-R", "50", "--tube-c", "100"])
        self.assertEqual((status, [d["status"] for d in designs]), (1, ["ok", "tube_c"]))

    def test_usage_errors_name_the_option(self):
        cases = [
            (["--efficiency", "0"], "--efficiency"), (["--efficiency", "1.01"], "--efficiency"),
            (["--efficiency", "0,7"], "--efficiency"), (["-K", "0"], "-K/--factor"),
            (["-K", "-2"], "-K/--factor"), (["--class", "A"], "--class"),
            (["-K", "2", "--class", "B"], "--class"), (["--q-method", "loaded"], "--q-method"),
            (["--tube-c", "-1"], "--tube-c"), (["--coil-method", "wheeler"], "--coil-method"),
            (["--power", "500"], "--power"), (["--tube-c", "5", "--tube-c", "6"], "--tube-c"),
        ]
        for extra, named in cases:
            with self.subTest(" ".join(extra)):
                status, out, err = run([*TYPICAL, *extra])
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(len(err.splitlines()), 1)
                self.assertIn(named, err)
                self.assertIn("--help", err)

    def test_help_names_every_option_and_the_model(self):
        status, out, _ = run(["--help"])
        self.assertEqual(status, 0)
        for text in ("--efficiency", "default 0.7", "-K, --factor", "--class", "AB 1.5",
                     "B 1.57", "C 2", "--q-method", "total Q1 + Q2", "--tube-c", "--coil-method",
                     "--inductance", "--power", "current source", "2nd and 3rd harmonic",
                     "Nagaoka", "F2"):
            self.assertIn(text, out)
        self.assertTrue(all(len(line) <= 80 for line in out.splitlines()[:8]))


class CoilCalculator(unittest.TestCase):
    def test_turns_for_an_inductance(self):
        names = ["l_uh", "diameter_cm", "length_cm", "coil_method", "turns", "turns_classic",
                 "turns_exact", "status", "message", "turns_round_wire"]
        # Published current-sheet values: l, D (cm), L (uH) -> N turns.
        for l, d, uh, n in (("0.8", "2", "2.32856", 10), ("4", "2", "20.18669", 50),
                            ("8", "10", "787.21645", 100)):
            with self.subTest(uh):
                status, (row,) = rows(["--inductance", uh, "-D", d, "-l", l, "--coil-method",
                                       "exact"])
                self.assertEqual((status, list(row)), (0, names))
                self.assertAlmostEqual(float(row["turns"]), n, delta=1e-4 * n)
                self.assertEqual(row["turns"], row["turns_exact"])
        # The coil screen's worked example: 3.5 uH on D 5, l 7 is 11.3 turns.
        _, (row,) = rows(["--inductance", "3.5", "-D", "5", "-l", "7"])
        self.assertEqual(f"{float(row['turns']):.1f}", "11.3")

    def test_wire_for_a_power_and_frequencies(self):
        status, coils = rows(["--inductance", "3.5", "-D", "5", "-l", "7", "--power", "500",
                              "-f", "7,3.65"])
        self.assertEqual(status, 0)
        self.assertEqual(list(coils[0])[-7:],
                         ["power_w", "frequency_mhz", "wire_mm", "wire_fits", "status", "message",
                          "turns_round_wire"])
        self.assertEqual(f"{float(coils[0]['wire_mm']):.2f}", "3.54")
        self.assertEqual([c["frequency_mhz"] for c in coils], ["7", "3.65"])
        self.assertEqual(coils[0]["wire_fits"], "true")
        # 11.3 turns of 3.54 mm wire do not fit in 3 cm.
        _, (tight,) = rows(["--inductance", "3.5", "-D", "5", "-l", "3", "--power", "500",
                            "-f", "7"])
        self.assertEqual((tight["status"], tight["wire_fits"]), ("ok", "false"))

    def test_refusals_and_usage_errors(self):
        for args, word in ((["--inductance", "0", "-D", "5", "-l", "7"], "invalid"),
                           (["--inductance", "3.5", "-D", "0", "-l", "7"], "coil_size"),
                           (["--inductance", "3.5", "-D", "5", "-l", "0", "--coil-method",
                             "exact"], "coil_size"),
                           (["--inductance", "3.5", "-D", "5", "-l", "7", "--power", "0", "-f",
                             "7"], "invalid")):
            with self.subTest(" ".join(args)):
                status, (row,) = rows(args)
                self.assertEqual((status, row["status"]), (1, word))
                self.assertNotEqual(row["message"], "")
        for args in (["--inductance", "3.5", "-D", "5"],
                     ["--inductance", "3.5", "-D", "5", "-l", "7", "-V", "2000"],
                     ["--inductance", "3.5", "-D", "5", "-l", "7", "--power", "500"],
                     ["--inductance", "3.5", "-D", "5", "-l", "7", "-f", "7"],
                     ["--inductance", "x", "-D", "5", "-l", "7"]):
            with self.subTest(" ".join(args)):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                self.assertIn("--help", err)


if __name__ == "__main__":
    main()
