#!/usr/bin/env python3
"""Removes baked files whose source is gone, so a deleted drawing or sound is neither loaded nor installed.

    prune.py BAKED_ROOT OUTPUT_LIST

OUTPUT_LIST names every file the bake makes, one a line. Only the baked folders below BAKED_ROOT are searched;
the build system's own files there are left alone.
"""

import os

import bake_common
from bake_common import BakeError

BAKED_FOLDERS = ("sprites", "sound", "fonts", "scenes", "templates", "data", "levels", "text")


def prune(args):
    if len(args) != 2:
        raise BakeError("prune.py", 0, "usage: prune.py BAKED_ROOT OUTPUT_LIST")
    root, listing = args
    with open(listing, encoding="utf-8") as file:
        wanted = {os.path.abspath(line.strip()) for line in file if line.strip()}
    for folder in BAKED_FOLDERS:
        for directory, subfolders, files in os.walk(os.path.join(root, folder), topdown=False):
            for name in files:
                path = os.path.abspath(os.path.join(directory, name))
                if path not in wanted:
                    os.remove(path)
            if not os.listdir(directory):
                os.rmdir(directory)


if __name__ == "__main__":
    bake_common.main(prune)
