#!/usr/bin/env python3
"""Runs the real pitank-batch with key codes on standard input and checks what
scripts rely on: the screen dump at the end of input (status 3), the tones on
standard error, the silent normal end and the table file of a whole design
session.

    batch_test.py PATH/TO/pitank-batch [TestClass ...]
"""
import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

EXE = None


class Run:
    """One run of pitank-batch in a fresh temporary folder."""

    def __init__(self, test: unittest.TestCase, keys: bytes):
        self.folder = tempfile.TemporaryDirectory(prefix="pitank-batch-")
        test.addCleanup(self.folder.cleanup)
        p = subprocess.run([EXE], input=keys, capture_output=True, cwd=self.folder.name, timeout=20)
        self.status = p.returncode
        self.stdout = p.stdout
        self.stderr = p.stderr.decode("utf-8", "replace")

    def file(self, name: str) -> bytes:
        path = os.path.join(self.folder.name, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def tones(self):
        return [l for l in self.stderr.splitlines() if l.startswith("tone")]


class Dump:
    """A screen dump checked against its format and split into its parts."""

    def __init__(self, test: unittest.TestCase, out: bytes):
        text = out.decode("utf-8")
        lines = text.split("\n")
        test.assertEqual(len(lines), 53, "52 lines, each ended by a newline")
        test.assertEqual(lines[-1], "")
        self.rows = lines[:25]
        for i, row in enumerate(self.rows):
            test.assertEqual(len(row), 80, f"screen line {i + 1}")
        test.assertEqual(lines[25], "", "line 26 is empty")
        self.attrs = []
        for i, line in enumerate(lines[26:51]):
            test.assertRegex(line, r"^[0-9A-F]{160}$", f"attribute line {i + 1}")
            self.attrs.append([int(line[j:j + 2], 16) for j in range(0, 160, 2)])
        m = re.fullmatch(r"cursor (\d+) (\d+)", lines[51])
        test.assertIsNotNone(m, f"line 52 is {lines[51]!r}")
        self.cursor = (int(m.group(1)), int(m.group(2)))

    def attr(self, x, y):
        return self.attrs[y - 1][x - 1]

    def text(self, x, y, n):
        return self.rows[y - 1][x - 1:x - 1 + n]


def pad(text, width=80):
    return text + " " * (width - len(text))


def box_row(left, inside, right):
    return pad(" " * 21 + left + pad(inside, 30) + right)


HELP = (' Выбор  : "↑","↓",    Отметить : "Пробел", '
        '    Расчет :"Enter",  Выход : "Esc"')


def dialog_rows():
    """The settings dialog before its first key; row 3 is the program's own banner."""
    rows = [" " * 80] * 25
    rows[0] = pad("               Расчет П-контура лампового УМ КВ передатчика ")
    rows[5] = pad(HELP)
    rows[7] = box_row("┌", "─" * 30, "┐")
    rows[8] = box_row("│", "       ВЫВОД РЕЗУЛЬТАТА       ", "│")
    rows[9] = box_row("│", '  [■] - В файл "RESULT.TBL"', "│")
    rows[10] = box_row("│", "  [ ] - На принтер", "│")
    rows[11] = box_row("╞", "═" * 30, "╡")
    rows[12] = box_row("│", "           МОНИТОР            ", "│")
    rows[13] = box_row("│", "  [■] - Цветной", "│")
    rows[14] = box_row("│", "  [ ] - Монохромный", "│")
    rows[15] = box_row("└", "─" * 30, "┘")
    return rows


def dialog_attr(x, y):
    if y == 6:
        return 0x70
    if y in (9, 13) and 23 <= x <= 52:
        return 0x70
    if 8 <= y <= 16 and 22 <= x <= 53:
        return 0x0F
    return 0x07


TONE_LINE = re.compile(r"tone \d+ \d+")


class BatchCase(unittest.TestCase):
    def expect_tone_lines_well_formed(self, run):
        for line in run.stderr.splitlines():
            if line.startswith("tone"):
                self.assertRegex(line, TONE_LINE)

    def expect_dialog(self, dump, rows):
        self.assertEqual(len(HELP), 78)
        banner = dump.rows[2]
        self.assertTrue(banner.strip(), "the credits banner on row 3")
        self.assertNotEqual(banner[0], " ", "the banner starts at column 1")
        rows = list(rows)
        rows[2] = banner
        for y in range(1, 26):
            self.assertEqual(dump.rows[y - 1], rows[y - 1], f"row {y}")
            for x in range(1, 81):
                self.assertEqual(dump.attr(x, y), dialog_attr(x, y), f"attribute at {x},{y}")


class EmptyInput(BatchCase):
    def test_dumps_the_settings_dialog(self):
        run = Run(self, b"")
        self.assertEqual(run.status, 3)
        dump = Dump(self, run.stdout)
        self.expect_dialog(dump, dialog_rows())
        self.assertEqual(dump.cursor, (26, 10))
        self.assertEqual(run.tones(), [])


    def test_a_dump_that_cannot_be_written_is_told_with_status_1(self):
        with open("/dev/full", "wb") as full:
            p = subprocess.run([EXE], input=b"", stdout=full, stderr=subprocess.PIPE, timeout=20)
        lines = p.stderr.decode("utf-8", "replace").splitlines()
        self.assertEqual(p.returncode, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("No space left on device", lines[0])


class DownAndSpace(BatchCase):
    def test_tones_and_the_moved_mark(self):
        run = Run(self, b"\0P ")
        self.assertEqual(run.status, 3)
        self.assertEqual(run.tones(), ["tone 1000 1", "tone 1000 30"])
        self.expect_tone_lines_well_formed(run)
        dump = Dump(self, run.stdout)
        rows = dialog_rows()
        rows[9] = rows[9][:24] + "[ ]" + rows[9][27:]
        rows[10] = rows[10][:24] + "[■]" + rows[10][27:]
        self.expect_dialog(dump, rows)
        self.assertEqual(dump.cursor, (26, 11))

    def test_up_wraps_to_the_monochrome_option(self):
        run = Run(self, b"\0H")
        self.assertEqual(run.status, 3)
        self.assertEqual(run.tones(), ["tone 1000 1"])
        self.assertEqual(Dump(self, run.stdout).cursor, (26, 15))


class Esc(BatchCase):
    def test_ends_with_status_0_and_no_output(self):
        for keys in (b"\x1b", b"\0P \x1b"):
            run = Run(self, keys)
            self.assertEqual(run.status, 0, keys)
            self.assertEqual(run.stdout, b"", keys)
            self.assertEqual(os.listdir(run.folder.name), [], "no file written")


class TypicalRoad(BatchCase):
    KEYS = b"\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r"

    def test_appends_a_row_to_a_new_table_file(self):
        run = Run(self, self.KEYS)
        self.assertEqual(run.status, 3, "the menu waits for the next choice")
        table = run.file("result.tbl")
        self.assertIsNotNone(table, "result.tbl in the working folder")
        lines = table.split(b"\r\n")
        self.assertEqual(lines[-1], b"", "the file ends with CR LF")
        self.assertEqual(len(lines) - 1, 7, "six header lines and one row")
        self.assertEqual(len(table), 7 * 155)
        for i, line in enumerate(lines[:-1]):
            self.assertEqual(len(line), 153, f"line {i + 1}")
            self.assertNotIn(b"\n", line)
            self.assertNotIn(b"\r", line)
        self.assertEqual(run.tones()[-3:], ["tone 500 50", "tone 1000 50", "tone 2000 50"])
        self.expect_tone_lines_well_formed(run)
        dump = Dump(self, run.stdout)
        self.assertGreaterEqual(dump.cursor[1], 26, "the menu hides the cursor")

    def test_ending_inside_a_number_entry_dumps_the_screen(self):
        run = Run(self, b"\r20")
        self.assertEqual(run.status, 3)
        dump = Dump(self, run.stdout)
        self.assertIn("20", "".join(dump.rows[1:9]))
        self.assertIsNone(run.file("result.tbl"))



class DetailsWindow(BatchCase):
    """F2 ("\\0<") at the main menu, in both colour schemes."""

    SCHEMES = (("colour", b"\r", 0x3F, 0x4F), ("monochrome", b"\0H \r", 0x70, 0x0F))
    DESIGN = b"2000\r400\r12\r14.2\r75\r\r5\r7\r "

    def test_shows_the_figures_and_closes_on_any_key(self):
        for name, settings, panel, result in self.SCHEMES:
            with self.subTest(name):
                shown = Dump(self, Run(self, settings + self.DESIGN + b"\0<").stdout)
                self.assertIn("ПОДРОБНОСТИ РАСЧЕТА", shown.rows[5])
                self.assertIn("КПД 0.70", shown.rows[7])
                self.assertIn("560.0", shown.rows[7])
                self.assertIn("1673.3", shown.rows[11])
                self.assertIn("3673.3", shown.rows[11])
                self.assertIn("37.4", shown.rows[15])
                self.assertIn("49.4", shown.rows[16])
                self.assertIn("9.92", shown.rows[17])
                self.assertIn("10.01", shown.rows[18])
                self.assertEqual(shown.attrs[5][8], panel)
                self.assertEqual(shown.attrs[7][44], result)
                self.assertIn("Esc - выход, любая другая клавиша - стр. 2", shown.rows[19])
                self.assertIn("напряж., В*", shown.rows[10])
                before = Run(self, settings + self.DESIGN).stdout
                for keys in (b"\x1b", b"x\r", b"\0Q\0<"):
                    self.assertEqual(Run(self, settings + self.DESIGN + b"\0<" + keys).stdout, before, keys)

    # Entries of the menu's road, the same as pitank-calc's options, and
    # whether a coil was designed before F2.
    SECOND_PAGE_ROADS = (
        ("the worked example with its coil", ["-V", "2000", "-I", "400", "-Q", "12", "-f", "14.2", "-R", "75"], True),
        ("a low-impedance 80 m design", ["-V", "800", "-I", "250", "-Q", "10", "-f", "3.6", "-R", "50"], False),
        ("a 10 m design into 300 ohm", ["-V", "3000", "-I", "600", "-Q", "15", "-f", "29.7", "-R", "300"], False),
    )

    def calc_fields(self, options):
        calc = os.environ.get("PITANK_CALC")
        self.assertTrue(calc, "PITANK_CALC names the pitank-calc to compare with")
        p = subprocess.run([calc] + options + ["--format", "csv"], capture_output=True, text=True, timeout=20)
        self.assertEqual(p.returncode, 0, p.stderr)
        head, row = list(csv.reader(io.StringIO(p.stdout)))[:2]
        return dict(zip(head, row))

    def test_the_second_page_gives_pitank_calcs_figures(self):
        for name, options, with_coil in self.SECOND_PAGE_ROADS:
            with self.subTest(name):
                entries = b"".join(options[i].encode() + b"\r" for i in range(1, len(options), 2))
                keys = b"\r" + entries + (b"\r5\r7\r " if with_coil else b"") + b"\0<"
                page = Dump(self, Run(self, keys + b"x").stdout)
                f = self.calc_fields(options)
                two = lambda field: f"{float(f[field]):.2f}"
                self.assertIn("ПОДРОБНОСТИ РАСЧЕТА", page.rows[5])
                expected = {
                    8: ("Нагруженная добротность", two("q_loaded"), ""),
                    10: ("Разделительный конденсатор Cp:", "", ""),
                    11: ("  наименьшая емкость, пФ", two("cp_min_pf"), ""),
                    12: ("  ток действ., А", two("cp_current_a"), ""),
                    13: ("  амплитуда ВЧ, В", two("cp_rf_v"), ""),
                    14: ("  пост. напряжение, В", two("cp_dc_v"), " (запас 25...50 %)"),
                    15: ("Ослабление гармоник от источника с Ra:", "", ""),
                    16: ("  2-й гармоники", two("h2_ra_db"), " дБ"),
                    17: ("  3-й гармоники", two("h3_ra_db"), " дБ"),
                    18: ("* C1 с анодным напряж.: при последовательном питании,", "", ""),
                    19: ("  без разделительного конденсатора Cp", "", ""),
                }
                for y in range(7, 20):
                    label, value, unit = expected.get(y, ("", "", ""))
                    inside = pad(label, 30) + value.rjust(9) + " " + unit if value else label
                    self.assertEqual(page.text(9, y, 63), pad("  " + inside, 63), f"row {y}")
                self.assertIn(" Стр. 2. Любая клавиша - выход ", page.rows[19])
                self.assertEqual(page.attr(43, 8), page.attr(45, 17), "values in the result colour")
                # Any key closes the second page.
                before = Run(self, keys[:-2]).stdout
                for key in (b"\r", b"\x1b", b"\0<"):
                    self.assertEqual(Run(self, keys + b"x" + key).stdout, before, key)

    def test_without_a_design_gives_the_output_message(self):
        run = Run(self, b"\r2000\r400\r12\r14.2\r5\r\r\0<")
        self.assertEqual(run.status, 3)
        self.assertIn("Нет расчета для вывода !", Dump(self, run.stdout).rows[11])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    EXE = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
