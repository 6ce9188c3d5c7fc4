#!/usr/bin/env python3
"""Draws assets/art/pieces: the six sweets, their power-ups and the colourless pieces.

Every piece is drawn around the origin of a 100 x 100 box, lit from the top left. A power-up wears
the silhouette of its sweet, so that it can be matched without telling colours apart.
"""

import math
from pathlib import Path
from typing import NamedTuple

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "art" / "pieces"


class Tones(NamedTuple):
    pale: str
    light: str
    body: str
    shade: str
    ink: str


TONES = {
    "red": Tones("#FFD0C8", "#FF7A74", "#F5263F", "#B90A30", "#6E0620"),
    "green": Tones("#E6FFD0", "#94F26E", "#32C644", "#0E8A3A", "#08502A"),
    "blue": Tones("#DDF8FF", "#6FDCFF", "#1E9FF5", "#0F5FD0", "#0B3582"),
    "yellow": Tones("#FFFDE0", "#FFF480", "#FFD91F", "#F0A400", "#8F5400"),
    "purple": Tones("#F8E0FF", "#E6A8FF", "#BC5CFA", "#832CD6", "#41107E"),
    "orange": Tones("#FFEBC4", "#FFB950", "#FF8614", "#E05500", "#832C04"),
}
CREAM = Tones("#FFFFFF", "#FFFFFF", "#FFF6E6", "#EBC596", "#8A4E2C")
GOLD = Tones("#FFFBE0", "#FFEE9A", "#FFC93A", "#D98514", "#7A4210")
COCOA = Tones("#D9A890", "#96604A", "#633427", "#3F1C18", "#2E1014")
GRANITE = Tones("#F0EEF4", "#CBC8D6", "#9D99AE", "#666079", "#39324C")
RAINBOW = [TONES[name] for name in ("red", "orange", "yellow", "green", "blue", "purple")]


def polar(radius, degrees):
    """A point on a circle, clockwise from the top."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def xy(point):
    return " ".join(f"{round(value, 1) + 0:g}" for value in point)


def circle(radius, x=0, y=0):
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{xy((x - radius, y))}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"


def rounded(points, *cuts):
    """A polygon whose corners curve from `cuts` away; the cuts repeat round the outline."""
    def towards(start, end, distance):
        share = distance / math.dist(start, end)
        return xy([a + (b - a) * share for a, b in zip(start, end)])

    path = ""
    for i, corner in enumerate(points):
        cut = cuts[i % len(cuts)]
        before, after = points[i - 1], points[(i + 1) % len(points)]
        path += f"{'L' if i else 'M'}{towards(corner, before, cut)}"
        path += f"Q{xy(corner)} {towards(corner, after, cut)}"
    return path + "Z"


def star(tips, outer, inner, *cuts):
    corners = [polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)]
    return rounded(corners, *cuts)


def vane(radius, start, width, twist):
    """One curved blade of a pinwheel."""
    def bend(angle):
        return xy(polar(radius * 0.66, angle - twist))

    end = start + width
    return (f"M0 0Q{bend(start)} {xy(polar(radius, start))}"
            f"A{radius} {radius} 0 0 1 {xy(polar(radius, end))}Q{bend(end)} 0 0Z")


def fill(path, colour, opacity=1):
    fade = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="{colour}"{fade}/>\n'


def line(path, colour, width, opacity=1):
    fade = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"{fade}/>\n'


def outlined(path, colour, ink, width=3):
    return (f'<path d="{path}" fill="{colour}" stroke="{ink}" stroke-width="{width}"'
            ' paint-order="stroke"/>\n')


def placed(transform, *parts):
    return f'<g transform="{transform}">\n{"".join(parts)}</g>\n'


def twinkle(x, y, size):
    return placed(f"translate({x} {y}) scale({size / 10:g})",
                  fill("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", "#FFF"))


class Picture:
    """One SVG file. Its methods return markup and collect the definitions that it needs."""

    def __init__(self):
        self.definitions = {}

    def define(self, tag, attributes, content=""):
        key = tag, attributes, content
        return self.definitions.setdefault(key, f"{tag[0]}{len(self.definitions)}")

    def filtered(self, primitives, markup):
        region = 'filterUnits="userSpaceOnUse" x="-70" y="-70" width="140" height="140"'
        name = self.define("filter", region + ' color-interpolation-filters="sRGB"', primitives)
        return f'<g filter="url(#{name})">\n{markup}</g>\n'

    def blurred(self, radius, markup):
        return self.filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', markup)

    def clipped(self, path, markup):
        name = self.define("clipPath", "", f'<path d="{path}"/>')
        return f'<g clip-path="url(#{name})">\n{markup}</g>\n'

    def lit(self, tones):
        stops = (f'<stop stop-color="{tones.light}"/><stop offset=".58" stop-color="{tones.body}"/>'
                 f'<stop offset="1" stop-color="{tones.shade}"/>')
        return f"""url(#{self.define("radialGradient", 'cx=".38" cy=".28" r=".92"', stops)})"""

    def plump(self, path, tones, pattern="", depth=1, outline=4.6):
        """A rounded solid: outline, lit body, a shaded lower side and light caught at both rims."""
        def rim(dx, dy, blur, colour, opacity, under, result):
            return (f'\n<feOffset in="SourceAlpha" dx="{dx * depth:g}" dy="{dy * depth:g}"/>'
                    f'<feGaussianBlur stdDeviation="{blur * depth:g}" result="moved"/>'
                    f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
                    '<feComposite in2="moved" operator="out"/>'
                    f'<feComposite in2="{under}" operator="atop" result="{result}"/>')

        relief = (rim(-2.5, -7, 2.4, tones.shade, 0.9, "SourceGraphic", "shaded")
                  + rim(-0.6, -1.8, 0.7, tones.light, 0.55, "shaded", "bounced")
                  + rim(1.2, 2.2, 1, tones.pale, 0.8, "bounced", "lit"))
        body = fill(path, self.lit(tones)) + (self.clipped(path, pattern) if pattern else "")
        edge = line(path, tones.ink, outline) if outline else ""
        return edge + self.filtered(relief, body)

    def gloss(self, path, opacity=0.95):
        stops = ('<stop stop-color="#FFF"/><stop offset=".35" stop-color="#FFF" stop-opacity=".85"/>'
                 '<stop offset="1" stop-color="#FFF" stop-opacity=".12"/>')
        name = self.define("linearGradient", 'x2=".6" y2="1"', stops)
        return fill(path, f"url(#{name})", opacity)

    def ball_gloss(self, radius):
        return placed(f"scale({radius / 40:g})",
                      self.gloss("M-33-9C-32-23-19-34-4-34C3-34 3-27-3-25C-14-23-21-17-25-8"
                                 "C-27-3-33-3-33-9Z"),
                      fill(circle(2.6, 10, -30), "#FFF", 0.85))

    def shadowed(self, markup, drop=2.4):
        return self.filtered(
            f'<feOffset in="SourceAlpha" dy="{drop}"/><feGaussianBlur stdDeviation="1" result="cast"/>'
            '<feFlood flood-color="#260A26" flood-opacity=".45"/><feComposite in2="cast" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', markup)

    def save(self, name, markup, size=70):
        markup = self.shadowed(markup)
        definitions = "".join(
            f'<{tag} id="{label}" {attributes}'.rstrip() + f">{content}</{tag}>\n"
            for (tag, attributes, content), label in self.definitions.items())
        half = size * 50 / 70
        (OUTPUT / f"{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}"'
            f' viewBox="{-half:g} {-half:g} {2 * half:g} {2 * half:g}"'
            ' stroke-linecap="round" stroke-linejoin="round">\n'
            f"<defs>\n{definitions}</defs>\n{markup}</svg>\n")


# The six sweets

BERRY = "M0-31C14-36 36-32 36-10C36 12 15 42 0 42C-15 42-36 12-36-10C-36-32-14-36 0-31Z"
CALYX = ("M-3-35C-12-42-21-39-26-33C-21-33-18-32-15-30C-19-27-20-23-20-19C-13-19-8-22-6-25"
         "C-5-20-3-17 0-15C3-17 5-20 6-25C8-22 13-19 20-19C20-23 19-27 15-30C18-32 21-33 26-33"
         "C21-39 12-42 3-35C3-38 4-40 5-42Q1-45-2-42Z")
TWIST = "M20-6L40-20Q46-21 46-14Q51-8 48-4Q52 0 48 4Q51 8 46 14Q46 21 40 20L20 6Z"
OTHER_TWIST = "M-20-6L-40-20Q-46-21-46-14Q-51-8-48-4Q-52 0-48 4Q-51 8-46 14Q-46 21-40 20L-20 6Z"
CUSHION = ("M-24-35Q0-38 24-35Q34-34 35-24Q38 0 35 24Q34 34 24 35Q0 38-24 35Q-34 34-35 24"
           "Q-38 0-35-24Q-34-34-24-35Z")
STAR = star(5, 53, 27, 15, 5)
RING = circle(40) + "M-11-2a11 10 0 1 1 22 0a11 10 0 1 1-22 0Z"
SLICE = "M-39-21Q0-25 39-21Q46-20 46-12C45 13 26 31 0 31C-26 31-45 13-46-12Q-46-20-39-21Z"


def strawberry(p, t):
    seeds = ""
    for x, y in ((-12, -4), (3, -5), (17, -8), (28, -12), (-20, 9), (-5, 10), (10, 8), (23, 4),
                 (-11, 22), (3, 23), (15, 19)):
        seed = "M0-3.4Q2.6-2.6 1.9.6Q1.2 3.4 0 3.6Q-1.2 3.4-1.9.6Q-2.6-2.6 0-3.4Z"
        seeds += placed(f"translate({x} {y}) rotate({x})",
                        line(seed, t.shade, 2.6, 0.6), fill(seed, "#FFE9B8"))
    return placed(
        "rotate(-10)",
        p.plump(BERRY, t, p.blurred(6, fill(circle(14, 5, 14), t.light, 0.6))), seeds,
        p.gloss("M-31-8C-32-17-29-23-24-24C-22-24-23-20-22-17C-19-14-21-9-23-3C-25 2-30 0-31-8Z"),
        p.plump(CALYX, TONES["green"], depth=0.4, outline=3.6))


def wrapped_mint(p, t):
    swirl = "".join(fill(vane(33, i * 72, 25, 42), t.pale, 0.92) for i in range(5))
    folds = line("M29-4L42-12M30 0H44M29 4L42 12", t.shade, 2, 0.75)
    twists = (p.plump(TWIST, t, folds, 0.5)
              + p.plump(OTHER_TWIST, t, placed("scale(-1 1)", folds), 0.5))
    return placed("rotate(-42)", twists) + p.plump(circle(29), t, swirl) + p.ball_gloss(29)


def cushion(p, t):
    well = rounded([(-23, -24), (23, -24), (23, 21), (-23, 21)], 12)
    syrup = (fill(well, t.shade) + p.blurred(3, fill(circle(26, 5, 8), t.body))
             + p.blurred(4, fill(circle(16, 9, 15), "#8FF0FF")))
    bubbles = "".join(line(circle(*bubble), t.pale, 1.2, 0.85)
                      for bubble in ((3.6, 10, 4), (2.2, -1, 11), (1.6, 13, -8)))
    return placed(
        "rotate(7)", p.plump(CUSHION, t), placed("translate(.5 1.2)", line(well, t.pale, 2, 0.8)),
        p.clipped(well, syrup), bubbles,
        p.gloss("M-18-10Q-18-19-9-19H5Q9-17 4-14Q-8-11-12 0Q-16 6-18 1Z", 0.8),
        line("M-30-8Q-30-18-29-23Q-28-29-22-30Q-14-31-4-31", "#FFF", 3.8, 0.92),
        fill(circle(1.9, 4, -31), "#FFF", 0.9))


def lemon_star(p, t):
    facets = "".join(fill(f"M0 0L{xy(polar(56, a))}L{xy(polar(30, a + 36))}Z", t.shade, 0.42)
                     for a in range(0, 360, 72))
    pattern = p.blurred(1, facets) + p.blurred(5, fill(circle(12, -2, -3), t.pale, 0.8))
    return placed(
        "translate(0 3) rotate(-8)", p.plump(STAR, t, pattern),
        p.gloss("M-3-37Q0-41 1-35L-2-19Q-4-12-12-11L-32-9Q-38-11-33-14L-17-17Q-12-18-10-23Z"),
        twinkle(17, -9, 6))


def iced_ring(p, t):
    icing = ("M-46-46H46V6C40 6 40 18 33 17C27 16 28 28 20 27C14 26 13 22 8 25C4 27 5 33-2 33"
             "C-9 33-8 24-14 23C-19 22-22 27-27 23C-31 20-28 14-34 13C-40 13-40 6-46 6Z")
    dough = (fill(circle(41), t.shade) + placed("translate(0 2.5)", fill(icing, t.ink, 0.55))
             + fill(icing, p.lit(t)))
    sprinkles = ""
    for angle, radius, turn, colour in ((25, 27, 20, "#FFF"), (58, 29, 100, "#FFC9EC"),
                                        (88, 23, 40, "#FFF"), (112, 30, 130, "#FFF0B0"),
                                        (148, 23, 160, "#FFC9EC"), (190, 21, 30, "#FFF"),
                                        (232, 24, 120, "#FFF0B0"), (262, 29, 50, "#FFF")):
        stick = placed(f"rotate({turn})", line("M-2.8 0H2.8", t.shade, 5.2, 0.6),
                       line("M-2.8 0H2.8", colour, 3.4))
        sprinkles += placed(f"translate({xy(polar(radius, angle))})", stick)
    return p.plump(RING, t, dough) + sprinkles + p.ball_gloss(39)


def orange_slice(p, t):
    pith = "M-38-26H38V-14C37 7 21 22 0 22C-21 22-37 7-38-14Z"
    segments = ""
    for angle in (-66, -22, 22, 66):
        segment = "M0 6Q-1.5 6-2.5 9L-10 26Q-11.5 31-7 32Q0 33.5 7 32Q11.5 31 10 26L2.5 9Q1.5 6 0 6Z"
        segments += placed(f"translate(0 -15) rotate({angle})",
                           outlined(segment, p.lit(t), t.body, 1.4),
                           line("M-2 19L-4 26M3 22L4 27", t.pale, 1.7, 0.7))
    return placed(
        "translate(-1 -1) rotate(-33) scale(1.03 1.1)",
        p.plump(SLICE, t, fill(pith, "#FFDE9E") + line("M-44-21Q0-25 44-21", t.light, 7) + segments,
                depth=0.8),
        line("M-37-17.5Q-22-19-8-19.3M0-19.4H3", "#FFF", 3.2, 0.9))


SWEETS = {"red": strawberry, "green": wrapped_mint, "blue": cushion, "yellow": lemon_star,
          "purple": iced_ring, "orange": orange_slice}
SILHOUETTES = {
    "red": ("rotate(-10)", "M0-19C14-25 36-24 36-6C36 14 14 46 0 46C-14 46-36 14-36-6C-36-24-14-25"
            " 0-19ZM-7-19L-27-35L-8-33L0-49L8-33L27-35L7-19Z"),
    "green": ("rotate(-42) scale(1.1)", circle(26) + "M18 0L48-21V21ZM-18 0L-48-21V21Z"),
    "blue": ("rotate(7) scale(.92)", CUSHION),
    "yellow": ("translate(0 3) scale(1.1)", STAR),
    "purple": ("scale(1)", circle(40) + "M-17 0a17 17 0 1 1 34 0a17 17 0 1 1-34 0Z"),
    "orange": ("rotate(-33)", SLICE),
}


def emblem(colour, scale, paint="#FFFDF4", x=0, y=0):
    pose, path = SILHOUETTES[colour]
    return placed(f"translate({x} {y}) scale({scale}) {pose}",
                  outlined(path, paint, TONES[colour].shade, 9))


# Power-ups

BOLT = "M5-24L-14 4H-3L-7 24L14-6H3Z"


def aura(p, path, tones):
    return p.blurred(1.5, line(path, tones.light, 9, 0.95))


def simple_bomb(p, colour):
    t = TONES[colour]
    cap = rounded([(-11, -43), (11, -43), (11, -28), (-11, -28)], 4)
    fuse = "M0-41Q1-50 9-48"
    return placed(
        "translate(-4 7)", aura(p, circle(33), t),
        placed("rotate(32)", line(fuse, CREAM.ink, 7), line(fuse, CREAM.body, 3.6),
               p.plump(cap, GOLD, depth=0.5, outline=4)),
        p.plump(circle(33), t), p.ball_gloss(34),
        fill(star(10, 25, 18, 1.5), t.ink, 0.55), emblem(colour, 0.34),
        placed("translate(37 -41)", p.blurred(2, fill(circle(10), "#FFD23F")),
               outlined(star(7, 13, 6, 1), "#FFE14D", "#F2661B", 2.4), fill(circle(4), "#FFF")))


def arrows(p, colour, directions, head_width, head_start, shaft):
    """A ball with arrows towards each of `directions`, in degrees clockwise from the top."""
    t = TONES[colour]
    arm = [(-shaft, -shaft), (-shaft, -head_start), (-head_width, -head_start), (0, -48),
           (head_width, -head_start), (shaft, -head_start)]
    corners, tips = [], ""
    for direction in directions:
        cos, sin = math.cos(math.radians(direction)), math.sin(math.radians(direction))
        corners += [(x * cos - y * sin, x * sin + y * cos) for x, y in arm]
        half, base = head_width * 0.5, -head_start - head_width * 0.2
        tip = rounded([(-half, base), (0, base - half * 0.95), (half, base)], 2.5)
        tips += placed(f"rotate({direction})", outlined(tip, "#FFFDF4", t.shade, 2))
    corner = head_width * 0.27
    shape = rounded(corners, 0.5, 1, corner, 8, corner, 1)
    ball = 21 if len(directions) == 2 else 16.5
    return (aura(p, shape, t) + p.plump(shape, t, depth=0.6, outline=4) + tips
            + line(circle(ball), t.shade, 3) + p.plump(circle(ball), t, depth=0.7, outline=0)
            + p.ball_gloss(ball + 1) + emblem(colour, ball / 80))


def cross_bomb(p, colour):
    return arrows(p, colour, (0, 90, 180, 270), 17.5, 26, 7)


def h_line_bomb(p, colour):
    return arrows(p, colour, (90, 270), 36, 17, 14)


def v_line_bomb(p, colour):
    return arrows(p, colour, (0, 180), 36, 17, 14)


def pinwheel(radius):
    return "".join(outlined(vane(radius, i * 60, 60, 45), t.body, "#FFF6E6", 2.4)
                   for i, t in enumerate(RAINBOW))


def glass(p, radius):
    """Turns whatever is drawn under it into a ball."""
    shade = p.blurred(3, line(circle(radius + 6, -2, -5), "#41107E", 12, 0.5))
    return p.clipped(circle(radius), shade) + p.ball_gloss(radius)


def gold_bezel(p):
    return aura(p, circle(40), GOLD) + p.plump(circle(40), GOLD, depth=0.5)


def lightning(transform):
    return placed(transform, outlined(BOLT, "#FFFDF0", GOLD.ink, 5))


def colour_bomb(p, colour):
    t = TONES[colour]
    rays = "".join(fill(vane(34, i * 45, 20, 0), t.pale, 0.35) for i in range(8))
    return (gold_bezel(p) + p.plump(circle(33), t, rays, outline=3) + p.ball_gloss(33)
            + lightning("translate(-3 -1) rotate(10) scale(1.2)")
            + placed("translate(26 25)", outlined(circle(15), t.body, t.ink, 4),
                     line(circle(14), GOLD.light, 2), emblem(colour, 0.23))
            + twinkle(-31, -31, 10))


def ultra_colour_bomb(p):
    crown = star(12, 48, 35, 3, 2)
    return (aura(p, star(12, 44, 36, 2), GOLD) + p.plump(crown, GOLD, depth=0.4, outline=3.6)
            + line(circle(32), GOLD.ink, 3) + p.clipped(circle(32), pinwheel(34)) + glass(p, 32)
            + p.plump(star(4, 20, 8, 3, 3), CREAM, depth=0.3, outline=3)
            + twinkle(-33, -32, 11) + twinkle(35, 29, 8))


def rainbow_heart(p):
    heart = ("M0-22C8-42 42-40 42-11C42 12 16 30 4 39Q0 42-4 39C-16 30-42 12-42-11"
             "C-42-40-8-42 0-22Z")
    bands = "".join(fill(circle(96 - i * 11, 0, 52), t.body) for i, t in enumerate(RAINBOW))
    bands = fill(circle(60), RAINBOW[0].body) + placed("translate(0 7)", bands)
    tones = Tones("#FFFFFF", "#FFC9EC", "#F2588F", "#A0308F", "#6B1450")
    return (aura(p, heart, CREAM) + p.plump(heart, tones, p.blurred(1, bands), depth=0.8)
            + p.gloss("M-36-11C-37-25-24-33-14-27C-9-23-13-20-18-19C-24-18-27-14-29-9"
                      "C-31-4-36-5-36-11Z")
            + line("M13-24Q19-30 27-28", "#FFF", 3.4, 0.8) + twinkle(33, 21, 10))


def ladybird(p, colour):
    t = TONES[colour]
    shell = "M0-23C21-23 35-10 35 8C35 28 19 41 0 41C-19 41-35 28-35 8C-35-10-21-23 0-23Z"
    head = "M0-39C13-39 22-31 22-20C22-8-22-8-22-20C-22-31-13-39 0-39Z"
    legs = "M29-8L39-14M33 9L42 9M28 26L37 33M8-37Q11-44 18-43"
    side = line(legs, COCOA.ink, 4.4) + outlined(circle(3.2, 20, -43), t.light, COCOA.ink, 2.6)
    eyes = "".join(fill(circle(6, x, -30), "#FFF") + fill(circle(3.2, x * 0.9, -31), COCOA.ink)
                   + fill(circle(1.1, x * 0.9 - 1, -32.2), "#FFF") for x in (-8.5, 8.5))
    spots = "".join(fill(circle(4.4, x, 28) + circle(3.8, x, -12), t.ink, 0.85) for x in (-11, 11))
    return (aura(p, shell + head, t) + side + placed("scale(-1 1)", side)
            + p.plump(head, COCOA, depth=0.5, outline=4) + p.plump(shell, t, spots) + eyes
            + line("M0-23V41", t.ink, 2.6)
            + p.gloss("M-30 0C-29-10-21-17-12-19C-8-19-8-15-12-14C-19-11-22-7-25-1C-27 3-30 3-30 0Z")
            + emblem(colour, 0.25, x=-17, y=9) + emblem(colour, 0.25, x=17, y=9))


def ladybird_wings(p):
    pair = ""
    for pose in ("rotate(32) scale(.86)", "rotate(-6)"):
        wing = "M4 0C22-18 58-20 66-5C71 10 34 19 4 0Z"
        pair += placed(f"translate(0 -5) {pose}", fill(wing, "#E6F8FF", 0.8),
                       line(wing, "#7FB8E0", 2), line("M8 0Q36-6 60-4M28-3Q40 4 50 5", "#9CCDEB", 1.3),
                       line("M38-11Q50-13 57-10", "#FFF", 3))
    return pair + placed("scale(-1 1)", pair)


# Pieces that are not matched

def stone(p):
    t = GRANITE
    rock = rounded([(-22, -35), (13, -39), (37, -17), (42, 17), (22, 38), (-24, 38), (-43, 10)], 9)
    facets = (fill("M-22-38L13-42L34-19L14-6L-18-8L-33-17Z", t.pale, 0.55)
              + fill("M14-6L38-20L46 18L22 42L17 19Z", t.shade, 0.55)
              + fill("M17 19L22 42H-26L-44 12L-21 20Z", t.shade, 0.4))
    pits = "".join(fill(circle(r, x, y + 1), t.pale, 0.7) + fill(circle(r, x, y), t.shade)
                   for r, x, y in ((3.4, -13, 6), (2, -4, 12), (2.2, 28, 6), (1.6, -27, 1)))
    return (p.plump(rock, t, p.blurred(0.7, facets)) + pits
            + line("M15-36L8-25L14-17L8-7M14-17L22-15", t.ink, 2, 0.75)
            + line("M-27-18L-19-29L-6-31", "#FFF", 3.2, 0.75))


def sugar(p):
    """A crowned sugar lump."""
    t = Tones("#FFFFFF", "#FFFFFF", "#FFF4FA", "#C9BCEE", "#7660B0")
    cube = rounded([(0, -31), (37, -17), (36, 25), (0, 44), (-36, 25), (-37, -17)], 8)
    faces = p.blurred(0.8, fill("M0 0L40-18V26L0 48Z", "#D5CDF6")
                      + fill("M0 0L-40-18V26L0 48Z", "#F7EEFC") + fill("M0 0L40-18L0-36L-40-18Z", "#FFF")
                      + line("M-34-15L0 0L34-15M0 0V40", "#FFF", 3.4))
    for i in range(1, 48):
        x, y = polar(6 * math.sqrt(i), i * 137.5)  # The golden angle scatters the grains evenly.
        size = 1.3 + i % 3 * 0.6
        grain = "M" + "L".join(xy((x + dx, y + 8 + dy))
                               for dx, dy in (polar(size, i * 20 + a) for a in range(0, 360, 90)))
        faces += fill(grain + "Z", "#FFF" if x > 0 and y > -8 - x / 2 else "#DCCDF2")
    crown = "M-16-17L-22-37L-9-29L0-41L9-29L22-37L16-17Q0-10-16-17Z"
    pearls = "".join(outlined(circle(3, x, y), GOLD.light, GOLD.ink)
                     for x, y in ((-22, -38), (0, -42), (22, -38)))
    return (aura(p, cube, GOLD) + p.plump(cube, t, faces, depth=0.4, outline=4)
            + p.plump(crown, GOLD, depth=0.4, outline=3.4) + pearls
            + outlined(circle(3.6, 0, -22), "#F2588F", GOLD.ink, 2)
            + twinkle(37, -24, 11) + twinkle(-36, 30, 10) + twinkle(17, 15, 8))


POWER_UPS = {"simple_bomb": simple_bomb, "cross_bomb": cross_bomb, "h_line_bomb": h_line_bomb,
             "v_line_bomb": v_line_bomb, "color_bomb": colour_bomb, "ladybird": ladybird}
COLOURLESS = {"ultra_color_bomb": ultra_colour_bomb, "rainbow_heart": rainbow_heart,
              "stone": stone, "sugar": sugar}


def draw(name, painter, *arguments, size=70):
    picture = Picture()
    picture.save(name, painter(picture, *arguments), size)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for colour, sweet in SWEETS.items():
        draw(colour, sweet, TONES[colour])
        for name, painter in POWER_UPS.items():
            draw(f"{name}_{colour}", painter, colour)
    for name, painter in COLOURLESS.items():
        draw(name, painter)
    draw("ladybird_wings", ladybird_wings, size=105)


if __name__ == "__main__":
    main()
