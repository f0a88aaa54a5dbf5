#!/usr/bin/env python3
"""No folder of pitank uses a folder above it.

The layers are the picture in CONTRIBUTING.md, the fenced block marked
"layers": one line a folder, bottom first, each with the CMake targets its
CMakeLists.txt files define and, after "->", the folders it uses directly.
A folder may use every folder below those, and nothing else. A subfolder
not in the picture belongs to the folder around it.

This reads every C and C++ file (and their .in templates) of every folder,
subfolders included, and every CMakeLists.txt, and fails when

- a file includes a file of a folder that is not below its own;
- a target links a project library of a folder that is not below its own,
  or compiles a source file of such a folder, or a custom command reads
  one (its DEPENDS);
- a source file or a target lies in no folder of the picture;
- the picture differs from the code: a folder's targets are not the ones its
  CMakeLists.txt files define, or it names a use that no include and no link
  makes, or one that it already reaches through another of its uses.

So the picture is the code's graph with the implied uses left out. The links
are read from the CMakeLists.txt files rather than from a configured build
(cmake --graphviz): that way the Windows branches are checked by the Linux
build too, and a plain source tree (the checker's own tests) needs no CMake.
A link given only through a variable (${...}) is not seen.

Usage: check_layers.py SOURCE_ROOT          check; status 1 when a layer is broken
       check_layers.py --graph SOURCE_ROOT  print the picture as the code has it:
                                            the picture's folders, each with its
                                            targets and the uses that keep the layers
"""
import os
import pathlib
import re
import sys

PICTURE_FILE = "CONTRIBUTING.md"
SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inc", ".in"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)
CMAKE_COMMAND = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)[ \t]*\(")
TARGET_NAME = re.compile(r"^[A-Za-z0-9_.+-]+$")
TARGETS_WIDTH = 23  # the targets column of the printed picture; longer lists push the uses right
SOURCE_DIR_VARIABLES = ("${CMAKE_SOURCE_DIR}/", "${PROJECT_SOURCE_DIR}/")
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE",
                 "LINK_INTERFACE_LIBRARIES", "debug", "optimized", "general"}


class Picture:
    """The folders in order from the bottom, their targets and direct uses."""

    def __init__(self, lines):
        self.order = [folder for folder, _, _ in lines]
        self.targets = {folder: targets for folder, targets, _ in lines}
        self.uses = {folder: uses for folder, _, uses in lines}
        self.below = {}
        for folder in self.order:  # bottom first, so each use's closure is known
            reach = set()
            for used in self.uses[folder]:
                reach |= {used} | self.below.get(used, set())
            self.below[folder] = reach

    def folder_of(self, path):
        """The deepest folder of the picture that holds the root-relative path."""
        parts = pathlib.PurePosixPath(path).parts
        for n in range(len(parts), 0, -1):
            candidate = "/".join(parts[:n])
            if candidate in self.uses:
                return candidate
        return None


def read_picture(root, problems):
    text = (root / PICTURE_FILE).read_text(encoding="utf-8")
    block = re.search(r"^```layers\n(.*?)^```", text, re.M | re.S)
    if block is None:
        problems.append(f"{PICTURE_FILE} has no ```layers block")
        return Picture([])
    lines, seen = [], set()
    for line in block.group(1).splitlines():
        if not line.strip():
            continue
        left, _, right = line.partition("->")
        words = left.split()
        folder = words[0].rstrip("/")
        uses = [u.rstrip("/") for u in right.replace(",", " ").split()]
        for used in uses:
            if used not in seen:
                problems.append(f"{PICTURE_FILE}: {folder}/ uses {used}/, "
                                "which is not on a line above it")
        uses = [u for u in uses if u in seen]
        lines.append((folder, set(words[1:]), uses))
        seen.add(folder)
    return Picture(lines)


def walk(root):
    """Every file of the tree, root-relative, without .git and build folders:
    a configured one anywhere, and every build* folder at the top (the
    package test's copy of the sources among them)."""
    for here, dirs, files in os.walk(root):
        top = pathlib.Path(here) == pathlib.Path(root)
        dirs[:] = sorted(d for d in dirs if not d.startswith(".")
                         and not (top and d.startswith("build"))
                         and not (pathlib.Path(here, d, "CMakeCache.txt")).exists())
        for name in sorted(files):
            yield pathlib.Path(here, name).relative_to(root).as_posix()


def included_path(root, source, bracket, name):
    """The root-relative path an include names, or None for a file outside
    the project (the system's, or beside no file of it)."""
    beside = (root / source).parent / name
    if bracket == '"' and beside.exists():
        resolved = os.path.relpath(os.path.normpath(beside), root)
        return None if resolved.startswith("..") else pathlib.Path(resolved).as_posix()
    normal = os.path.normpath(name)
    if normal.startswith(".."):
        return None
    if bracket == '"' or (root / normal).exists():
        return pathlib.Path(normal).as_posix()
    return None


def cmake_commands(text):
    """Each command of a CMake file as (name, argument words)."""
    text = re.sub(r'#[^\n]*', "", re.sub(r'"[^"]*"', '""', text))
    at = 0
    while (match := CMAKE_COMMAND.search(text, at)) is not None:
        depth, end = 1, match.end()
        while end < len(text) and depth > 0:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        yield match.group(1).lower(), text[match.end():end - 1].split()
        at = end


CUSTOM_COMMAND_KEYWORDS = {"OUTPUT", "COMMAND", "MAIN_DEPENDENCY", "DEPENDS", "BYPRODUCTS",
                           "IMPLICIT_DEPENDS", "WORKING_DIRECTORY", "COMMENT", "DEPFILE",
                           "JOB_POOL", "VERBATIM", "APPEND", "USES_TERMINAL",
                           "COMMAND_EXPAND_LISTS", "TARGET", "PRE_BUILD", "PRE_LINK",
                           "POST_BUILD"}


def depends_of(words):
    """The words after DEPENDS or MAIN_DEPENDENCY of add_custom_command."""
    found, taking = [], False
    for word in words:
        if word in CUSTOM_COMMAND_KEYWORDS:
            taking = word in ("DEPENDS", "MAIN_DEPENDENCY")
        elif taking:
            found.append(word)
    return found


def read_cmake(root, files):
    """The folders that define each library, and every link and every
    source from another folder as (CMakeLists.txt, target, "link" or
    "source", the library or the root-relative source)."""
    defined, uses = {}, []
    for path in files:
        if pathlib.PurePosixPath(path).name != "CMakeLists.txt":
            continue
        folder = pathlib.PurePosixPath(path).parent.as_posix()
        for command, words in cmake_commands((root / path).read_text(encoding="utf-8")):
            if command in ("add_library", "add_executable") and words:
                if command == "add_library" and TARGET_NAME.match(words[0]):
                    defined.setdefault(words[0], set()).add(folder)
                for word in words[1:]:
                    if word.startswith(SOURCE_DIR_VARIABLES):
                        uses.append((path, words[0], "source", word.split("}/", 1)[1]))
            elif command == "add_custom_command":
                # The files a command reads to make its output are its
                # sources, as a target's are.
                for word in depends_of(words):
                    if word.startswith(SOURCE_DIR_VARIABLES):
                        uses.append((path, "a custom command", "source", word.split("}/", 1)[1]))
            elif command == "target_sources" and words:
                for word in words[1:]:
                    if word.startswith(SOURCE_DIR_VARIABLES):
                        uses.append((path, words[0], "source", word.split("}/", 1)[1]))
            elif command == "target_link_libraries" and words:
                for word in words[1:]:
                    for piece in re.split(r"[\s<>:,;$]+", word):
                        if piece and piece not in LINK_KEYWORDS:
                            uses.append((path, words[0], "link", piece))
    return defined, uses


def code_graph(root, picture, problems):
    """Every use the code makes, folder to folder, each with where it is made."""
    files = list(walk(root))
    edges = {}

    def use(folder, used, where):
        if used is not None and used != folder:
            edges.setdefault((folder, used), []).append(where)

    for path in files:
        if pathlib.PurePosixPath(path).suffix not in SOURCE_SUFFIXES:
            continue
        folder = picture.folder_of(path)
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        if folder is None:
            problems.append(f"{path} is in no folder of the picture in {PICTURE_FILE}")
            continue
        for bracket, name in INCLUDE.findall(text):
            included = included_path(root, path, bracket, name)
            if included is None:
                continue
            used = picture.folder_of(included)
            if used is None:
                if (root / included).exists():
                    problems.append(f"{path} includes {name}, which is in no folder of the picture")
                continue
            use(folder, used, f"{path} includes {name}")

    defined, cmake_uses = read_cmake(root, files)
    folders_of = {name: {picture.folder_of(f) for f in places if f != "."}
                  for name, places in defined.items()}
    for name, places in sorted(defined.items()):
        for place in places:
            if place != "." and picture.folder_of(place) is None:
                problems.append(f"{place}/CMakeLists.txt defines {name} in no folder of the picture")
    for cmake_file, target, kind, word in cmake_uses:
        here = picture.folder_of(str(pathlib.PurePosixPath(cmake_file).parent))
        # A target is the one defined beside the command when there is one
        # (two folders may each define a program of the same name).
        own = {here} if here in folders_of.get(target, {here}) else folders_of[target]
        if kind == "link":
            used_folders = folders_of.get(word, set())
            where = f"{cmake_file}: {target} links {word}"
        else:
            used_folders = {picture.folder_of(os.path.normpath(word))}
            where = f"{cmake_file}: {target} compiles {word}"
        for folder in own:
            for used in used_folders:
                use(folder, used, where)

    found_targets = {}
    for name, places in folders_of.items():
        for folder in places:
            if folder is not None:
                found_targets.setdefault(folder, set()).add(name)
    return edges, found_targets


def direct_uses(edges):
    """Each folder's uses that no other use of it implies: the code's graph
    with the implied uses left out."""
    uses = {}
    for folder, used in edges:
        uses.setdefault(folder, set()).add(used)

    def reach(start):
        seen, todo = set(), list(uses.get(start, ()))
        while todo:
            folder = todo.pop()
            if folder not in seen:
                seen.add(folder)
                todo.extend(uses.get(folder, ()))
        return seen

    return {folder: {u for u in direct if not any(u in reach(v) for v in direct - {u})}
            for folder, direct in uses.items()}


def upward_uses(edges, picture):
    """Every use of a folder that is not below the user, where it is made."""
    problems = []
    for (folder, used), places in sorted(edges.items()):
        if used not in picture.below[folder]:
            way = "above" if folder in picture.below[used] else "not below"
            problems.extend(f"{where}: {folder}/ uses {used}/, which is {way} it" for where in places)
    return problems


def picture_differences(edges, direct, found_targets, picture):
    """Where the picture's uses and targets are not the code's."""
    problems = []
    for folder in picture.order:
        used_by_code = {used for (user, used) in edges if user == folder}
        code_direct = direct.get(folder, set())
        for used in picture.uses[folder]:
            if used not in used_by_code:
                problems.append(f"{PICTURE_FILE}: {folder}/ -> {used}/, but nothing in "
                                f"{folder}/ includes, links or compiles {used}/")
            elif used not in code_direct:
                problems.append(f"{PICTURE_FILE}: {folder}/ -> {used}/ is implied by its other uses")
        for used in sorted(code_direct - set(picture.uses[folder])):
            problems.append(f"{edges[(folder, used)][0]}: {PICTURE_FILE} should say "
                            f"{folder}/ -> {used}/")
        targets = found_targets.get(folder, set())
        if targets != picture.targets[folder]:
            problems.append(f"{PICTURE_FILE}: {folder}/ lists the targets "
                            f"{' '.join(sorted(picture.targets[folder])) or '(none)'}, its "
                            f"CMakeLists.txt define {' '.join(sorted(targets)) or '(none)'}")
    return problems


def check(root):
    """Every broken layer of the tree, and the code's graph in the picture's
    folders: (problems, picture, direct uses, targets)."""
    problems = []
    picture = read_picture(root, problems)
    edges, found_targets = code_graph(root, picture, problems)
    problems += upward_uses(edges, picture)
    # The picture is compared with the uses that keep the layers, so that a
    # broken one is named once, not again as a use the picture lacks.
    direct = direct_uses({edge for edge in edges if edge[1] in picture.below[edge[0]]})
    problems += picture_differences(edges, direct, found_targets, picture)
    return problems, picture, direct, found_targets


def graph_text(picture, direct, found_targets):
    """The picture as the code has it, in the picture's order."""
    rows = []
    for folder in picture.order:
        targets = " ".join(sorted(found_targets.get(folder, set())))
        uses = ", ".join(u + "/" for u in picture.order if u in direct.get(folder, ()))
        rows.append((folder + "/", targets, uses))
    width = max(len(f) for f, _, _ in rows) + 2
    lines = []
    for folder, targets, uses in rows:
        line = folder.ljust(width) + targets.ljust(TARGETS_WIDTH) + " "
        lines.append((line + ("-> " + uses if uses else "")).rstrip())
    return "\n".join(lines)


def main(argv):
    args = argv[1:]
    show_graph = args[:1] == ["--graph"]
    if show_graph:
        args = args[1:]
    if len(args) != 1:
        print(__doc__[__doc__.index("Usage:"):].rstrip(), file=sys.stderr)
        return 2
    problems, picture, direct, found_targets = check(pathlib.Path(args[0]))
    if show_graph:
        print(graph_text(picture, direct, found_targets))
    for problem in problems:
        print("layer broken:", problem, file=sys.stderr if show_graph else sys.stdout)
    return 1 if problems and not show_graph else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv))
