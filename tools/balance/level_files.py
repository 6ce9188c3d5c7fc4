"""Reads the level files, and writes them back in one tidy layout."""

import json
import textwrap
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "data" / "levels"

# The members that share a line, in the order of the file.
LINES = (
    ("levelUID", "soundtrack"),
    ("target", "countOfEachTargetCount", "targetSugarDropsCount"),
    ("colorCount", "stonePortion", "allowSquareMatch", "chipLock"),
    ("limitation", "limit"),
    ("firstStarScore", "secondStarScore", "thirdStarScore"),
)
WALLS_PER_LINE = 8


def path(number):
    return FOLDER / f"{number:03}.json"


def numbers():
    return sorted(int(file.stem) for file in FOLDER.glob("*.json"))


def load(number):
    return json.loads(path(number).read_text())


def save(number, level):
    # A bot that is playing another level reads this file too, and must not find half of it.
    draft = path(number).with_suffix(".part")
    draft.write_text(layout(level))
    draft.replace(path(number))


def layout(level):
    rest = dict(level)
    lines = [
        ", ".join(_member(name, rest.pop(name)) for name in names if name in rest)
        for names in LINES
    ]
    legend, grid = rest.pop("legend"), rest.pop("grid")
    for name, value in rest.items():
        lines.append(_walls(name, value) if name.startswith("wall_") else _member(name, value))
    lines.append(_block('"legend": {', [_member(*entry) for entry in legend.items()], "}"))
    lines.append(_block('"grid": [', [json.dumps(row) for row in grid], "]"))
    return _block("{", filter(None, lines), "}") + "\n"


def _member(name, value):
    return f"{json.dumps(name)}: {json.dumps(value)}"


def _walls(name, cells):
    if len(cells) <= WALLS_PER_LINE:
        return _member(name, cells)
    rows = [cells[i : i + WALLS_PER_LINE] for i in range(0, len(cells), WALLS_PER_LINE)]
    return _block(f'"{name}": [', [json.dumps(row)[1:-1] for row in rows], "]")


def _block(opening, items, closing):
    return "\n".join([opening, textwrap.indent(",\n".join(items), "  "), closing])
