#!/usr/bin/env python3
"""Draws the faces of the sample friends and the player's stand-by avatars into assets/art/."""
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
INK = "#5A2A4A"


def oval(x, y, rx, ry, fill, extra=""):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"{extra}/>'


def flat(x, y, rx, ry, fill, opacity=1):
    return oval(x, y, rx, ry, fill, f' stroke="none" opacity="{opacity}"')


def path(d, fill="none"):
    return f'<path d="{d}" fill="{fill}"/>'


def pair(shape):
    return f'{shape}<g transform="matrix(-1 0 0 1 100 0)">{shape}</g>'


EYES = "".join(flat(x, 52, 3.2, 4.2, INK) + flat(x + 1, 50.4, 1.2, 1.3, "#fff") for x in (39, 61))
CHEEKS = pair(flat(32, 61, 5, 3.2, "#FF6F9C", 0.45))
LAUGH = path("M42 62h16q-1 9 -8 9t-8 -9z", "#B8325E") + flat(50, 68, 3.8, 1.9, "#FF9DBE")
SMILE = path("M42 63q8 8 16 0")
GLASSES = pair(oval(39, 52, 8.2, 8, "#fff", ' fill-opacity="0.2"')) + path("M47 51q3 -2 6 0")

FRINGE = "M23 52C18 14 82 14 77 52Q74 40 68 37Q50 44 32 37Q26 40 23 52z"
PARTING = "M23 54C17 13 83 13 77 54Q72 40 57 32Q44 44 27 43z"
QUIFF = "M24 48C18 26 32 19 42 19Q52 8 66 14Q62 17 63 21C76 24 80 34 76 48Q73 37 66 34Q46 41 31 36z"
LONG = "M20 48C18 10 82 10 80 48L84 84Q50 94 16 84z"
BOB = "M19 48C18 10 82 10 81 48Q85 74 70 75H30Q15 74 19 48z"


def curls(hair):
    spots = ((25, 40), (29, 29), (39, 23), (50, 21), (61, 23), (71, 29), (75, 40))
    return "".join(oval(x, y, 9.5, 9.5, hair) for x, y in spots) + flat(50, 28, 22, 7, hair)


def cap(colour):
    return path("M23 40C22 8 78 8 77 40z", colour) + path("M21 35h58v8H21z", "#FFF6E6")


def person(skin, shirt, front, behind="", mouth=LAUGH):
    return [behind, oval(50, 104, 33, 24, shirt), pair(oval(24, 55, 5, 6, skin)),
            oval(50, 52, 26, 27, skin), flat(42, 42, 12, 7, "#fff", 0.12), CHEEKS, EYES,
            path("M48.5 57q1.5 1.4 3 0"), mouth, front]


def animal(fur, ears):
    return [oval(50, 106, 30, 24, fur), pair(ears), oval(50, 56, 31, 27, fur),
            flat(50, 65, 12, 9, "#FFF6E6"), CHEEKS, EYES, flat(50, 60, 3.4, 2.4, INK),
            path("M43 65q4 5 7 -1q3 6 7 1")]


FACES = {
    "samples/you": ("#FFD23F", person("#F3BE8E", "#F2588F", cap("#49B4F0") + oval(50, 14, 6, 6, "#FFF6E6"))),
    "samples/amara": ("#FF9A3C", person("#A9693F", "#4CCB7C", path(FRINGE, "#3B2230"), pair(oval(23, 24, 14, 14, "#3B2230")))),
    "samples/bruno": ("#4CCB7C", person("#EDB183", "#49B4F0", path(QUIFF, "#7A4630"))),
    "samples/hana": ("#FF8FB8", person("#FBDCB8", "#A56BE8", path(FRINGE, "#33284A") + oval(70, 30, 5, 5, "#FFD23F"), path(BOB, "#33284A"), SMILE)),
    "samples/idris": ("#49B4F0", person("#96603C", "#FFD23F", curls("#33202B"))),
    "samples/marisol": ("#7FE0D0", person("#DDA070", "#F0435A", path(PARTING, "#6B3526"), path(LONG, "#6B3526"))),
    "samples/otto": ("#B98CF2", person("#FAD0B0", "#FF9A3C", curls("#F1EEF4") + GLASSES, mouth=SMILE)),
    "samples/poppy": ("#8FD0FF", person("#FFE0C4", "#4CCB7C", path(PARTING, "#F07A35"), pair(oval(16, 62, 9, 15, "#F07A35")))),
    "samples/ravi": ("#FFE27A", person("#C48651", "#A56BE8", path(QUIFF, "#2F2338") + GLASSES)),
    "samples/wren": ("#A8E68A", person("#FAD5B5", "#49B4F0", path(FRINGE, "#F5C651"), oval(50, 16, 11, 10, "#F5C651"))),
    "avatars/bear": ("#7FE0D0", animal("#D9954B", oval(26, 32, 11, 11, "#D9954B") + flat(26, 32, 5, 5, "#FFD9B0"))),
    "avatars/bunny": ("#B98CF2", animal("#FFE3EC", oval(36, 22, 8, 19, "#FFE3EC") + flat(36, 20, 3.5, 11, "#FF9DBE"))),
    "avatars/kitten": ("#8FD0FF", animal("#FFB45E", path("M21 48L21 18L45 32z", "#FFB45E"))),
}

for name, (sky, shapes) in FACES.items():
    file = ART / f"{name}.svg"
    file.parent.mkdir(exist_ok=True)
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="230" height="230" viewBox="0 0 100 100" data-scale="1">',
        f'<rect width="100" height="100" fill="{sky}"/>' + flat(50, 50, 44, 44, "#fff", 0.35),
        f'<g stroke="{INK}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round">',
        *filter(None, shapes),
        "</g></svg>\n",
    ]
    file.write_text("\n".join(lines))
