"""How often the bot is meant to win each level."""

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
