#!/usr/bin/env python3
"""Plays the campaign as a new player would, with the play-script pilot, and writes the balance curve.

The player flies main ship 1 on normal. It starts with the game's starting grant, and after each fight the gold
it holds buys main-ship upgrades, one level at a time, as far as it goes (rank C's 40 levels; ranks above need
arena rounds, which a campaign alone does not give); a lost level is flown again, at most twice more (the pilot
takes no revive). Progress, gold and stars are kept in one data folder from the first level on, so each level
pays what it would pay that player.
Then the starting ship (upgrade 1) flies level 30 once more, to show that it loses there.

Writes docs/balance.md (a table) and docs/balance.png (the curve), and prints the table.
Several new players are flown side by side, each on a seed of its own; the table and the curve are the first's,
and a line sums up each player's campaign.
Usage: tools/balance/curve.py [PLAYTEST] [--levels N] [--seed S] [--players 3]"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHIP = os.path.join(ROOT, "assets", "data", "MainShip", "mainship0.xml")
RANK_C_TOP = 40         # the last upgrade level that gold alone buys
TRIES = 3               # a level and at most two replays
FIGHT_SECONDS = 400     # longer than any level
STARTING_UPGRADE = 1


def prices():
    """Gold price of each upgrade step, by the level it leaves."""
    root = ElementTree.parse(SHIP).getroot()
    return {int(u.get("id")): int(u.findtext("PriceGold")) for u in root.iter("Upgrade")}


def levels_with_scenes():
    found = set()
    for name in os.listdir(os.path.join(ROOT, "assets", "levels")):
        m = re.fullmatch(r"level(\d+)\.txt", name)
        if m:
            found.add(int(m.group(1)))
    if os.path.exists(os.path.join(ROOT, "assets", "scenes", "level1.xml")):
        found.add(1)
    return sorted(found)


def run(play, data, seed, lines):
    """Runs a play script of these lines on the data folder; returns its output."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        script = f.name
    try:
        done = subprocess.run([play, script, "--data-dir", data, "--seed", str(seed)], capture_output=True,
                              text=True, cwd=data)
    finally:
        os.unlink(script)
    return done.stdout + done.stderr


def gold_in(output):
    m = re.search(r"^gold = (-?\d+)", output, re.M)
    return int(m.group(1)) if m else 0


def starting_gold(play, data, seed):
    """The gold a new player holds on first reaching the home screen: the game's own starting grant."""
    return gold_in(run(play, data, seed, ["pref traindone 1", "pref OnboardingComplete 1", "boot",
                                          "until scene Home 20", "wait 1", "print gold"]))


def fight(play, data, seed, level, upgrade, gold=None):
    """One fight; returns (won, gold held after it)."""
    lines = ["pref traindone 1", f"pref StatusUpgradeMainShip0 {upgrade}"]
    if gold is not None:
        lines.append(f"pref gold {gold}")
    # A won level pays its run's gold and its stars while the victory dialog counts them up.
    lines += [f"battle campaign {level} normal", "pilot on", f"until over {FIGHT_SECONDS}", "expect victory",
              "until shown Battle/Hud/VictoryDialog 15", "wait 4", "print gold"]
    output = run(play, data, seed, lines)
    return "expect:" not in output and "until:" not in output, gold_in(output)


def chart(rows, path):
    """The upgrade level at each level's first try and whether it was won, as an SVG turned into a PNG."""
    w, h, left, bottom = 900, 420, 60, 50
    top = max(RANK_C_TOP, max(r["upgrade"] for r in rows))
    last = max(r["level"] for r in rows)
    x = lambda lv: left + (lv - 1) * (w - left - 20) / max(last - 1, 1)
    y = lambda up: h - bottom - up * (h - bottom - 30) / top
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" font-family="sans-serif">',
             f'<rect width="{w}" height="{h}" fill="#101426"/>',
             f'<text x="{w / 2}" y="20" fill="#e8f0ff" font-size="15" text-anchor="middle">'
             "Upgrade level of main ship 1 when each campaign level is first flown (normal)</text>"]
    for up in range(0, top + 1, 10):
        parts.append(f'<line x1="{left}" x2="{w - 20}" y1="{y(up)}" y2="{y(up)}" stroke="#2a3252"/>')
        parts.append(f'<text x="{left - 8}" y="{y(up) + 4}" fill="#9fb0d8" font-size="12" '
                     f'text-anchor="end">{up}</text>')
    for lv in range(5, last + 1, 5):
        parts.append(f'<text x="{x(lv)}" y="{h - bottom + 18}" fill="#9fb0d8" font-size="12" '
                     f'text-anchor="middle">{lv}</text>')
    parts.append(f'<text x="{w / 2}" y="{h - 12}" fill="#9fb0d8" font-size="12" text-anchor="middle">'
                 "campaign level (dots: won at the first try, rings: won on a replay, crosses: lost)</text>")
    points = " ".join(f"{x(r['level'])},{y(r['upgrade'])}" for r in rows)
    parts.append(f'<polyline points="{points}" fill="none" stroke="#4fb8ff" stroke-width="2"/>')
    for r in rows:
        cx, cy = x(r["level"]), y(r["upgrade"])
        if not r["won"]:
            parts.append(f'<path d="M{cx - 5} {cy - 5}L{cx + 5} {cy + 5}M{cx - 5} {cy + 5}L{cx + 5} {cy - 5}" '
                         'stroke="#ff5a6a" stroke-width="2"/>')
        elif r["tries"] > 1:
            parts.append(f'<circle cx="{cx}" cy="{cy}" r="5" fill="none" stroke="#ffd24d" stroke-width="2"/>')
        else:
            parts.append(f'<circle cx="{cx}" cy="{cy}" r="4" fill="#7dffb0"/>')
    parts.append("</svg>")
    svg = path[:-4] + ".svg"
    with open(svg, "w") as f:
        f.write("\n".join(parts))
    subprocess.run(["rsvg-convert", svg, "-o", path], check=True)
    os.unlink(svg)


def campaign(play, seed, last_level):
    """One new player's campaign on its own data folder; returns its rows and whether the starting ship won 30."""
    cost = prices()
    rows = []
    upgrade, gold = STARTING_UPGRADE, None
    with tempfile.TemporaryDirectory() as data:
        gold = starting_gold(play, data, seed)
        while upgrade < RANK_C_TOP and gold >= cost.get(upgrade, 1 << 62):
            gold -= cost[upgrade]
            upgrade += 1
        for level in [lv for lv in levels_with_scenes() if lv <= last_level]:
            start_upgrade, tries, won = upgrade, 0, False
            while tries < TRIES and not won:
                tries += 1
                won, gold = fight(play, data, seed + tries, level, upgrade, gold)
                while upgrade < RANK_C_TOP and gold >= cost.get(upgrade, 1 << 62):
                    gold -= cost[upgrade]
                    upgrade += 1
            rows.append({"level": level, "upgrade": start_upgrade, "tries": tries, "won": won, "gold": gold})
            print(f"seed {seed}, level {level:2}: upgrade {start_upgrade:2}, {'won' if won else 'lost'} after "
                  f"{tries} tr{'y' if tries == 1 else 'ies'}, gold then {gold}", flush=True)
            if not won:
                break
    with tempfile.TemporaryDirectory() as data:
        fresh_won, _ = fight(play, data, seed, 30, STARTING_UPGRADE) if 30 in levels_with_scenes() \
            else (None, 0)
    return rows, fresh_won


def summary(seed, rows, fresh_won):
    """One line on a player's whole campaign: how far it went, where it needed replays, and level 30's fresh ship."""
    last = rows[-1]
    reached = f"won all {len(rows)} levels" if last["won"] else f"lost level {last['level']}"
    replays = [f"{r['level']} ({r['tries'] - 1})" for r in rows if r["tries"] > 1 and r["won"]]
    line = f"- Seed {seed}: {reached}; replays at levels {', '.join(replays)}" if replays else \
        f"- Seed {seed}: {reached}; no replays"
    if fresh_won is not None:
        line += f"; the starting ship {'won' if fresh_won else 'lost'} level 30"
    return line + ".\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest", nargs="?", default=os.path.join(ROOT, "build", "starwake-playtest"))
    parser.add_argument("--levels", type=int, default=52)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--players", type=int, default=3, help="players flown side by side, from --seed on")
    args = parser.parse_args(argv)
    seeds = list(range(args.seed, args.seed + args.players))
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(seeds)) as pool:
        runs = {seed: pool.submit(campaign, args.playtest, seed, args.levels) for seed in seeds}
        results = {seed: runs[seed].result() for seed in seeds}
    rows, fresh_won = results[args.seed]
    docs = os.path.join(ROOT, "docs")
    chart(rows, os.path.join(docs, "balance.png"))
    with open(os.path.join(docs, "balance.md"), "w") as f:
        f.write("# Balance of the campaign\n\n")
        f.write("Made by `tools/balance/curve.py` from the game itself: the play-script pilot flies main ship 1 "
                "through the campaign on normal as a new player would, spending the starting grant and then its "
                "gold on upgrades after each fight and replaying a lost level at most twice; the run stops at the first level it cannot win.\n\n"
                "![The curve](balance.png)\n\n")
        f.write("| level | upgrade at the first try | tries | result | gold held after |\n|---|---|---|---|---|\n")
        for r in rows:
            f.write(f"| {r['level']} | {r['upgrade']} | {r['tries']} | {'won' if r['won'] else 'lost'} | "
                    f"{r['gold']} |\n")
        if fresh_won is not None:
            f.write(f"\nThe starting ship (upgrade {STARTING_UPGRADE}) on level 30: "
                    f"{'won' if fresh_won else 'lost'}.\n")
        f.write(f"\nEvery player flown, each a seed of its own (the table and the curve are seed {args.seed}'s; each "
                "try of a level flies a seed of its own):\n\n")
        for seed in seeds:
            f.write(summary(seed, *results[seed]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
