#!/usr/bin/env python3
"""Bakes the sound effects of sound/effects.txt, one sound file each.

Each line of effects.txt is one effect, `name: recipe`, where the recipe is what follows `sox -n` to make the
sound: a `synth` and any further sox effects, e.g.

    laser: synth 0.12 square 880-220 fade 0 0.12 0.08 gain -12

Blank lines and lines starting with # are ignored. Names are lower case letters, digits, _ and -, and unique.
Effects are mono at 44.1 kHz. A recipe keeps its own loudness (constant fire is meant to be soft), but nothing
is baked above -1 dBFS peak: a louder recipe is brought down to it, and one that clips inside its own chain is
an error.

    bake_effects.py split EFFECTS.txt DIR     checks every line and writes DIR/<name>.sox holding the recipe
                                              (only when it changed, so only changed effects rebake), removes
                                              the recipes of effects that are gone, and prints the names
    bake_effects.py bake DIR/<name>.sox OUT EFFECTS.txt
                                              bakes one recipe; OUT ends in .ogg or .wav
"""

import glob
import os
import re
import shlex

import bake_common
from bake_common import BakeError

LINE = re.compile(r"([^:\s]+)\s*:\s*(.*)")
NAME = re.compile(r"[a-z0-9_-]+")
RECIPE_SUFFIX = ".sox"


def parse(path):
    """The effects of a list, as (name, recipe, line number), in file order."""
    effects = []
    lines = {}
    with open(path, encoding="utf-8") as file:
        for number, text in enumerate(file, start=1):
            text = text.strip()
            if not text or text.startswith("#"):
                continue
            match = LINE.fullmatch(text)
            if not match:
                raise BakeError(path, number, "expected 'name: synth ...'")
            name, recipe = match.groups()
            if not NAME.fullmatch(name):
                raise BakeError(path, number, f"effect name '{name}' may hold only a-z, 0-9, _ and -")
            if name in lines:
                raise BakeError(path, number, f"effect '{name}' is already defined on line {lines[name]}")
            try:
                words = shlex.split(recipe)
            except ValueError as error:
                raise BakeError(path, number, f"unreadable recipe: {error}")
            if not words or words[0] != "synth":
                raise BakeError(path, number, "a recipe starts with 'synth'")
            lines[name] = number
            effects.append((name, recipe, number))
    return effects


def split(args):
    if len(args) != 2:
        raise BakeError("bake_effects.py", 0, "usage: bake_effects.py split EFFECTS.txt DIR")
    source, folder = args
    effects = parse(source) if os.path.exists(source) else []
    os.makedirs(folder, exist_ok=True)
    wanted = set()
    for name, recipe, _ in effects:
        path = os.path.join(folder, name + RECIPE_SUFFIX)
        wanted.add(os.path.abspath(path))
        bake_common.write_if_changed(path, recipe + "\n")
    for stale in glob.glob(os.path.join(folder, "*" + RECIPE_SUFFIX)):
        if os.path.abspath(stale) not in wanted:
            os.remove(stale)
    for name, _, _ in effects:
        print(name)


def bake(args):
    if len(args) != 3:
        raise BakeError("bake_effects.py", 0, "usage: bake_effects.py bake RECIPE OUT EFFECTS.txt")
    recipe_file, target, listing = args
    name = os.path.basename(recipe_file)[: -len(RECIPE_SUFFIX)]
    with open(recipe_file, encoding="utf-8") as file:
        recipe = file.read().strip()
    # Errors name the line of the list, which the recipe file no longer knows.
    line = next((number for effect, _, number in parse(listing) if effect == name), 0)
    with bake_common.temp_dir(target) as scratch:
        wav = os.path.join(scratch, "effect.wav")
        command = ["sox", "-V2", "-r", str(bake_common.SAMPLE_RATE), "-c", "1", "-n",
                   "-e", "floating-point", "-b", "32", wav] + shlex.split(recipe)
        try:
            warnings = bake_common.run(command, listing)
        except BakeError as error:
            raise BakeError(listing, line, f"effect '{name}': {error}")
        clipped = re.search(r"clipped \d+ samples", warnings)
        if clipped:
            raise BakeError(listing, line, f"effect '{name}' {clipped.group(0)} inside its recipe; lower its gain")
        bake_common.encode(wav, target, listing, always_normalise=False)


def entry(args):
    commands = {"split": split, "bake": bake}
    if not args or args[0] not in commands:
        raise BakeError("bake_effects.py", 0, "usage: bake_effects.py split|bake ...")
    commands[args[0]](args[1:])


if __name__ == "__main__":
    bake_common.main(entry)
