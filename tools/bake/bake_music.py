#!/usr/bin/env python3
"""Bakes one ABC score into a music loop.

    bake_music.py SCORE.abc OUT.ogg SOUNDFONT.sf2

abc2midi turns the score into MIDI, fluidsynth plays it with the sound font into a 44.1 kHz stereo float WAV,
and sox cuts it into a loop and encodes it (OUT may end in .wav instead).

The loop rule:
- The loop length is the score's bars times the length of a bar at its tempo:
      seconds = bars * (M numerator / M denominator) / (Q beat note) * 60 / (Q beats a minute)
  e.g. 24 bars of M:4/4 at Q:1/4=112 last 24 * 4 * 60 / 112 = 51.43 s. It is rounded to whole samples.
- Bars are counted in every voice, `|: ... :|` sections twice, `Z4` as four bars; every voice must come to the
  same count. The score keeps one M: and one Q: (no changes inside the tune), has no first and second endings,
  and starts on the downbeat of a full bar (no pickup).
- The loop starts at the first sample louder than -60 dBFS after levelling the render to -1 dBFS peak, which
  cuts the silence that the synthesiser puts before the first note.
- What rings on past the loop length (releases and reverb of the last bar) is cut off and mixed back onto the
  start of the loop, so the seam carries on as if the tune had been played again.
- The result is levelled to a peak of -1 dBFS.
"""

import os
import re
from fractions import Fraction

import bake_common
from bake_common import BakeError

ONSET_DBFS = -60
FIELD = re.compile(r"([A-Za-z]):(.*)")
INLINE_FIELD = re.compile(r"\[([A-Za-z]):([^\]]*)\]")
BAR_LINE = re.compile(r"[:|\]]*\|[:|\]]*|::")
ENDING = re.compile(r"(?:\||\[)\s*[0-9]")


def meter(value, source, line):
    """The length of a bar in whole notes."""
    value = value.strip()
    if value in ("C", "C|"):
        return Fraction(1)
    match = re.fullmatch(r"([0-9+]+)\s*/\s*([0-9]+)", value)
    if not match:
        raise BakeError(source, line, f"the loop rule needs a meter like 4/4, not 'M:{value}'")
    beats = sum(int(term) for term in match.group(1).split("+"))
    return Fraction(beats, int(match.group(2)))


def tempo(value, unit, source, line):
    """Whole notes a minute, from Q: (with the unit note length for a bare number)."""
    value = re.sub(r'"[^"]*"', "", value).strip()
    match = re.fullmatch(r"((?:[0-9]+/[0-9]+\s*)+)=\s*([0-9]+)", value)
    if match:
        beat = sum(Fraction(term) for term in match.group(1).split())
        return beat * int(match.group(2))
    if re.fullmatch(r"[0-9]+", value):
        return unit * int(value)
    raise BakeError(source, line, f"the loop rule needs a tempo like 1/4=112, not 'Q:{value}'")


class BarCounter:
    """Counts the bars that one voice plays, repeats included."""

    def __init__(self):
        self.bars = 0
        self.repeat_from = 0
        self.pending = ""

    def feed(self, text):
        self.pending += " "
        at = 0
        for match in BAR_LINE.finditer(text):
            self.pending += text[at:match.start()]
            self.close_bar(match.group(0))
            at = match.end()
        self.pending += text[at:]

    def close_bar(self, bar_line):
        content = self.pending
        self.pending = ""
        whole_rests = re.findall(r"Z([0-9]*)", content)
        if whole_rests:
            self.bars += sum(int(count or 1) for count in whole_rests)
        elif re.search(r"[A-Ga-gxz]", content):
            self.bars += 1
        # Colons before the first stroke end a repeat, colons after the last one start the next.
        ends = bar_line == "::" or ":" in bar_line[: bar_line.find("|")]
        starts = bar_line == "::" or ":" in bar_line[bar_line.rfind("|") + 1 :]
        if ends:
            self.bars += self.bars - self.repeat_from
            self.repeat_from = self.bars
        if starts:
            self.repeat_from = self.bars

    def finish(self):
        if re.search(r"[A-Ga-gxzZ]", self.pending):
            self.close_bar("|")
        return self.bars


def loop_seconds(source):
    """The exact loop length of a score, by the rule above."""
    with open(source, encoding="utf-8") as file:
        lines = file.read().splitlines()
    unit = Fraction(1, 8)
    fields = {}
    voices = {}
    voice = None
    in_body = False
    for number, raw in enumerate(lines, start=1):
        text = raw.split("%", 1)[0].rstrip()
        if not text.strip():
            continue
        field = FIELD.fullmatch(text.strip())
        if field and not text.strip().startswith("|"):
            key, value = field.group(1), field.group(2).strip()
            if key in "MQ" and in_body and key in fields and value != fields[key][0]:
                raise BakeError(source, number, f"the loop rule does not follow a change of {key}: in the tune")
            if key in "MQL" and key not in fields:
                fields[key] = (value, number)
                if key == "L":
                    unit = Fraction(value)
            if key == "K":
                in_body = True
            if key == "V":
                voice = value.split()[0] if value else ""
            continue
        if not in_body:
            continue
        text = re.sub(r'"[^"]*"|![^!]*!|\+[^+\s]*\+', " ", text)
        for inline in INLINE_FIELD.finditer(text):
            if inline.group(1) == "V":
                raise BakeError(source, number, "put voice changes on lines of their own (V:...)")
            if inline.group(1) in "MQ":
                raise BakeError(source, number, f"the loop rule does not follow a change of {inline.group(1)}:")
        text = INLINE_FIELD.sub(" ", text)
        if ENDING.search(text):
            raise BakeError(source, number, "the loop rule does not follow first and second endings")
        voices.setdefault(voice, BarCounter()).feed(text)

    for key in "MQ":
        if key not in fields:
            raise BakeError(source, 0, f"the score needs an {key}: field for its loop length")
    bar = meter(fields["M"][0], source, fields["M"][1])
    speed = tempo(fields["Q"][0], unit, source, fields["Q"][1])
    counts = {name: counter.finish() for name, counter in voices.items()}
    if not counts or not any(counts.values()):
        raise BakeError(source, 0, "the score has no bars")
    if len(set(counts.values())) != 1:
        listed = ", ".join(f"V:{name} {count}" for name, count in counts.items())
        raise BakeError(source, 0, f"the voices play different numbers of bars ({listed})")
    bars = next(iter(counts.values()))
    return bars, float(bars * bar / speed * 60)


def bake(args):
    if len(args) != 3:
        raise BakeError("bake_music.py", 0, "usage: bake_music.py SCORE.abc OUT.ogg SOUNDFONT.sf2")
    source, target, soundfont = args
    bars, seconds = loop_seconds(source)
    loop = round(seconds * bake_common.SAMPLE_RATE)
    float_wav = ["-e", "floating-point", "-b", "32"]
    with bake_common.temp_dir(target) as scratch:
        midi, render, levelled, body, tail, looped = (
            os.path.join(scratch, name)
            for name in ("score.mid", "render.wav", "levelled.wav", "body.wav", "tail.wav", "looped.wav"))
        report = bake_common.run(["abc2midi", source, "-o", midi], source)
        # abc2midi reports mistakes, a bar of the wrong length among them, but still succeeds.
        problem = re.search(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)?\s*:?\s*(.*)$", report, re.MULTILINE)
        if problem:
            raise BakeError(source, int(problem.group(1) or 0), f"abc2midi: {problem.group(2)}")
        bake_common.run(["fluidsynth", "-n", "-i", "-q", "-T", "wav", "-O", "float", "-r",
                         str(bake_common.SAMPLE_RATE), "-F", render, soundfont, midi], source)
        bake_common.run(["sox", "-V1", render] + float_wav + [
            levelled, "gain", "-n", str(bake_common.PEAK_DBFS), "silence", "1", "1s", f"{ONSET_DBFS}d"], source)
        rendered = bake_common.samples(levelled, source)
        if rendered < loop:
            raise BakeError(source, 0, f"the render lasts {rendered / bake_common.SAMPLE_RATE:.2f} s, shorter than "
                            f"its {bars} bars ({seconds:.2f} s)")
        bake_common.run(["sox", "-V1", levelled, body, "trim", "0", f"{loop}s"], source)
        if rendered - loop > loop:
            raise BakeError(source, 0, "the sound rings on for longer than a whole loop")
        if rendered > loop:
            bake_common.run(["sox", "-V1", levelled, tail, "trim", f"{loop}s"], source)
            # Half each so that the sum cannot clip; encode() levels the loop again.
            bake_common.run(["sox", "-V1", "-m", "-v", "0.5", body, "-v", "0.5", tail] + float_wav + [looped], source)
        else:
            os.replace(body, looped)
        bake_common.encode(looped, target, source, always_normalise=True)
        if bake_common.samples(target, source) != loop:
            raise BakeError(source, 0, f"the encoded loop is {bake_common.samples(target, source)} samples, "
                            f"not {loop}")


if __name__ == "__main__":
    bake_common.main(bake)
