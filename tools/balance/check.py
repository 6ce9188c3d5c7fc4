#!/usr/bin/env python3
"""Has the bot play every level, checks the difficulty curve and draws it in docs/."""

import argparse
import itertools
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from statistics import mean

import bot
import chart
import curve
import level_files

CHART = level_files.ROOT / "docs" / "level-curve.svg"

OPENING_LEVELS = 5
LEAST_OPENING_WIN_RATE = 0.95
LEAST_WIN_RATE = 0.20
THREE_STAR_RANGE = (0.10, 0.35)
MOST_TARGETS_WITHOUT_STAR = 0.05
MOST_SHUFFLES_PER_GAME = 1
LONGEST_RUN_OF_A_TARGET = 3


@dataclass
class Figures:
    number: int
    target: str
    win_rate: float
    three_stars: float  # as a share of the wins
    without_star: float  # the share of met targets that came before the first star
    shuffles: float  # per game
    errors: int
    watchdog: int  # times it fired
    targets_without_star: int  # games

    @property
    def faults(self):
        return self.errors + self.watchdog

    def __str__(self):
        return (
            f"{self.number:3} {self.target:9}"
            f" won {self.win_rate:6.1%} (aim {curve.win_rate(self.number):4.0%})"
            f"  three stars {self.three_stars:5.1%}  target without star {self.without_star:4.1%}"
            f"  shuffles {self.shuffles:.2f}  faults {self.faults}"
        )


def share(games, holds):
    return sum(map(holds, games)) / max(len(games), 1)


def measure(number, games, seed):
    level = level_files.load(number)
    results = bot.play_shipped(number, games, seed)
    wins = [game for game in results if game["won"]]
    met = [game for game in results if game["target_met"]]
    without_star = [game for game in met if game["play_score"] < level["firstStarScore"]]
    return Figures(
        number=number,
        target=level["target"],
        win_rate=len(wins) / games,
        three_stars=share(wins, lambda game: game["stars"] == 3),
        without_star=len(without_star) / max(len(met), 1),
        shuffles=mean(game["shuffles"] for game in results),
        errors=sum(game["errors"] for game in results),
        watchdog=sum(game["watchdog"] for game in results),
        targets_without_star=len(without_star),
    )


def level_complaints(level):
    if level.win_rate < (
        LEAST_OPENING_WIN_RATE if level.number <= OPENING_LEVELS else LEAST_WIN_RATE
    ):
        yield "is won too seldom"
    if not THREE_STAR_RANGE[0] <= level.three_stars <= THREE_STAR_RANGE[1]:
        yield f"gives three stars in {level.three_stars:.1%} of its wins"
    if level.without_star > MOST_TARGETS_WITHOUT_STAR:
        yield "too often has its target met without a star"
    if level.shuffles > MOST_SHUFFLES_PER_GAME:
        yield "runs out of moves to make too often"
    if level.faults:
        yield "met an error or the watchdog"


def area_means(levels):
    return [(name, mean(each.win_rate for each in area)) for name, area in curve.by_area(levels)]


def complaints(levels):
    for level in levels:
        yield from (f"Level {level.number} {text}" for text in level_complaints(level))
    for level, following in itertools.pairwise(levels):
        if curve.is_hard(level.number) and following.win_rate <= level.win_rate:
            yield f"Level {following.number} is no rest after the hard level before it"
    for target, group in itertools.groupby(levels, lambda level: level.target):
        run = list(group)
        if len(run) > LONGEST_RUN_OF_A_TARGET:
            yield f"The target {target} comes {len(run)} times running from level {run[0].number}"
    for (_, before), (name, rate) in itertools.pairwise(area_means(levels)):
        if rate >= before:
            yield f"{name} is no harder than the area before it"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--games", type=int, default=200, help="on each level")
    parser.add_argument("--seed", type=int, default=1, help="below 1000, where tuning's begin")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    numbers = level_files.numbers()
    curve.refuse_levels_beyond(numbers)
    levels = []
    with ThreadPoolExecutor(options.jobs) as pool:
        for level in pool.map(lambda number: measure(number, options.games, options.seed), numbers):
            print(level, flush=True)
            levels.append(level)
    for name, rate in area_means(levels):
        print(f"{name}: {rate:.1%}")
    print(
        f"{len(levels) * options.games} games:"
        f" {sum(each.targets_without_star for each in levels)} met the target without a star,"
        f" {sum(each.errors for each in levels)} errors,"
        f" {sum(each.watchdog for each in levels)} firings of the watchdog"
    )
    CHART.write_text(chart.draw(levels, options.games))

    found = list(complaints(levels))
    print("\n".join(found) or "The curve holds.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
