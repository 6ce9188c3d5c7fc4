"""How often the bot is meant to win each level."""

import sys

LEVELS_PER_AREA = 20
AREAS = (
    "Lollipop Meadow",
    "Lemonade Lagoon",
    "Cocoa Woods",
    "Sherbet Peaks",
    "Sugar Cloud Castle",
)

# Levels come in runs of five: a rest, which is the place to meet something new, three
# ordinary levels and a hard one. Most of the first area teaches, so it stays gentle.
RUN_LENGTH = 5
FIRST_HARD_LEVEL = 15
WIN_PERCENT = (
    [100, 100, 100, 100, 100, 98, 94, 90, 95, 92, 96, 80, 92, 82, 62, 95, 78, 88, 80, 56]
    + [92, 76, 70, 80, 50] * 4
    + [84, 66, 60, 70, 42] * 4
    + [76, 56, 50, 60, 36] * 4
    + [66, 46, 42, 50, 32] * 4
)

# The tools judge only the levels that have both an aim and an area.
LAST_LEVEL = min(len(WIN_PERCENT), len(AREAS) * LEVELS_PER_AREA)


def refuse_levels_beyond(numbers):
    """Stops a tool, before it plays a game, when a level lies beyond the curve."""
    beyond = [str(number) for number in numbers if not 1 <= number <= LAST_LEVEL]
    if beyond:
        sys.exit(
            f"tools/balance/curve.py covers levels 1 to {LAST_LEVEL} (an aim each in"
            f" WIN_PERCENT, {LEVELS_PER_AREA} to an area of AREAS), not {', '.join(beyond)}"
        )


def win_rate(number):
    return WIN_PERCENT[number - 1] / 100


def is_hard(number):
    return number >= FIRST_HARD_LEVEL and number % RUN_LENGTH == 0


def by_area(levels):
    """Pairs each area's name with its part of a list that has an item for every level."""
    return [
        (name, levels[i * LEVELS_PER_AREA : (i + 1) * LEVELS_PER_AREA])
        for i, name in enumerate(AREAS)
    ]
