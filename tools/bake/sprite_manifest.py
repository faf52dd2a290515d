#!/usr/bin/env python3
"""Joins the per-sprite fragments of bake_sprite.py into the sprite manifest.

    sprite_manifest.py OUT/manifest.json FRAGMENT_LIST

FRAGMENT_LIST names one fragment file a line. The manifest maps each sprite's name (its path under art/ without
.svg) to {"size": [w, h], "pivot": [x, y], "border": [l, b, r, t]}, sorted by name. Names are looked up without
regard to case, so two sprites whose names differ only in case are an error.
"""

import json
import os

import bake_common
from bake_common import BakeError


def join(args):
    if len(args) != 2:
        raise BakeError("sprite_manifest.py", 0, "usage: sprite_manifest.py OUT.json FRAGMENT_LIST")
    target, listing = args
    with open(listing, encoding="utf-8") as file:
        fragments = [line.strip() for line in file if line.strip()]
    manifest = {}
    by_folded_name = {}
    for fragment in fragments:
        with open(fragment, encoding="utf-8") as file:
            entry = json.load(file)
        name = entry.pop("name")
        folded = name.casefold()
        if folded in by_folded_name:
            raise BakeError(fragment, 0, f"sprites '{by_folded_name[folded]}' and '{name}' differ only in case")
        by_folded_name[folded] = name
        manifest[name] = entry
    # One sprite a line, so that the file reads and compares easily.
    lines = [f" {json.dumps(name)}: {json.dumps(entry)}" for name, entry in sorted(manifest.items())]
    text = "{\n" + ",\n".join(lines) + "\n}\n"
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    bake_common.main(join)
