#!/usr/bin/env python3
"""The include graph between the folders of engine/ and game/.

    tools/include_cycles.py [--list] [ROOT ...]
        Counts the elementary cycles of each root's folder graph (engine and game by default)
        and, with --list, prints each cycle and the include that closes every edge of it.

    tools/include_cycles.py --check README ...
        Checks every include of the README's folder against the layer table in that README
        (the table headed "| Module | Includes |"): an include of a folder its row does not
        list, a folder the table leaves out, a table that goes round in a cycle, and, under
        engine/, any include of game/ each fail, with the file and line. Exit status 1 then.

A folder is a root's direct subfolder: game/levels/group01/nver_cos.cpp is in "levels". The
files directly in a root (engine/engine_components.*, game/game_components.*,
game/game_setup.*, game/main.cpp) list or start everything and belong to no folder: their
includes, and includes of them, are left out. Only quoted includes of the project
("engine/...", "game/...") are read.
"""

import argparse
import re
import sys
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game)/[^"]+)"')
# Roots that another root must never include: the engine knows nothing of the game.
FORBIDDEN = {"engine": {"game"}}


class Include:
    def __init__(self, file, line, target):
        self.file, self.line, self.target = file, line, target

    def where(self):
        return f"{self.file.relative_to(REPOSITORY)}:{self.line}"


def includes_under(root):
    """Every quoted project include of the sources under `root`."""
    found = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(text)
            if match:
                found.append(Include(file, number, match.group(1)))
    return found


def folder_of(path_parts, root_name):
    """The folder of a path given as parts from the repository, or None for a top file."""
    if len(path_parts) < 3 or path_parts[0] != root_name:
        return None
    return path_parts[1]


def folder_graph(root):
    """{folder: {included folder: first include making that edge}} for the root's folders."""
    graph = {}
    for folder in sorted(p.name for p in root.iterdir() if p.is_dir()):
        graph[folder] = {}
    for include in includes_under(root):
        source = folder_of(include.file.relative_to(REPOSITORY).parts, root.name)
        target = folder_of(Path(include.target).parts, root.name)
        if source and target and source != target:
            graph[source].setdefault(target, include)
    return graph


def elementary_cycles(graph):
    """Every elementary cycle once, each starting at its smallest folder."""
    cycles = []
    nodes = sorted(graph)

    def walk(start, path, on_path):
        for successor in sorted(graph[path[-1]]):
            if successor == start:
                cycles.append(path + [start])
            elif successor > start and successor not in on_path:
                on_path.add(successor)
                walk(start, path + [successor], on_path)
                on_path.discard(successor)

    for start in nodes:
        walk(start, [start], {start})
    return cycles


def layer_table(readme):
    """{module: set of modules it may include} from the README's "| Module | Includes |" table."""
    table = None
    for text in readme.read_text().splitlines():
        cells = [cell.strip() for cell in text.strip().strip("|").split("|")]
        if table is None:
            if len(cells) == 2 and cells[0] == "Module" and cells[1] == "Includes":
                table = {}
            continue
        if not text.strip().startswith("|"):
            break
        if set(cells[0]) <= set("-: "):
            continue  # the line under the header
        allowed = set(re.findall(r"`([^`]+)`", cells[1]))
        for module in re.findall(r"`([^`]+)`", cells[0]):
            table[module] = allowed
    return table


def check(readme):
    """The problems of the root of `readme` against its layer table, as printable lines."""
    root = readme.resolve().parent
    table = layer_table(readme)
    if table is None:
        return [f"{readme}: no layer table (a table headed | Module | Includes |)"]
    problems = []
    for module, allowed in sorted(table.items()):
        for name in sorted(allowed - set(table)):
            problems.append(f"{readme}: the row of `{module}` names `{name}`, which has no row")
    layers = {module: {a for a in allowed if a in table and a != module}
              for module, allowed in table.items()}
    for cycle in elementary_cycles(layers):
        problems.append(f"{readme}: the table goes round: {' -> '.join(cycle)}")
    for folder in sorted(p.name for p in root.iterdir() if p.is_dir()):
        if folder not in table:
            problems.append(f"{root.name}/{folder}: a folder that {readme} has no row for")
    for include in includes_under(root):
        parts = include.file.relative_to(REPOSITORY).parts
        target_parts = Path(include.target).parts
        if target_parts[0] in FORBIDDEN.get(root.name, set()):
            problems.append(f"{include.where()}: includes {include.target}: "
                            f"{root.name}/ includes nothing of {target_parts[0]}/")
            continue
        source = folder_of(parts, root.name)
        target = folder_of(target_parts, root.name)
        if source is None or target is None or source == target or source not in table:
            continue
        if target not in table[source]:
            problems.append(f"{include.where()}: `{source}` includes {include.target}, "
                            f"but its row in {readme} does not list `{target}`")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true", help="print every cycle")
    parser.add_argument("--check", nargs="+", metavar="README", type=Path,
                        help="check the includes against each README's layer table")
    parser.add_argument("roots", nargs="*", default=["engine", "game"], help="folders to count")
    arguments = parser.parse_args()

    if arguments.check:
        problems = [line for readme in arguments.check for line in check(readme)]
        for line in problems:
            print(line)
        checked = ", ".join(str(readme) for readme in arguments.check)
        print(f"{len(problems)} layer problems in {checked}")
        return 1 if problems else 0

    for name in arguments.roots:
        graph = folder_graph(REPOSITORY / name)
        cycles = elementary_cycles(graph)
        print(f"{name}/: {len(cycles)} elementary cycles among {len(graph)} folders")
        if arguments.list:
            for cycle in cycles:
                print("  " + " -> ".join(cycle))
                for source, target in zip(cycle, cycle[1:]):
                    print(f"      {source} -> {target}: {graph[source][target].where()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
