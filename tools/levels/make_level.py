"""Turns a level description (assets/levels/levelN.txt) into the level's wave document and its battle scene.

A description is a background zone, then waves; each wave is a list of formations:

    background Void
    wave "Opening" box 4,12
      line SmallEnemy1 x6 at 0.5 every 0.45 side right drop 6:upgrade
      hold MediumEnemy1 x1 at 3 x -1.4 y 3 stay 14
      column Tank1 x2 at 6 every 1.5 x 1 ride 0.8
      hole BlackHole at 2 x 0 y 2.5
    boss Boss1

A formation line is its recipe's name (formations.py), the enemy's template name, then options: xN the count,
at T the first spawn (s from the wave's start), every D the spacing (s), side left|right, x and y a place for
the recipes that take one, stay S how long an enemy that stays wanders before leaving (s), and drop N:item
or N:item:difficulties, the Nth enemy carrying a pickup (in every difficulty unless they are given, as 0,1,2),
and ride S, which puts each enemy on a carrier that scrolls down with the ground at S units a second, its path
then in the carrier's frame. The enemy "BlackHole" is the black hole of the battle's data hub, not an entry of
the enemy list. A "boss NAME" line names the boss template (Bosses/NAME) that comes after the last wave.

A variant (levelN_normal.txt) describes other waves for level N on one difficulty, in level N's scene: its waves
are numbered after the level's own, whose scene lists both.

Usage: make_level.py DESCRIPTION RIG WAVES_OUT SCENE_OUT [VARIANT VARIANT_WAVES_OUT]"""

from dataclasses import dataclass, field
import os
import re
import shlex
import sys
from xml.etree import ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import formations  # noqa: E402

ZONES = ("Violet", "Void", "Ember", "Glacier", "Verdant")
DROPS = {"health": 1, "mainship": 2, "tinyship": 3, "upgrade": 4, "shield": 5, "bomb": 6, "power": 7}
PATH_NAMES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# The wave document's id for the black hole, which the wave runner takes from the data hub.
BLACK_HOLE = ("BlackHole", 500)


class LevelError(Exception):
    """A fault in a description, with the file and line it is on."""

    def __init__(self, file, line, message):
        super().__init__(f"{file}:{line}: {message}")


@dataclass
class Options:
    count: int = 1
    at: float = 0.0
    every: float = 0.5
    side: str = "left"
    x: float = 0.0
    y: float = 3.0
    stay: float = -1.0
    ride: float = -1.0  # the ground carrier's speed, or none
    drops: dict = field(default_factory=dict)  # enemy index from 0 -> (code, difficulties)


@dataclass
class Formation:
    recipe: str
    enemy: int
    options: Options
    line: int


@dataclass
class Wave:
    name: str
    box: str
    formations: list = field(default_factory=list)


@dataclass
class Level:
    zone: str = ""
    hard: float = 3.0
    crazy: float = 5.0
    boss: str = ""
    waves: list = field(default_factory=list)


def enemy_ids(rig_path):
    """The enemy ids of the wave documents by template name, from the rig's list of enemy templates."""
    root = ElementTree.parse(rig_path).getroot()
    for e in root.iter("GeneralData"):
        names = e.get("ListEnemyPrefabs", "").split()
        ids = {}
        for i, n in enumerate(names):
            ids.setdefault(n.split("/")[-1], i)  # a name listed twice keeps its first id
        ids[BLACK_HOLE[0]] = BLACK_HOLE[1]
        return ids
    raise LevelError(rig_path, 1, "the rig lists no enemy templates")


def _number(text, fail, what, kind=float):
    try:
        value = kind(text)
    except ValueError:
        fail(f"{what} wants a number, not \"{text}\"")
    if value < 0:
        fail(f"{what} cannot be negative")
    return value


def parse(text, file, enemies):
    level = Level()
    for number, raw in enumerate(text.splitlines(), 1):
        def fail(message, number=number):
            raise LevelError(file, number, message)

        stripped = raw.split("#", 1)[0].strip()
        if not stripped:
            continue
        try:
            words = shlex.split(stripped)
        except ValueError as err:
            fail(str(err))
        head, rest = words[0], words[1:]
        if head == "background":
            if len(rest) != 1 or rest[0] not in ZONES:
                fail("background wants one of " + ", ".join(ZONES))
            level.zone = rest[0]
        elif head == "health":
            if len(rest) != 4 or rest[0] != "hard" or rest[2] != "crazy":
                fail("health wants: health hard N crazy N")
            level.hard = _number(rest[1], fail, "hard")
            level.crazy = _number(rest[3], fail, "crazy")
        elif head == "boss":
            if len(rest) != 1 or not re.fullmatch(r"[A-Za-z0-9_]+", rest[0]):
                fail("boss wants one template name")
            if level.boss:
                fail("a level has one boss")
            level.boss = rest[0]
        elif head == "wave":
            if not rest:
                fail("a wave wants a name")
            box = ""
            if len(rest) == 3 and rest[1] == "box" and re.fullmatch(r"\d+(\.\d+)?(,\d+(\.\d+)?)*", rest[2]):
                box = rest[2]
            elif len(rest) != 1:
                fail("a wave wants: wave NAME [box T,T...]")
            level.waves.append(Wave(rest[0], box))
        elif head in formations.RECIPES:
            if not level.waves:
                fail("a formation before the first wave")
            if not rest:
                fail(f"{head} wants an enemy")
            if rest[0] not in enemies:
                fail(f"unknown enemy \"{rest[0]}\"")
            options = _options(rest[1:], fail)
            level.waves[-1].formations.append(Formation(head, enemies[rest[0]], options, number))
        else:
            fail(f"unknown word \"{head}\"")
    if not level.zone:
        raise LevelError(file, 1, "the description names no background")
    if not level.waves:
        raise LevelError(file, 1, "the description has no wave")
    for wave in level.waves:
        if not wave.formations:
            raise LevelError(file, 1, f"wave \"{wave.name}\" has no formation")
    return level


def _options(words, fail):
    o = Options()
    i = 0
    while i < len(words):
        word = words[i]
        if re.fullmatch(r"x\d+", word):
            o.count = int(word[1:])
            if o.count < 1:
                fail("a formation wants at least one enemy")
            i += 1
            continue
        if i + 1 >= len(words):
            fail(f"{word} wants a value")
        value = words[i + 1]
        if word == "at":
            o.at = _number(value, fail, "at")
        elif word == "every":
            o.every = _number(value, fail, "every")
        elif word == "stay":
            o.stay = _number(value, fail, "stay")
        elif word == "ride":
            o.ride = _number(value, fail, "ride")
            if o.ride == 0:
                fail("ride wants a speed above 0")
        elif word in ("x", "y"):
            try:
                setattr(o, word, float(value))
            except ValueError:
                fail(f"{word} wants a number, not \"{value}\"")
        elif word == "side":
            if value not in ("left", "right"):
                fail("side wants left or right")
            o.side = value
        elif word == "drop":
            parts = value.split(":")
            if len(parts) not in (2, 3) or parts[1] not in DROPS or not parts[0].isdigit():
                fail("drop wants N:item[:difficulties], the item one of " + ", ".join(DROPS))
            which = int(parts[0]) - 1
            levels = parts[2] if len(parts) == 3 else "0,1,2"
            if not re.fullmatch(r"[012](,[012])*", levels):
                fail("the difficulties of a drop are 0, 1 or 2, comma-separated")
            o.drops[which] = (DROPS[parts[1]], levels)
        else:
            fail(f"unknown option \"{word}\"")
        i += 2
    for which in o.drops:
        if which < 0 or which >= o.count:
            fail(f"drop {which + 1} is past the formation's {o.count} enemies")
    return o


def _num(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _enemy(eid, o, k):
    attrs = f'id="{eid}"'
    if o.stay >= 0:
        attrs += f' Duration="{_num(o.stay)}"'
    if o.ride > 0:
        attrs += f' speedParentMove="{_num(o.ride)}"'
    if k in o.drops:
        code, levels = o.drops[k]
        attrs += f' SpawnItem="{code}" DifficultlySpawn="{levels}"'
    return f"<enemy {attrs}/>"


def _waves(level, title, first, file, lists, paths):
    """The wave document of a level whose waves take the scene's wave lists from index `first` on; their lists
    and paths are added to `lists` and `paths`."""
    doc = [f"<!-- {title}: made from its description by the level build. -->",
           f'<root IncreaseHealthHard="{_num(level.hard)}" IncreaseHealthCrazy="{_num(level.crazy)}">']
    for w, wave in enumerate(level.waves, first):
        box = f' timeSpawnBox="{wave.box}"' if wave.box else ""
        doc.append(f"  <!-- {wave.name} -->")
        doc.append(f'  <wave id="{w}"{box}>')
        names = []
        paths.append(f'        <object name="W{w}">')
        for f in wave.formations:
            o = f.options
            recipe = formations.RECIPES[f.recipe](o)
            shared = f.recipe in formations.SHARED
            for p, path in enumerate(recipe):
                if shared:
                    members = list(range(p, o.count, len(recipe)))
                    if not members:
                        continue
                    start, delay = o.at + p * o.every, o.every * len(recipe)
                else:
                    members = list(range(o.count))
                    start, delay = o.at, o.every
                if len(names) >= len(PATH_NAMES):
                    raise LevelError(file, f.line, f"wave \"{wave.name}\" has too many paths")
                name = PATH_NAMES[len(names)]
                names.append(f"Paths/W{w}/{name}")
                enemies = "".join(_enemy(f.enemy, o, k if (shared or p == 0) else -1) for k in members)
                doc.append(f'    <orbit id="{len(names) - 1}" timestart="{_num(start)}" timedelay="{_num(delay)}">')
                doc.append(f"      {enemies}")
                doc.append("    </orbit>")
                paths.append(_path_xml(name, path))
        doc.append("  </wave>")
        paths.append("        </object>")
        lists.append(f'        <wave orbit="{" ".join(names)}"/>')
    doc.append("</root>")
    return "\n".join(doc) + "\n"


def build(level, title, file, variant=None, variant_file=""):
    """The wave document and the scene of a parsed level, as text, and the wave document of a variant of its
    waves (for one difficulty), whose waves follow the level's own in the scene's lists."""
    lists, paths = [], []
    waves = _waves(level, title, 0, file, lists, paths)
    variant_waves = None
    if variant is not None:
        if (variant.zone, variant.boss) != (level.zone, level.boss):
            raise LevelError(variant_file, 1, "a variant keeps its level's background and boss")
        variant_waves = _waves(variant, title + " (variant)", len(level.waves), variant_file, lists, paths)
    refs = ' LevelBossObject="Boss"' if level.boss else ""
    # A black hole switches the zone for the world inside it, which the battle rig holds.
    if any(f.enemy == BLACK_HOLE[1] for lv in (level, variant) if lv for w in lv.waves for f in w.formations):
        refs += ' Bg_Main="Zone" Bg_BlackHole="BlackHoleWorld"'
    manager = f"      <LevelManager{refs}>"
    boss = [f'      <object name="Boss" base="Bosses/{level.boss}"/>'] if level.boss else []
    scene = [f"<!-- {title}: made from its description by the level build. -->",
             f'<scene name="{title}">',
             '  <object name="Battle" base="Battle/Rig">',
             '    <object name="Background" active="false"/>',
             f'    <object name="Zone" base="Scenery/Background_{level.zone}"/>',
             '    <object name="Level">',
             manager,
             "        <ListWaveOrbit>", *lists, "        </ListWaveOrbit>",
             "      </LevelManager>",
             '      <object name="Paths">', *paths, "      </object>",
             *boss,
             "    </object>",
             "  </object>",
             '  <object name="PlayerRig" base="Player/PlayerRig"/>',
             "</scene>"]
    scene = "\n".join(scene) + "\n"
    return (waves, scene) if variant is None else (waves, scene, variant_waves)


def _points(points):
    return "".join(f"<point>{_num(x)} {_num(y)} 0</point>" for x, y in points)


def _path_xml(name, path):
    random = "true" if path.stays else "false"
    return (f'          <object name="{name}"><Orbit FlyRandom="{random}">'
            f'<MainOrbit duration="{_num(path.duration)}" speedBased="true">'
            f"<waypoints>{_points(path.points)}</waypoints></MainOrbit></Orbit></object>")


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) not in (5, 7):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    description, rig, waves_out, scene_out = argv[1:5]
    variant_file, variant_out = (argv[5], argv[6]) if len(argv) == 7 else ("", "")
    title = os.path.splitext(os.path.basename(scene_out))[0]
    try:
        enemies = enemy_ids(rig)
        with open(description, encoding="utf-8") as f:
            level = parse(f.read(), description, enemies)
        if variant_file:
            with open(variant_file, encoding="utf-8") as f:
                variant = parse(f.read(), variant_file, enemies)
            waves, scene, variant_waves = build(level, title, description, variant, variant_file)
        else:
            waves, scene = build(level, title, description)
    except LevelError as err:
        print(err, file=sys.stderr)
        return 1
    _write(waves_out, waves)
    _write(scene_out, scene)
    if variant_file:
        _write(variant_out, variant_waves)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
