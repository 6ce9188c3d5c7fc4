#!/usr/bin/env python3
"""Sets the limits and star scores in the level files from the bot's games."""

import argparse
import itertools
import math
import os
from concurrent.futures import ThreadPoolExecutor

import bot
import curve
import level_files

LIMITS = {"Moves": range(12, 46), "Time": range(45, 151, 5)}
TWO_STAR_SHARE = 0.62  # of the wins bring at least two stars
THREE_STAR_SHARE = 0.22
# Room for a player who scores less than the bot ever did.
FIRST_STAR_MARGIN = 0.8
SCORE_STEP = 10
SUGAR_ROUNDS = 3
# With these the target alone decides a game, and a score level is played to its limit.
OPEN_STARS = {"firstStarScore": 1, "secondStarScore": 10**8, "thirdStarScore": 10**9}
# Level N is tuned on the seeds from N thousand up; check.py stays below them.
SEEDS_PER_LEVEL = 1000


def quantile(values, share):
    ordered = sorted(values)
    return ordered[min(int(share * len(ordered)), len(ordered) - 1)]


def round_score(score):
    return max(int(score // SCORE_STEP), 1) * SCORE_STEP


def find_limit(level, aim, games, seeds):
    """Games played into overtime tell how often every limit would have been enough."""
    # Sugar is released over the course of the limit, so a new limit changes what is needed.
    for _ in range(SUGAR_ROUNDS if level["target"] == "SugarDrop" else 1):
        results = bot.play_draft(level | OPEN_STARS, games, next(seeds), overtime=True)
        needed = [game["limit_used"] if game["won"] else math.inf for game in results]
        misses = {
            limit: abs(sum(need <= limit for need in needed) / games - aim)
            for limit in LIMITS[level["limitation"]]
        }
        level = level | {"limit": min(misses, key=misses.get)}
    return level["limit"]


def find_stars(level, aim, wins_wanted, seeds):
    results = bot.play_draft(level | OPEN_STARS, math.ceil(wins_wanted / aim), next(seeds))
    wins = [game for game in results if game["won"]]
    if not wins:
        raise RuntimeError(f"the bot never wins {level['levelUID']}")

    # Only a score level is decided by its first star.
    play_scores = [game["play_score"] for game in wins]
    if level["target"] == "None" and aim < 1:
        first = round_score(quantile(play_scores, 1 - aim))
    else:
        first = round_score(min(play_scores) * FIRST_STAR_MARGIN)

    scores = [game["score"] for game in wins if game["play_score"] >= first]
    second = max(round_score(quantile(scores, 1 - TWO_STAR_SHARE)), first + SCORE_STEP)
    third = max(round_score(quantile(scores, 1 - THREE_STAR_SHARE)), second + SCORE_STEP)
    return {"firstStarScore": first, "secondStarScore": second, "thirdStarScore": third}


def tune(number, games):
    level = level_files.load(number)
    aim = curve.win_rate(number)
    seeds = itertools.count(number * SEEDS_PER_LEVEL)
    # A score level keeps the limit that its designer gave it.
    if level["target"] != "None":
        level["limit"] = find_limit(level, aim, games, seeds)
    stars = find_stars(level, aim, games, seeds)
    level_files.save(number, level | stars)
    return (
        f"{number:3} {level['levelUID']:26} {level['limitation']:5} {level['limit']:3}"
        f"  stars {list(stars.values())}"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="*", type=int, help="their numbers (default: all)")
    parser.add_argument("--games", type=int, default=150, help="the size of each sample")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    numbers = options.levels or level_files.numbers()
    curve.refuse_levels_beyond(numbers)
    with ThreadPoolExecutor(options.jobs) as pool:
        for line in pool.map(lambda number: tune(number, options.games), numbers):
            print(line, flush=True)


if __name__ == "__main__":
    main()
