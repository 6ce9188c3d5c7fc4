#!/usr/bin/env python3
"""Composes the boosters' info pictures, assets/art/tutorials/, from the board's and items' art."""

import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
WIDTH = 246
PIECES = {"r": "red", "g": "green", "b": "blue", "y": "yellow", "p": "purple", "o": "orange"}


class Picture:
    def __init__(self, height):
        self.height = height
        self.symbols = {}
        self.shapes = []

    def put(self, art, x, y, size, angle=0):
        """Draws a square piece of art centred on (x, y)."""
        name = art.replace("/", "-")
        if name not in self.symbols:
            head, body = (ART / f"{art}.svg").read_text().split(">", 1)
            body = re.sub(r'(\bid="|url\(#|href="#)', rf"\1{name}-", body.rsplit("</svg>", 1)[0])
            kept = " ".join(re.findall(r'(?:viewBox|stroke-[a-z]+)="[^"]*"', head))
            self.symbols[name] = f'<symbol id="{name}" {kept}>{body}</symbol>'
        self.shapes.append(
            f'<use href="#{name}" x="{x - size / 2:g}" y="{y - size / 2:g}" width="{size:g}" '
            f'height="{size:g}" transform="rotate({angle} {x:g} {y:g})"/>')

    def board(self, centre_x, cell, rows, legend=None):
        """Draws rows of sweets; `legend` gives other letters their layers of art."""
        places = [(centre_x + (column - (len(row) - 1) / 2) * cell,
                   self.height / 2 + (line - (len(rows) - 1) / 2) * cell, line + column, letter)
                  for line, row in enumerate(rows) for column, letter in enumerate(row)]
        for x, y, _, _ in places:
            self.put("board/rim", x, y, cell * 1.2)
        for x, y, parity, letter in places:
            self.put("board/cell_dark" if parity % 2 else "board/cell_light", x, y, cell + 1)
            for art in [f"pieces/{PIECES[letter]}"] if letter in PIECES else legend[letter]:
                self.put(art, x, y, cell)

    def line(self, path, colour, width, dashes="none"):
        self.shapes.append(
            f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-dasharray="{dashes}" stroke-linecap="round" stroke-linejoin="round"/>')

    def save(self, name):
        (ART / "tutorials").mkdir(exist_ok=True)
        (ART / "tutorials" / f"{name}Tutorial.svg").write_text("\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{self.height}" '
            f'viewBox="0 0 {WIDTH} {self.height}">',
            *self.symbols.values(), *self.shapes, "</svg>\n"]))


def strip(cell, before, after, legend=None):
    """A corner of the board before and after the booster."""
    picture = Picture(78)
    picture.board(52, cell, before, legend)
    picture.board(194, cell, after, legend)
    picture.line("M112 39h22m-9 -9l9 9l-9 9", "#E8488A", 6)
    return picture


def main():
    bombs = {"S": ["pieces/simple_bomb_red"], "C": ["pieces/cross_bomb_green"]}
    strip(32, ["ryb", "bpg"], ["Syb", "bpC"], bombs).save("Bombs")
    strip(32, ["ryb", "pgo"], ["gpr", "oby"]).save("Shaker")
    burst = {"*": ["effects/glow", "effects/flash", "effects/spark"]}
    strip(32, ["ggr", "ggy"], ["**r", "**y"], burst).save("SquareMatch")

    finger = strip(58, ["r"], ["S"], bombs)
    finger.put("items/finger", 72, 52, 52)
    finger.save("Finger")

    hand = strip(46, ["rb"], ["br"])
    hand.put("items/hand", 52, 57, 42)
    hand.save("Hand")

    spoon = Picture(122)
    spoon.board(123, 37, ["rgybpo", "yp#rgb", "brgoyr"], {"#": ["board/block_2"]})
    spoon.put("effects/flash", 104, 61, 62)
    spoon.put("items/spoon", 122, 79, 82)
    spoon.save("Spoon")

    ladybird = Picture(122)
    ladybird.board(123, 37, ["rgybpo", "ypbrgb", "brgoJr"], {"J": ["board/jelly_2", "pieces/yellow"]})
    ladybird.line("M74 42Q160 0 176 76", "#FFFFFF", 5, "0.1 10")
    ladybird.put("effects/select", 178.5, 98, 44)
    ladybird.put("pieces/ladybird_wings", 58, 50, 90, 60)
    ladybird.put("pieces/ladybird_red", 58, 50, 60, 60)
    ladybird.save("Ladybird")

    heart = Picture(130)
    heart.board(123, 38, ["rgybpo", "yp.rgb", "brgoyr"], {".": []})
    for end in ("28 27", "180 27", "218 103", "66 103"):
        heart.line(f"M104 65L{end}", "#FF9FD0", 7)
        heart.line(f"M104 65L{end}", "#FFFFFF", 3)
        heart.put("effects/spark", *map(int, end.split()), 34)
    heart.put("effects/glow", 104, 65, 100)
    heart.put("pieces/rainbow_heart", 104, 65, 62)
    heart.save("RainbowHeart")


if __name__ == "__main__":
    main()
