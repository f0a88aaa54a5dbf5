#!/usr/bin/env python3
"""pitank-calc's --decimal-comma csv as LibreOffice reads it under a Russian
locale, the way a spreadsheet user there opens it: every number a number,
the yes/no fields 1 and 0, the words words.

    spreadsheet_test.py PITANK_CALC SOFFICE
"""

import csv
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

CALC = None
SOFFICE = None
ENTRIES = ["-V", "2000", "-I", "400", "-Q", "12", "-R", "75"]


def calc(*args):
    p = subprocess.run([CALC, *args], capture_output=True, timeout=60)
    assert p.returncode == 0, p.stderr
    return p.stdout


def column_index(letters):
    n = 0
    for c in letters:
        n = n * 26 + ord(c) - ord("A") + 1
    return n - 1


def sheet_cells(xlsx):
    """The cells of the first sheet by row: (type, value), type n, s or b."""
    with zipfile.ZipFile(xlsx) as z:
        shared = re.findall(r"<si>(?:<t[^>]*>(.*?)</t>|<t/>)</si>",
                            z.read("xl/sharedStrings.xml").decode())
        sheet = z.read("xl/worksheets/sheet1.xml").decode()
    rows = {}
    for ref, row, attrs, body in re.findall(
            r'<c r="([A-Z]+)(\d+)"([^>]*?)(?:/>|>(.*?)</c>)', sheet):
        kind = re.search(r't="(\w+)"', attrs)
        kind = kind.group(1) if kind else "n"
        value = re.search(r"<v>(.*?)</v>", body or "")
        if value is None:
            continue
        value = value.group(1)
        if kind == "s":
            value = shared[int(value)]
        rows.setdefault(int(row) - 1, {})[column_index(ref)] = (kind, value)
    return rows


class DecimalComma(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        locales = os.path.join(self.folder.name, "locales")
        os.mkdir(locales)
        # The locale made here, so that the test needs no locale installed.
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                        os.path.join(locales, "ru_RU.UTF-8")], check=True, capture_output=True)
        self.env = dict(os.environ, LOCPATH=locales, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8",
                        HOME=self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def opened(self, data):
        """The csv as LibreOffice opens it: ';' between fields, UTF-8, the
        locale's own decimal sign."""
        path = os.path.join(self.folder.name, "designs.csv")
        with open(path, "wb") as f:
            f.write(data)
        subprocess.run([SOFFICE, "--headless", "--infilter=CSV:59,34,76,1", "--convert-to", "xlsx",
                        "--outdir", self.folder.name, path],
                       env=self.env, check=True, capture_output=True, timeout=180)
        return sheet_cells(os.path.join(self.folder.name, "designs.xlsx"))

    def check_read(self, args):
        plain = list(csv.reader(io.StringIO(calc(*args, "--format", "csv").decode())))
        sheet = self.opened(calc(*args, "--format", "csv", "--decimal-comma"))
        self.assertEqual(len(sheet), len(plain))
        numbers = 0
        for r, row in enumerate(plain):
            for c, text in enumerate(row):
                got = sheet.get(r, {}).get(c)
                where = f"{plain[0][c]}, row {r}"
                if text == "":
                    self.assertIsNone(got, where)
                elif text in ("true", "false"):
                    self.assertEqual(got, ("n", "1" if text == "true" else "0"), where)
                elif r > 0 and re.fullmatch(r"-?[0-9.]+(e[-+]?[0-9]+)?", text):
                    self.assertEqual(got[0], "n", where)
                    # A spreadsheet keeps fifteen digits.
                    self.assertTrue(math.isclose(float(got[1]), float(text), rel_tol=1e-14), where)
                    numbers += 1
                else:
                    self.assertEqual(got, ("s", text), where)
        self.assertGreater(numbers, 20 * (len(plain) - 1))

    def test_designs_with_a_coil_and_a_refusal(self):
        self.check_read([*ENTRIES, "-f", "14.2,1.9,0.001,28.5", "-D", "5", "-l", "7"])

    def test_a_table_file(self):
        table = os.path.join(self.folder.name, "result.tbl")
        calc(*ENTRIES, "-f", "14.2,3.65", "-D", "1.005", "-l", "7", "--append", table)
        calc(*ENTRIES, "-f", "7.1", "--append", table)
        plain = list(csv.reader(io.StringIO(calc("--table", table, "--format", "csv").decode())))
        sheet = self.opened(calc("--table", table, "--format", "csv", "--decimal-comma"))
        self.assertEqual(sheet[1][8], ("n", "1.005"))
        self.assertEqual(len(sheet), len(plain))
        for r in range(1, len(plain)):
            for c, text in enumerate(plain[r]):
                self.assertEqual(sheet[r].get(c), ("n", text) if text else None, (r, c))


if __name__ == "__main__":
    CALC, SOFFICE = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=1)
