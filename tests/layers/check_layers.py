#!/usr/bin/env python3
"""Each folder of the program includes only the layers below it: text knows
nothing of the project, the design only text, the platform only text, the
screen primitives only the platform, and the three screens reach into app/
only for the record. Usage: check_layers.py SOURCE_ROOT"""
import pathlib, re, sys

root = pathlib.Path(sys.argv[1])
# folder: the include prefixes it may use (its own folder always)
allowed = {
    "text": [],
    "design": ["text/"],
    "platform": ["text/", "platform/"],
    "screen": ["text/", "platform/"],
    "pinet": ["text/", "platform/", "screen/", "design/", "app/globals.h", "app/design_record.h"],
    "coil": ["text/", "platform/", "screen/", "design/", "app/globals.h", "app/design_record.h"],
    "report": ["text/", "platform/", "screen/", "design/", "app/globals.h", "app/design_record.h"],
    "hosts/calc": ["text/", "design/", "app/globals.h", "platform/host.h", "platform/text_file.h",
                   "platform/standard_streams.h",
                   "report/table_writer.h", "hosts/common/"],
    # What the hosts' mains share knows nothing of the program; it writes
    # through the system's standard streams.
    "hosts/common": ["platform/standard_streams.h"],
}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
problems = []
for folder, prefixes in allowed.items():
    for path in sorted((root / folder).glob("*.[ch]*")):
        for name in include.findall(path.read_text(encoding="utf-8")):
            if name.startswith(folder + "/") or any(name.startswith(p) for p in prefixes):
                continue
            problems.append(f"{path.relative_to(root)} includes {name}")
for p in problems:
    print("layer broken:", p)
sys.exit(1 if problems else 0)
