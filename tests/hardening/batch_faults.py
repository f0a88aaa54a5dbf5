#!/usr/bin/env python3
"""Faults of the file system under the real pitank-batch, in a process of its
own: the table on a full disk, a row that meets the file-size limit, the
table removed between two outputs, and the current folder removed while the
program runs. Each failed output shows its
message box (the screen dump at the end of input shows it), leaves nothing
behind, and the program goes on.

    batch_faults.py PATH/TO/pitank-batch [TestClass ...]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

EXE = None

DOWN = b"\x00P"
DESIGN = b"\r2000\r400\r12\r14.2\r75\r" + b"\r5\r7\r "  # the menu then offers the output
OUTPUT = b"\r"
OUTPUT_AGAIN = DOWN * 3 + b"\r"  # from the menu on item 2
LINE = 155
FAILED = "Ошибка записи в файл RESULT.TBL !"
CONFIRM = ["tone 500 50", "tone 1000 50", "tone 2000 50"]


class Session:
    """pitank-batch with keys given in parts, so that the file system can be
    changed between them, once the program has done what the keys asked."""

    def __init__(self, test, folder, prefix=()):
        self.test = test
        self.process = subprocess.Popen([*prefix, EXE], cwd=folder, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        test.addCleanup(self.kill)

    def type(self, keys):
        self.process.stdin.write(keys)
        self.process.stdin.flush()

    def end(self):
        out, err = self.process.communicate(timeout=20)
        rows = out.decode("utf-8").split("\n")[:25]
        return self.process.returncode, rows, err.decode("utf-8", "replace").splitlines()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def wait_for_size(path, size):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            if os.path.getsize(path) == size:
                return True
        except OSError:
            pass
        time.sleep(0.01)
    return False


def confirmations(tones):
    return sum(tones[i:i + 3] == CONFIRM for i in range(len(tones)))


class Faults(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pitank-faults-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.table = os.path.join(self.folder, "result.tbl")

    def test_full_disk(self):
        os.symlink("/dev/full", self.table)
        session = Session(self, self.folder)
        session.type(DESIGN + OUTPUT)
        status, rows, tones = session.end()
        self.assertEqual(status, 3)
        self.assertIn(FAILED, rows[11])
        self.assertEqual(confirmations(tones), 0)
        self.assertEqual(os.readlink(self.table), "/dev/full")

    def test_row_meeting_the_file_size_limit(self):
        earlier = b"x" * 400 + b"\r\n"
        with open(self.table, "wb") as f:
            f.write(earlier)
        session = Session(self, self.folder, ["prlimit", f"--fsize={len(earlier) + 100}", "--"])
        session.type(DESIGN + OUTPUT)
        status, rows, tones = session.end()
        self.assertEqual(status, 3, "the program goes on")
        self.assertIn(FAILED, rows[11])
        self.assertEqual(confirmations(tones), 0)
        with open(self.table, "rb") as f:
            self.assertEqual(f.read(), earlier, "no half row stays")

    def test_table_removed_between_two_outputs(self):
        session = Session(self, self.folder)
        session.type(DESIGN + OUTPUT)
        self.assertTrue(wait_for_size(self.table, 7 * LINE), "the first output")
        os.remove(self.table)
        session.type(OUTPUT_AGAIN)
        self.assertTrue(wait_for_size(self.table, 7 * LINE), "the second output")
        status, rows, tones = session.end()
        self.assertEqual(status, 3)
        self.assertEqual(confirmations(tones), 2)
        with open(self.table, "rb") as f:
            lines = f.read().split(b"\r\n")
        self.assertEqual(len(lines), 8)
        self.assertEqual(lines[0][:1], "┌".encode("cp866"), "the header again")

    def test_current_folder_removed_while_running(self):
        inner = os.path.join(self.folder, "inner")
        os.mkdir(inner)
        session = Session(self, inner)
        session.type(DESIGN + OUTPUT)
        self.assertTrue(wait_for_size(os.path.join(inner, "result.tbl"), 7 * LINE))
        shutil.rmtree(inner)
        session.type(OUTPUT_AGAIN)
        status, rows, tones = session.end()
        self.assertEqual(status, 3)
        self.assertIn(FAILED, rows[11])
        self.assertEqual(confirmations(tones), 1)
        self.assertEqual(os.listdir(self.folder), [])


if __name__ == "__main__":
    EXE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
