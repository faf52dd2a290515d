"""What the bake scripts share: running the outside tools, reporting a content error by file and line,
writing outputs whole, and measuring and levelling sound.

Every script ends with a message of the form `file:line: error: ...` and a non-zero status when its source is
wrong, so the build stops at the line to mend.
"""

import os
import re
import subprocess
import sys
import tempfile

# Every baked sound peaks at or below this level, so nothing clips after decoding and mixing headroom is
# the engine's to spend (dB relative to full scale).
PEAK_DBFS = -1.0
# The mixer's rate, so that loading a sound needs no resampling.
SAMPLE_RATE = 48000


class BakeError(Exception):
    """A source that cannot be baked, with the place that is wrong."""

    def __init__(self, path, line, message):
        super().__init__(message)
        self.path = path
        self.line = line


def main(entry):
    """Runs a script's entry point and turns a BakeError into one readable line and exit status 1."""
    try:
        entry(sys.argv[1:])
    except BakeError as error:
        place = f"{error.path}:{error.line}" if error.line else str(error.path)
        print(f"{place}: error: {error}", file=sys.stderr)
        sys.exit(1)


def run(command, source):
    """Runs a tool (never through a shell) and returns what it printed; a failure is the source's error."""
    try:
        done = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError:
        raise BakeError(source, 0, f"{command[0]} is not installed")
    if done.returncode != 0:
        detail = (done.stderr or done.stdout).strip()
        raise BakeError(source, 0, f"{os.path.basename(command[0])} failed: {detail}")
    return done.stdout + done.stderr


def temp_dir(beside):
    """A scratch folder next to an output, removed when the with-block ends."""
    os.makedirs(os.path.dirname(os.path.abspath(beside)), exist_ok=True)
    return tempfile.TemporaryDirectory(prefix=".bake-", dir=os.path.dirname(os.path.abspath(beside)))


def replace_file(made, target):
    """Moves a finished file into place in one step, so a failed bake never leaves half an output."""
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    os.replace(made, target)


def write_if_changed(path, text):
    """Writes a text file only if its content differs, so whatever depends on it is not rebuilt for nothing."""
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path + ".new", "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(path + ".new", path)
    return True


def peak_dbfs(path, source):
    """The highest sample level of a sound file over all channels, in dB relative to full scale."""
    report = run(["sox", "-V1", path, "-n", "stats"], source)
    match = re.search(r"^Pk lev dB\s+(\S+)", report, re.MULTILINE)
    if not match:
        raise BakeError(source, 0, "sox stats gave no peak level")
    return float(match.group(1))


def samples(path, source):
    """The length of a sound file in sample frames."""
    done = subprocess.run(["soxi", "-V1", "-s", path], capture_output=True, text=True)
    if done.returncode != 0:
        raise BakeError(source, 0, f"soxi failed: {done.stderr.strip()}")
    return int(done.stdout.strip())


def encode(wav, target, source, always_normalise):
    """Encodes a float WAV to the target's format (by its extension), bringing its peak to PEAK_DBFS.

    With always_normalise the sound is raised or lowered to that peak; otherwise it is only ever lowered, so a
    recipe that asks to be quiet stays quiet. The encoder can overshoot a little, so the result is measured
    again and levelled once more if it still reaches the limit.
    """
    gain = []
    peak = peak_dbfs(wav, source)
    if always_normalise or peak > PEAK_DBFS:
        gain = ["gain", "-n", str(PEAK_DBFS)]
    quality = ["-C", "5"] if target.endswith(".ogg") else ["-b", "16"]
    made = os.path.join(os.path.dirname(wav), "encoded" + os.path.splitext(target)[1])
    run(["sox", "-V1", wav] + quality + [made] + gain, source)
    overshoot = peak_dbfs(made, source) - PEAK_DBFS
    if overshoot > 0.05:
        run(["sox", "-V1", wav] + quality + [made, "gain", "-n", str(PEAK_DBFS - overshoot)], source)
    replace_file(made, target)
