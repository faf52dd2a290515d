#!/usr/bin/env python3
"""Flies campaign levels on normal with the mortal play-script pilot and prints who survives.

Each level is flown by main ship 1 at the upgrade that fits it (base + slope x level, at most 100; by default
the upgrade that a new player's gold has bought by then), once per seed, each run on a fresh data folder. A line per level gives every seed's result (won, or lost and when) and the health the ship
held at the end, as a share of its full health, and the fight's length; the last line sums the wins.
With --endless SECONDS it flies the first SECONDS of the endless run instead, once per seed, in the ship that a
new player has when the home screen first offers the endless tab (main ship 2 at upgrade 1, unless --upgrade says
otherwise): a line per seed gives the map kind of the segment that opened the run, whether the ship lived, and
its health; the last line sums the runs lived through.
Usage: tools/balance/survival.py [PLAYTEST] [--from 5] [--to 25] [--seeds 3] [--difficulty normal]
                                 [--base 7] [--slope 0.4] [--jobs 4]
       tools/balance/survival.py [PLAYTEST] --endless 60 [--seeds 30] [--upgrade 1] [--jobs 4]"""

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


def run_script(play, lines, seed):
    """Plays the lines as a script on a fresh data folder; returns the exit status and everything printed."""
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "fight.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run([play, script, "--data-dir", data, "--seed", str(seed)], capture_output=True,
                              text=True, cwd=data)
    return done.returncode, done.stdout + done.stderr


def fight(play, level, upgrade, seed, difficulty):
    """One fight on a fresh data folder; returns (won, share of health left, seconds flown when won)."""
    lines = ["pref traindone 1", "pref OnboardingComplete 1",
             f"pref StatusUpgradeMainShip0 {upgrade}", f"battle campaign {level} {difficulty}",
             "pilot on", f"until over {FIGHT_SECONDS}", "pilot health", "expect victory"]
    code, out = run_script(play, lines, seed)
    won = code == 0 and "expect:" not in out and "until:" not in out
    health = re.search(r"^pilot: health (-?\d+) of (\d+)", out, re.M)
    share = max(0, int(health.group(1))) / max(1, int(health.group(2))) if health else 0.0
    frames = re.search(r'"frames": (\d+)', out)
    return won, share, int(frames.group(1)) / 60 if frames else 0.0


# The ship of the first home visit: the onboarding leaves main ship 2 (index 1) chosen, and the first play owns
# main ships 1 and 2 and tiny ships 1 and 2 at upgrade 1.
NEW_PLAYER_SHIP = 1


def endless_fight(play, upgrade, seed, seconds):
    """The first seconds of an endless run on a fresh data folder; returns (lived, share of health left, map kind
    of the opening segment)."""
    lines = ["pref traindone 1", "pref OnboardingComplete 1", f"pref SelectedMainShip {NEW_PLAYER_SHIP}",
             "pref StatusUpgradeMainShip0 1", "pref StatusUpgradeTiniShip0 1", "pref StatusUpgradeTiniShip1 1",
             f"pref StatusUpgradeMainShip{NEW_PLAYER_SHIP} {upgrade}", "battle endless", "pilot on", "wait 0.5",
             "dump", f"until over {seconds}", "pilot health"]
    _, out = run_script(play, lines, seed)
    lived = "over has not come" in out  # the wait for the end ran out: the ship still flies
    health = re.search(r"^pilot: health (-?\d+) of (\d+)", out, re.M)
    share = max(0, int(health.group(1))) / max(1, int(health.group(2))) if health else 0.0
    zone = re.search(r"^Battle/Zones/Map(\d) ", out, re.M)
    return lived, share, int(zone.group(1)) if zone else -1


def endless_main(args, play):
    seeds = range(1, args.seeds + 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = {seed: pool.submit(endless_fight, play, args.upgrade, seed, args.endless) for seed in seeds}
        lived = 0
        print(f"the first {args.endless:g} s of the endless run, main ship {NEW_PLAYER_SHIP + 1} at upgrade "
              f"{args.upgrade}", flush=True)
        for seed in seeds:
            ok, share, zone = runs[seed].result()
            lived += ok
            print(f"seed {seed:3}  map {zone}  " + (f"lived {share:4.0%}" if ok else "lost"), flush=True)
    print(f"lived {lived} of {len(runs)}")
    return 0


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
    parser.add_argument("--endless", type=float, help="fly the first SECONDS of the endless run instead")
    parser.add_argument("--upgrade", type=int, default=1, help="the endless ship's upgrade")
    args = parser.parse_args(argv)
    play = os.path.abspath(args.playtest)
    if args.endless:
        return endless_main(args, play)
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
