#!/usr/bin/env python3
"""Flies campaign levels on normal with the mortal play-script pilot and prints who survives.

Each level is flown by main ship 1 at the upgrade that fits it (base + slope x level, at most 100; by default
the upgrade that a new player's gold has bought by then), once per seed, each run on a fresh data folder. A line per level gives every seed's result (won, or lost and when) and the health the ship
held at the end, as a share of its full health, and the fight's length; the last line sums the wins.
Usage: tools/balance/survival.py [PLAYTEST] [--from 5] [--to 25] [--seeds 3] [--difficulty normal]
                                 [--base 7] [--slope 0.4] [--jobs 4]"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FIGHT_SECONDS = 400  # longer than any level
TOP_UPGRADE = 100


def fitting_upgrade(level, base, slope):
    return min(int(base + slope * level), TOP_UPGRADE)


def fight(play, level, upgrade, seed, difficulty):
    """One fight on a fresh data folder; returns (won, share of health left, seconds flown when won)."""
    lines = ["pref traindone 1", "pref OnboardingComplete 1",
             f"pref StatusUpgradeMainShip0 {upgrade}", f"battle campaign {level} {difficulty}",
             "pilot on", f"until over {FIGHT_SECONDS}", "pilot health", "expect victory"]
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "fight.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run([play, script, "--data-dir", data, "--seed", str(seed)], capture_output=True,
                              text=True, cwd=data)
    out = done.stdout + done.stderr
    won = done.returncode == 0 and "expect:" not in out and "until:" not in out
    health = re.search(r"^pilot: health (-?\d+) of (\d+)", out, re.M)
    share = max(0, int(health.group(1))) / max(1, int(health.group(2))) if health else 0.0
    frames = re.search(r'"frames": (\d+)', out)
    return won, share, int(frames.group(1)) / 60 if frames else 0.0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest", nargs="?", default=os.path.join(ROOT, "build", "starwake-playtest"))
    parser.add_argument("--from", dest="first", type=int, default=5)
    parser.add_argument("--to", dest="last", type=int, default=25)
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--difficulty", default="normal", choices=["normal", "hard", "crazy"])
    parser.add_argument("--base", type=float, default=7)
    parser.add_argument("--slope", type=float, default=0.4)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args(argv)
    play = os.path.abspath(args.playtest)
    levels = range(args.first, args.last + 1)
    seeds = range(1, args.seeds + 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = {(level, seed): pool.submit(fight, play, level, fitting_upgrade(level, args.base, args.slope), seed,
                                           args.difficulty) for level in levels for seed in seeds}
        wins = 0
        print("level upgrade  " + "  ".join(f"seed {s:<9}" for s in seeds), flush=True)
        for level in levels:
            cells = []
            for seed in seeds:
                won, share, seconds = runs[(level, seed)].result()
                wins += won
                cells.append(f"won {share:4.0%} {seconds:3.0f}s" if won else "lost")
            print(f"{level:5} {fitting_upgrade(level, args.base, args.slope):7}  " +
                  "  ".join(f"{c:<14}" for c in cells), flush=True)
    print(f"won {wins} of {len(runs)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
