#!/usr/bin/env python3
"""Runs the real pitank-calc on designs it refuses for a limit: the message
quotes the limit so that it is taken (a least value rounded up, "at least",
a greatest rounded down, "at most") and no further than its last digit
from where it stops being taken, with the value beside it as typed; the
refused design keeps no figure of its own.

    refusal_limits_test.py PATH/TO/pitank-calc
"""
import csv
import decimal
import io
import json
import os
import re
import subprocess
import sys
import unittest

CALC = None
TYPICAL = ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"]
NUMBER = r"(-?[0-9.]+(?:e-?[0-9]+)?)"


def run(args):
    p = subprocess.run([CALC, *args], capture_output=True, timeout=20)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def design(args):
    """The one design of a run, from its csv, and its exit status."""
    status, out, _ = run([*args, "--format", "csv"])
    (row,) = csv.DictReader(io.StringIO(out, newline=""))
    return status, row


def with_value(args, option, value):
    changed = list(args)
    changed[changed.index(option) + 1] = value
    return changed


def last_digit_further(text, least):
    """The quoted number one unit of its last digit on the refused side."""
    quoted = decimal.Decimal(text)
    unit = decimal.Decimal(1).scaleb(quoted.as_tuple().exponent)
    return str(quoted - unit if least else quoted + unit)


class QuotedLimits(unittest.TestCase):
    # The entries, the refusal, the words it must say, and each limit it
    # quotes: the option it is for and whether it is a least value.
    CASES = [
        # sqrt(42 - 1) = 6.40312...: four digits would show 6.403 both times.
        (["-V", "2100", "-I", "500", "-Q", "6.4031", "-f", "7", "-R", "50"], "ratio",
         "needs a loaded Q of at least 6.4032; it is 6.4031 (raise -Q, -R or -I, or lower -V)",
         [("-Q", True)]),
        # The entries as typed, not as read.
        (["-V", "2100", "-I", "500", "-Q", "6.40310", "-f", "7", "-R", "5e1"], "ratio",
         "(2100 ohm / 5e1 ohm) needs a loaded Q of at least 6.4032; it is 6.40310",
         [("-Q", True)]),
        # sqrt(26 - 1) is 5 exactly, and Q = 5 is refused: Q * Q + 1 must exceed 26.
        (["-V", "1300", "-I", "500", "-Q", "4", "-f", "7", "-R", "50"], "ratio",
         "needs a loaded Q of at least 5.001; it is 4", [("-Q", True)]),
        (["-V", "200", "-I", "400", "-Q", "1", "-f", "14.2", "-R", "750", "--q-method", "total"],
         "ratio", "needs a loaded Q of at least 1.415; it is 1 (raise -Q or -V, or lower -R or -I)",
         [("-Q", True)]),
        ([*TYPICAL[:5], "5", *TYPICAL[6:], "--class", "AB"], "ratio",
         "needs a loaded Q of at least 6.592; it is 5", [("-Q", True)]),
        # C1 is 39.9989 pF: four digits would show 40 pF both times.
        (["-V", "2000", "-I", "500", "-Q", "3.5185", "-f", "7", "-R", "600", "--tube-c", "40"],
         "tube_c", "must be less than C1, so at most 39.99 pF; it is 40 pF; at 7 MHz this valve "
         "needs a loaded Q of at least 3.5186; it is 3.5185", [("--tube-c", False), ("-Q", True)]),
        (["-V", "2500", "-I", "1000", "-Q", "12.5", "-f", "14.0", "-R", "50", "--tube-c", "2e2",
          "--q-method", "total"], "tube_c",
         "at most 96.55 pF; it is 2e2 pF; at 14.0 MHz this valve needs a loaded Q of at least "
         "26.28; it is 12.5", [("--tube-c", False), ("-Q", True)]),
        (["-V", "2500", "-I", "1000", "-Q", "12.5", "-f", "14", "-R", "50", "--tube-c", "200",
          "-D", "5", "-l", "7"], "tube_c", "at most 113.6 pF; it is 200 pF; at 14 MHz this valve "
         "needs a loaded Q of at least 22; it is 12.5", [("--tube-c", False), ("-Q", True)]),
        # A size times 10 (mm) must be a finite double: at most 1.7976...e307.
        ([*TYPICAL, "-D", "1.7977e307", "-l", "7"], "coil_size",
         "(both at most 1.7976e307 cm); D is 1.7977e307 cm, l is 7 cm", [("-D", False)]),
        (["--inductance", "3.5", "-D", "5", "-l", "1e308"], "coil_size",
         "(both at most 1.797e307 cm); D is 5 cm, l is 1e308 cm", [("-l", False)]),
    ]

    def test_each_limit_quoted_is_taken_and_its_last_digit_matters(self):
        for args, refusal, said, limits in self.CASES:
            with self.subTest(" ".join(args)):
                status, row = design(args)
                self.assertEqual((status, row["status"]), (1, refusal))
                self.assertIn(said, row["message"])
                for option, least in limits:
                    word = "at least " if least else "at most "
                    quoted = re.search(word + NUMBER, row["message"]).group(1)
                    status, taken = design(with_value(args, option, quoted))
                    self.assertEqual((status, taken["status"]), (0, "ok"),
                                     f"{option} {quoted}: {taken['message']}")
                    short = last_digit_further(quoted, least)
                    _, refused = design(with_value(args, option, short))
                    self.assertEqual(refused["status"], refusal, f"{option} {short}")

    def test_a_valve_refusal_keeps_no_figure_of_its_network(self):
        # The same entries refused for the valve and, with a lower load, for
        # the ratio: both leave the same fields empty, in csv, json and text.
        valve = ["-V", "2000", "-I", "500", "-Q", "3.5185", "-f", "7", "-R", "600",
                 "--tube-c", "40", "-D", "5", "-l", "7"]
        ratio = with_value(valve, "-R", "50")
        _, valve_row = design(valve)
        _, ratio_row = design(ratio)
        self.assertEqual((valve_row["status"], ratio_row["status"]), ("tube_c", "ratio"))
        empty = {name for name, value in ratio_row.items() if value == ""}
        self.assertEqual({name for name, value in valve_row.items() if value == ""}, empty)
        self.assertIn("c1_net_pf", empty)
        self.assertEqual(valve_row["anode_load_ohm"], "2000")
        (valve_json,) = json.loads(run([*valve, "--format", "json"])[1])
        self.assertEqual({name for name, value in valve_json.items() if value is None}, empty)
        valve_text, ratio_text = run(valve)[1].splitlines(), run(ratio)[1].splitlines()
        valve_line, ratio_line = valve_text[-1], ratio_text[-1]
        self.assertEqual(valve_line.split("refused:")[0], ratio_line.split("refused:")[0])
        self.assertEqual(valve_line.split()[:2], ["7", "refused:"])
        # R_a, the same at every frequency, stands above the table.
        self.assertIn("R_a (Ω) 2000.00", valve_text[:-2])

    def test_a_number_beyond_an_options_range_is_told_which_end(self):
        for option, value, range_text in (("-K", "1e301", "below 1e300"),
                                          ("--tube-c", "1e300", "below 1e300"),
                                          ("-K", "0", "above 0"),
                                          ("--tube-c", "-1e301", "0 or more")):
            with self.subTest(f"{option} {value}"):
                status, _, err = run([*TYPICAL, option, value])
                self.assertEqual(status, 2)
                self.assertIn(f'"{value}" must be {range_text} (see', err)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    CALC = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
