#!/usr/bin/env python3
"""pitank-batch.exe under Wine against the Linux pitank-batch: the same keys
in two fresh folders must give the same screen dump, the same tones, the
same exit status and a byte-identical result.tbl.

Keys: the typical road, and seeded random streams over the keys the program
knows, so that settings, typos, refusals, coil warnings and several outputs
(also to the printer, which is not ready on either side) all come by.

    wine_batch_test.py PITANK_BATCH PITANK_BATCH_EXE WINEPREFIX
"""
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_env import wine_command, wine_environment  # noqa: E402

TYPICAL_ROAD = b"\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r"
SEEDS = range(1, 41)

# What a user types, weighted: digits and Enter most, then the keys that
# move, mark, correct and leave.
KEYS = (
    [bytes([c]) for c in b"0123456789"] * 4
    + [b"\r"] * 12
    + [b".", b"-", b"e", b",", b"x", b" ", b"\x08", b"\x00H", b"\x00P", b"\x00P"]
    + [b"\x1b"]
)


# Steps that lead somewhere: the coil design, an output, another frequency
# or load, the menu bar moved, F2 (the engineering figures).
STEPS = [b"\r5\r7\r ", b"\r3\r30\r ", b"\x00P\x00P\x00P\x00P\r", b"\x00P\r7.1\r",
         b"\x00P\x00P\r50\r", b"\x00H\r", b"\r", b"\x00<"]


def random_stream(seed):
    """A run of keys that starts with a design and then mixes steps that lead
    through the menu, the coil screen and the output with random keys."""
    rng = random.Random(seed)
    keys = []
    if rng.random() < 0.3:
        keys += [b"\x00P", b" "]  # the printer
    keys.append(b"\r")
    for value in ("2000", "400", str(rng.choice([3, 12, 20])), rng.choice(["14.2", "3.65", "28.5"]),
                  rng.choice(["75", "50", "1", "600"])):
        keys += [value.encode(), b"\r"]
    for _ in range(rng.randint(3, 12)):
        if rng.random() < 0.6:
            keys.append(rng.choice(STEPS))
        else:
            keys += [rng.choice(KEYS) for _ in range(rng.randint(1, 10))]
    return b"".join(keys)


def run(command, keys, folder, env):
    # Output into files, not pipes: a wine server that wine starts would hold
    # a pipe open for as long as it lingers.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        p = subprocess.run(command, input=keys, stdout=out, stderr=err, cwd=folder, env=env,
                           timeout=60)
        out.seek(0)
        err.seek(0)
        dump, tones = out.read(), err.read()
    table_path = os.path.join(folder, "result.tbl")
    table = open(table_path, "rb").read() if os.path.exists(table_path) else None
    return {"status": p.returncode, "dump": dump, "tones": tones, "result.tbl": table}


def compare(name, keys, linux, windows, env):
    with tempfile.TemporaryDirectory(prefix="pitank-wine-batch-") as folder:
        os.mkdir(os.path.join(folder, "linux"))
        os.mkdir(os.path.join(folder, "windows"))
        want = run([linux], keys, os.path.join(folder, "linux"), env)
        got = run(wine_command(windows), keys, os.path.join(folder, "windows"), env)
    wrong = [part for part in want if want[part] != got[part]]
    if wrong:
        print(f"FAIL {name}: {', '.join(wrong)} differ; keys {keys!r}", file=sys.stderr)
        for part in wrong:
            print(f"  {part}: Linux {want[part]!r:.300}\n  {part}: Wine  {got[part]!r:.300}",
                  file=sys.stderr)
        return False
    return True


def main():
    linux, windows, prefix = sys.argv[1:4]
    env = wine_environment(prefix)
    # No print server on either side: the printer is not ready.
    env["CUPS_SERVER"] = os.path.join(tempfile.gettempdir(), "pitank-no-cups-server.sock")
    env.pop("PRINTER", None)
    env.pop("LPDEST", None)
    cases = [("typical road", TYPICAL_ROAD), ("typical road, two outputs", TYPICAL_ROAD + b"\x00P\x00P\x00P\r")]
    cases += [(f"random stream, seed {seed}", random_stream(seed)) for seed in SEEDS]
    failed = [name for name, keys in cases if not compare(name, keys, linux, windows, env)]
    print(f"{len(cases) - len(failed)} of {len(cases)} key streams identical under Wine")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
