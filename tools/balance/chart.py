"""Draws the measured difficulty curve as an SVG picture."""

from statistics import mean

import curve

LEFT, TOP, PLOT_HEIGHT, LEVEL_WIDTH, MARGIN = 56, 84, 300, 9, 20
INK, GRID = "#3b2350", "#e4dcea"
AREA_COLORS = ("#6fbf5a", "#e8b931", "#a9744f", "#5fb4dd", "#b583e0")


def x_of(number):
    """The left edge of that level's column."""
    return LEFT + (number - 1) * LEVEL_WIDTH


def y_of(share):
    return round(TOP + (1 - share) * PLOT_HEIGHT, 1)


def text(x, y, words, anchor="middle", size=12):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-size="{size}">{words}</text>'


def rule(left, right, share, color):
    return f'<path d="M{left} {y_of(share)}H{right}" stroke="{color}"/>'


def draw_level(level, color):
    middle = x_of(level.number) + LEVEL_WIDTH / 2
    yield (
        f'<path d="M{middle} {y_of(0)}V{y_of(level.win_rate)}" stroke="{color}"'
        f' stroke-width="{LEVEL_WIDTH - 2}"/>'
    )
    yield f'<circle cx="{middle}" cy="{y_of(level.three_stars)}" r="2"/>'
    if level.number == 1 or level.number % 10 == 0:
        yield text(middle, y_of(0) + 16, level.number)


def draw_area(name, levels, color):
    for level in levels:
        yield from draw_level(level, color)
    left, right = x_of(levels[0].number), x_of(levels[-1].number + 1)
    rate = mean(level.win_rate for level in levels)
    yield rule(left, right, rate, INK)
    yield text((left + right) / 2, TOP - 10, f"{name}: {rate:.0%}")


def draw(levels, games):
    right = x_of(len(levels) + 1)
    width, height = right + MARGIN, y_of(0) + 2 * MARGIN
    key = "Bars: games won. Lines: each area's mean. Dots: wins with three stars."
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"'
        f' font-family="sans-serif" fill="{INK}">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        text(LEFT, 26, f"How the bot fares, over {games} games a level", "start", 17),
        text(LEFT, 46, key, "start"),
    ]
    for percent in range(0, 101, 20):
        parts.append(rule(LEFT, right, percent / 100, GRID))
        parts.append(text(LEFT - 8, y_of(percent / 100) + 4, f"{percent}%", "end"))
    for (name, area), color in zip(curve.by_area(levels), AREA_COLORS):
        parts.extend(draw_area(name, area, color))
    return "\n".join([*parts, "</svg>\n"])
