#!/usr/bin/env python3
"""Bakes one SVG drawing into a PNG sprite and a small JSON fragment of its manifest entry.

    bake_sprite.py SOURCE.svg OUT.png OUT.json NAME

The PNG has exactly the pixel size that the root <svg> declares with width and height (plain numbers or px;
the viewBox size when they are absent). The canvas is 192 px to a world unit, so the declared size is the size
in the game. Two optional attributes on the root element say how the engine places and stretches the sprite:

    data-pivot="X Y"        the anchor, as fractions of the size, X from the left, Y from the bottom
                            (the world's y points up); default "0.5 0.5", the centre
    data-border="L B R T"   nine-slice borders in pixels, left, bottom, right, top; default "0 0 0 0"

The fragment is {"name": NAME, "size": [w, h], "pivot": [x, y], "border": [l, b, r, t]}; sprite_manifest.py
joins the fragments into the manifest.
"""

import json
import os
import re
import struct
import xml.etree.ElementTree as ElementTree

import bake_common
from bake_common import BakeError

SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"
DEFAULT_PIVOT = [0.5, 0.5]
DEFAULT_BORDER = [0, 0, 0, 0]


def root_line(text):
    """The line of the root <svg> tag, for error messages."""
    at = text.find("<svg")
    return text.count("\n", 0, at) + 1 if at >= 0 else 1


def pixels(value, what, source, line):
    """A length in pixels: a whole number, optionally with px."""
    match = re.fullmatch(r"\s*([0-9]+(?:\.[0-9]*)?)\s*(px)?\s*", value or "")
    if not match:
        raise BakeError(source, line, f"{what} must be a plain pixel length, not '{value}'")
    number = float(match.group(1))
    if not number.is_integer() or number <= 0:
        raise BakeError(source, line, f"{what} must be a whole positive number of pixels, not '{value}'")
    return int(number)


def numbers(value, count, what, source, line):
    words = re.split(r"[\s,]+", value.strip())
    try:
        parsed = [float(word) for word in words]
    except ValueError:
        parsed = []
    if len(parsed) != count:
        raise BakeError(source, line, f"{what} needs {count} numbers, not '{value}'")
    return parsed


def describe(source):
    """Reads the size, pivot and border that an SVG declares."""
    with open(source, encoding="utf-8") as file:
        text = file.read()
    line = root_line(text)
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise BakeError(source, error.position[0], f"not well-formed XML: {error}")
    if root.tag != SVG_NAMESPACE + "svg":
        raise BakeError(source, line, "the root element is not an SVG <svg>")
    if root.find(f".//{SVG_NAMESPACE}feDropShadow") is not None:
        shadow_line = text.count("\n", 0, text.find("feDropShadow")) + 1
        raise BakeError(source, shadow_line,
                        "rsvg-convert drops every element that uses feDropShadow; blur an offset copy instead")

    width, height = root.get("width"), root.get("height")
    if width is None or height is None:
        view_box = root.get("viewBox")
        if view_box is None:
            raise BakeError(source, line, "the drawing declares neither width and height nor a viewBox")
        _, _, box_width, box_height = numbers(view_box, 4, "viewBox", source, line)
        width = width or str(box_width)
        height = height or str(box_height)
    size = [pixels(width, "width", source, line), pixels(height, "height", source, line)]

    pivot = DEFAULT_PIVOT
    if root.get("data-pivot") is not None:
        pivot = numbers(root.get("data-pivot"), 2, "data-pivot", source, line)

    border = DEFAULT_BORDER
    if root.get("data-border") is not None:
        values = numbers(root.get("data-border"), 4, "data-border", source, line)
        if any(not value.is_integer() or value < 0 for value in values):
            raise BakeError(source, line, "data-border takes whole pixels, none negative")
        border = [int(value) for value in values]
        left, bottom, right, top = border
        if left + right > size[0] or bottom + top > size[1]:
            raise BakeError(source, line, f"data-border {border} is larger than the sprite {size}")
    return size, pivot, border


def png_size(path):
    """Width and height from a PNG's header chunk."""
    with open(path, "rb") as file:
        head = file.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return list(struct.unpack(">II", head[16:24]))


def bake(args):
    if len(args) != 4:
        raise BakeError("bake_sprite.py", 0, "usage: bake_sprite.py SOURCE.svg OUT.png OUT.json NAME")
    source, png, fragment, name = args
    size, pivot, border = describe(source)
    with bake_common.temp_dir(png) as scratch:
        made = os.path.join(scratch, "sprite.png")
        bake_common.run(
            ["rsvg-convert", "--format=png", f"--width={size[0]}", f"--height={size[1]}", "--output", made, source],
            source)
        if png_size(made) != size:
            raise BakeError(source, 0, f"rsvg-convert drew {png_size(made)} instead of {size}")
        bake_common.replace_file(made, png)
    entry = {"name": name, "size": size, "pivot": pivot, "border": border}
    # Always written, even when unchanged: the build compares its time with the drawing's.
    with open(fragment, "w", encoding="utf-8") as out:
        out.write(json.dumps(entry) + "\n")


if __name__ == "__main__":
    bake_common.main(bake)
