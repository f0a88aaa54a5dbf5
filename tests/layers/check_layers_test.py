#!/usr/bin/env python3
"""The layer check itself, on a small source tree of its own: a clean tree
passes and its graph is printed as its picture; every planted fault fails it
and is named. Usage: check_layers_test.py CHECK_LAYERS_PY"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = sys.argv.pop(1) if len(sys.argv) > 1 else "check_layers.py"

PICTURE = """\
text/           pitank_text
platform/       pitank_platform  -> text/
platform/posix/                  -> platform/
record/         pitank_record    -> platform/
app/            pitank_app       -> record/
hosts/batch/                     -> app/
"""

# A tree that keeps its layers: each folder includes and links the one below.
CLEAN = {
    "CONTRIBUTING.md": "# Layers\n\n```layers\n" + PICTURE + "```\n",
    "CMakeLists.txt": "add_library(pitank_warnings INTERFACE)\nadd_subdirectory(text)\n",
    "text/CMakeLists.txt": "add_library(pitank_text STATIC numbers.cpp)\n",
    "text/numbers.h": "#pragma once\n",
    "text/numbers.cpp": '#include "text/numbers.h"\n#include <string>\n',
    "platform/CMakeLists.txt": "# the system's file is picked\n"
                               "add_library(pitank_platform STATIC file.cpp posix/system.cpp)\n"
                               "target_link_libraries(pitank_platform\n"
                               "  PUBLIC pitank_text PRIVATE pitank_warnings)\n",
    "platform/file.h": '#include "text/numbers.h"\n',
    "platform/file.cpp": '#include "platform/file.h"\n',
    "platform/posix/system.cpp": '#include "platform/file.h"\n#include <unistd.h>\n',
    "record/CMakeLists.txt": "add_library(pitank_record STATIC globals.cpp)\n"
                             "target_link_libraries(pitank_record PUBLIC pitank_platform)\n",
    "record/globals.h": '#include "platform/file.h"\n',
    "record/globals.cpp": '#include "record/globals.h"\n',
    "app/CMakeLists.txt": "add_library(pitank_app STATIC run.cpp)\n"
                          "target_link_libraries(pitank_app PUBLIC pitank_record)\n",
    "app/run.h": "#pragma once\n",
    "app/run.cpp": '#include "app/run.h"\n#include "record/globals.h"\n',
    "hosts/batch/CMakeLists.txt": "add_executable(pitank-batch main.cpp batch_host.cpp)\n"
                                  "target_link_libraries(pitank-batch PRIVATE pitank_app)\n",
    "hosts/batch/batch_host.h": "#pragma once\n",
    "hosts/batch/main.cpp": '#include "app/run.h"\n#include "hosts/batch/batch_host.h"\n',
    # A build folder inside the tree is no source.
    "build/CMakeCache.txt": "",
    "build/generated/x.cpp": '#include "hosts/batch/batch_host.h"\n',
    # Nor is a copy of the sources in a build folder (the package test's).
    "build-deb/design/x.cpp": '#include "hosts/batch/batch_host.h"\n',
}

# What each case does to the clean tree, file by file (text added to the
# file, or None: the file removed), and what the check must then name;
# None: the tree still passes.
CASES = [
    ("clean tree passes", [], None),
    ("upward include in platform/posix", [("platform/posix/system.cpp", '#include "record/globals.h"\n')],
     "platform/posix/system.cpp includes record/globals.h: platform/posix/ uses record/, which is not below it"),
    ("upward include in app", [("app/run.cpp", '#include "hosts/batch/batch_host.h"\n')],
     "app/run.cpp includes hosts/batch/batch_host.h: app/ uses hosts/batch/, which is above it"),
    ("upward include by a relative path", [("platform/posix/system.cpp", '#  include "../../app/run.h"\n')],
     "platform/posix/system.cpp includes ../../app/run.h: platform/posix/ uses app/, which is not below it"),
    ("upward include in angle brackets", [("platform/posix/system.cpp", "#include <app/run.h>\n")],
     "platform/posix/system.cpp includes app/run.h: platform/posix/ uses app/, which is not below it"),
    ("upward include in a subfolder the picture lacks",
     [("platform/render/renderer.cpp", '#include "app/run.h"\n')],
     "platform/render/renderer.cpp includes app/run.h: platform/ uses app/, which is above it"),
    ("upward link", [("platform/CMakeLists.txt", "target_link_libraries(pitank_platform PRIVATE pitank_app)\n")],
     "platform/CMakeLists.txt: pitank_platform links pitank_app: platform/ uses app/, which is above it"),
    ("upward link in the Windows branch",
     [("record/CMakeLists.txt", "if(WIN32)\n  target_link_libraries(pitank_record\n"
                                "    PRIVATE $<$<BOOL:1>:pitank_app>)\nendif()\n")],
     "record/CMakeLists.txt: pitank_record links pitank_app: record/ uses app/, which is above it"),
    ("upward source compiled",
     [("record/CMakeLists.txt", "target_sources(pitank_record PRIVATE ${CMAKE_SOURCE_DIR}/app/run.cpp)\n")],
     "record/CMakeLists.txt: pitank_record compiles app/run.cpp: record/ uses app/, which is above it"),
    ("upward file read by a custom command",
     [("record/CMakeLists.txt", "add_custom_command(OUTPUT x.txt COMMAND cat\n"
                                "  DEPENDS ${PROJECT_SOURCE_DIR}/app/run.cpp VERBATIM)\n")],
     "record/CMakeLists.txt: a custom command compiles app/run.cpp: record/ uses app/, which is above it"),
    ("a folder the picture lacks", [("web/page.cpp", '#include "text/numbers.h"\n')],
     "web/page.cpp is in no folder of the picture"),
    ("a library the picture lacks", [("app/CMakeLists.txt", "add_library(pitank_more STATIC more.cpp)\n")],
     "app/ lists the targets pitank_app, its CMakeLists.txt define pitank_app pitank_more"),
    ("a use the code no longer makes, and one the picture does not show",
     [("app/run.cpp", None), ("app/run.cpp", '#include "text/numbers.h"\n'),
      ("app/CMakeLists.txt", None), ("app/CMakeLists.txt", "add_library(pitank_app STATIC run.cpp)\n")],
     "app/ -> record/, but nothing in app/ includes, links or compiles record/\n"
     "layer broken: app/run.cpp includes text/numbers.h: CONTRIBUTING.md should say app/ -> text/"),
    ("a use implied by another", [("app/run.cpp", '#include "platform/file.h"\n'), ("CONTRIBUTING.md", None),
                                  ("CONTRIBUTING.md", "```layers\n" + PICTURE.replace(
                                      "-> record/", "-> platform/, record/") + "```\n")],
     "CONTRIBUTING.md: app/ -> platform/ is implied by its other uses"),
]


def make_tree(root, changes):
    for path, text in CLEAN.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)
    for path, text in changes:
        file = root / path
        if text is None:
            file.unlink()
            continue
        file.parent.mkdir(parents=True, exist_ok=True)
        with file.open("a") as f:
            f.write(text)


def run_checker(*args):
    return subprocess.run([sys.executable, CHECKER, *args], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for name, changes, named in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                make_tree(root, changes)
                result = run_checker(str(root))
                if named is None:
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(named, result.stdout)

    def test_prints_the_code_graph_as_the_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            make_tree(pathlib.Path(folder), {})
            result = run_checker("--graph", folder)
        self.assertEqual(result.returncode, 0)
        words = [line.split() for line in result.stdout.splitlines()]
        self.assertEqual(words, [line.split() for line in PICTURE.splitlines()])


if __name__ == "__main__":
    unittest.main()
