#!/usr/bin/env python3
"""Checks a baked asset tree against its sources.

    check_baked.py ASSETS_SOURCE BAKED_ASSETS SOUND_EXTENSION

Every drawing has a manifest entry and a PNG of the size that the drawing declares, and nothing else is in the
manifest; every effect and score has a sound that peaks below full scale, and each music loop lasts exactly
its bars at its tempo; the four fonts are there.
"""

import glob
import json
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

BAKE_SCRIPTS = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "bake")
sys.path.insert(0, BAKE_SCRIPTS)
import bake_common  # noqa: E402
import bake_music  # noqa: E402

FONTS = ["Play-Regular", "Play-Bold", "Inter-Regular", "Inter-Bold"]
SAMPLE_RATE = bake_common.SAMPLE_RATE


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return list(struct.unpack(">II", head[16:24]))


def declared_size(svg):
    root = ElementTree.parse(svg).getroot()
    if root.get("width") is None:
        return [round(float(number)) for number in root.get("viewBox").split()[2:]]
    return [round(float(re.sub("px$", "", root.get(key)))) for key in ("width", "height")]


def check_sprites(source, baked, problems):
    art = os.path.join(source, "art")
    drawings = sorted(glob.glob(os.path.join(art, "**", "*.svg"), recursive=True))
    if not drawings:
        problems.append("no drawings under art/")
    with open(os.path.join(baked, "sprites", "manifest.json"), encoding="utf-8") as file:
        manifest = json.load(file)
    names = {os.path.relpath(drawing, art)[: -len(".svg")].replace(os.sep, "/"): drawing for drawing in drawings}
    for extra in sorted(set(manifest) - set(names)):
        problems.append(f"manifest lists {extra}, which has no drawing")
    for name, drawing in names.items():
        entry = manifest.get(name)
        if entry is None:
            problems.append(f"manifest lacks {name}")
            continue
        size = png_size(os.path.join(baked, "sprites", name + ".png"))
        wanted = declared_size(drawing)
        if not (size == entry["size"] == wanted):
            problems.append(f"{name}: PNG {size}, manifest {entry['size']}, drawing declares {wanted}")
        if len(entry["pivot"]) != 2 or len(entry["border"]) != 4:
            problems.append(f"{name}: pivot or border is malformed: {entry}")


def sound_facts(path):
    report = subprocess.run(["sox", "-V1", path, "-n", "stats"], capture_output=True, text=True).stderr
    peak = float(re.search(r"^Pk lev dB\s+(\S+)", report, re.MULTILINE).group(1))
    length = int(subprocess.run(["soxi", "-s", path], capture_output=True, text=True).stdout)
    return peak, length


def check_sounds(source, baked, extension, problems):
    with open(os.path.join(source, "sound", "effects.txt"), encoding="utf-8") as file:
        effects = [m.group(1) for m in (re.match(r"\s*([^#\s:]+)\s*:", line) for line in file) if m]
    scores = sorted(glob.glob(os.path.join(source, "sound", "music", "*.abc")))
    if not effects or not scores:
        problems.append("the starter content needs effects and a score")
    for name in effects + [os.path.basename(score)[: -len(".abc")] for score in scores]:
        path = os.path.join(baked, "sound", f"{name}.{extension}")
        if not os.path.exists(path):
            problems.append(f"sound {name} was not baked")
            continue
        peak, _ = sound_facts(path)
        if peak >= 0:
            problems.append(f"sound {name} peaks at {peak} dBFS")
    for score in scores:
        name = os.path.basename(score)[: -len(".abc")]
        _, seconds = bake_music.loop_seconds(score)
        path = os.path.join(baked, "sound", f"{name}.{extension}")
        if os.path.exists(path) and sound_facts(path)[1] != round(seconds * SAMPLE_RATE):
            problems.append(f"music {name} lasts {sound_facts(path)[1]} samples, its loop {seconds:.3f} s")


def main():
    source, baked, extension = sys.argv[1:4]
    problems = []
    check_sprites(source, baked, problems)
    check_sounds(source, baked, extension, problems)
    for font in FONTS:
        if not glob.glob(os.path.join(baked, "fonts", font + ".*")):
            problems.append(f"font {font} is missing")
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
