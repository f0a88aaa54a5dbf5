"""The program's cell screens as pitank-batch dumps them, and the bytes a
terminal needs at the least to follow them from one to the next.

A dump is 25 lines of text (one character a cell), an empty line, 25 lines
of attribute bytes in hexadecimal and "cursor C R".
"""

import subprocess

ROWS = 25
COLUMNS = 80


class CellScreen:
    def __init__(self, chars, attrs):
        self.chars = chars  # ROWS lists of COLUMNS one-character strings
        self.attrs = attrs  # ROWS lists of COLUMNS attribute bytes

    @staticmethod
    def blank():
        """The display as the program starts: blanks in light grey on black."""
        return CellScreen([[" "] * COLUMNS for _ in range(ROWS)], [[0x07] * COLUMNS for _ in range(ROWS)])

    @staticmethod
    def parse(dump):
        lines = dump.decode("utf-8").split("\n")
        if len(lines) < 2 * ROWS + 2 or lines[ROWS] != "" or not lines[2 * ROWS + 1].startswith("cursor "):
            raise ValueError("not a screen dump")
        chars = [list(line) for line in lines[:ROWS]]
        attrs = [[int(line[i : i + 2], 16) for i in range(0, 2 * COLUMNS, 2)] for line in lines[ROWS + 1 : 2 * ROWS + 1]]
        if any(len(row) != COLUMNS for row in chars) or any(len(row) != COLUMNS for row in attrs):
            raise ValueError("a dump row is not 80 cells wide")
        return CellScreen(chars, attrs)

    def changed_cells(self, before):
        """The cells (row, column) whose character or attribute differs from before."""
        return [
            (y, x)
            for y in range(ROWS)
            for x in range(COLUMNS)
            if self.chars[y][x] != before.chars[y][x] or self.attrs[y][x] != before.attrs[y][x]
        ]

    def bytes_needed_after(self, before):
        """The UTF-8 bytes of the characters of the cells that changed: what
        any terminal must be sent at the least, before cursor moves and
        colours."""
        return sum(len(self.chars[y][x].encode("utf-8")) for y, x in self.changed_cells(before))


def batch_screen(batch, keys, cwd):
    """The cell screen pitank-batch shows when its input ends after keys."""
    run = subprocess.run([batch], input=keys, capture_output=True, cwd=cwd, timeout=30)
    if run.returncode != 3:
        raise RuntimeError(f"pitank-batch ended with {run.returncode} after {keys!r}, not at a key")
    return CellScreen.parse(run.stdout)


def needed_bytes_per_key(batch, keys, cwd):
    """For each key of keys, the least bytes its screen change needs; the
    first entry is the first frame itself, from the blank display. A key
    after which the program ends shows no new screen and needs nothing."""
    needed = []
    before = CellScreen.blank()
    for n in range(len(keys) + 1):
        try:
            after = batch_screen(batch, keys[:n], cwd)
        except RuntimeError:
            if n == len(keys):
                needed.append(0)
                break
            raise
        needed.append(after.bytes_needed_after(before))
        before = after
    return needed
