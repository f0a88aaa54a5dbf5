#!/usr/bin/env python3
"""The Windows download: cpack in the cross build makes
pitank-VERSION-win64.zip with the programs and their read-me files in one
folder, each program needs only Windows' own libraries, and
README-windows.txt is UTF-8 with a byte-order mark and CR LF line ends.

    zip_test.py WINDOWS_BUILD VERSION NAME...
"""
import os
import subprocess
import sys
import tempfile
import zipfile

# What every Windows 10 has; anything else would have to ship beside.
SYSTEM_LIBRARIES = {"kernel32.dll", "msvcrt.dll", "gdi32.dll", "winspool.drv", "winmm.dll",
                    "user32.dll", "advapi32.dll"}


def main():
    build, version, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory(prefix="pitank-zip-") as out:
        made = subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"),
                               "-B", out], capture_output=True, text=True, timeout=300)
        if made.returncode != 0:
            print(f"FAIL: cpack: {made.stdout}{made.stderr}", file=sys.stderr)
            return 1
        path = os.path.join(out, f"pitank-{version}-win64.zip")
        folder = f"pitank-{version}-win64/"
        with zipfile.ZipFile(path) as z:
            found = sorted(z.namelist())
            want = sorted(folder + n for n in names)
            if found != want:
                print(f"FAIL: the zip holds {found}, want {want}", file=sys.stderr)
                return 1
            readme = z.read(folder + "README-windows.txt")
            if not readme.startswith(b"\xef\xbb\xbf") or readme.count(b"\n") != readme.count(b"\r\n"):
                print("FAIL: README-windows.txt lacks its byte-order mark or CR LF line ends",
                      file=sys.stderr)
                return 1
            for name in names:
                if not name.endswith(".exe"):
                    continue
                exe = os.path.join(out, name)
                with open(exe, "wb") as f:
                    f.write(z.read(folder + name))
                dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], check=True,
                                      capture_output=True, text=True).stdout
                needed = {l.split(":", 1)[1].strip().lower() for l in dump.splitlines()
                          if "DLL Name:" in l}
                if not needed <= SYSTEM_LIBRARIES:
                    print(f"FAIL: {name} needs {sorted(needed - SYSTEM_LIBRARIES)}", file=sys.stderr)
                    return 1
    print(f"ok: {path} holds {', '.join(names)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
