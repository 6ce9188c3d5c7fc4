"""Has `playtest bot` play a level."""

import json
import subprocess
import tempfile

import level_files

PLAYTEST = level_files.ROOT / "build" / "release" / "playtest"


def play_shipped(number, games, seed):
    return _run(["--levels", number, "--games", games, "--seed", seed], games)


def play_draft(level, games, seed, overtime=False):
    with tempfile.NamedTemporaryFile("w", suffix=".json") as file:
        json.dump(level, file)
        file.flush()
        options = ["--level", file.name, "--levels", 1, "--games", games, "--seed", seed]
        return _run(options + ["--overtime"] * overtime, games)


def _run(options, games):
    # A game with an error fails the program too, but is reported with the others.
    command = [str(word) for word in [PLAYTEST, "bot", "--details", *options]]
    output = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=False).stdout
    results = [json.loads(line) for line in output.splitlines()]
    if len(results) != games:
        raise RuntimeError(f"{' '.join(command)} stopped after {len(results)} games")
    return results
