"""Turns a level description (assets/levels/levelN.txt) into the level's wave document and its battle scene.

A description is a background zone, then waves; each wave is a list of formations and scenery:

    background Desert
    wave "Opening" box 4,12
      line SmallEnemy1 x6 at 0.5 every 0.45 side right drop 6:upgrade
      hold MediumEnemy1 x1 at 3 x -1.4 y 3 stay 14
      column Tank1 x2 at 6 every 1.5 x 1 ride 0.6
      hole BlackHole at 2 x 0 y 2.5
      scenery Wreck at 1 x -1.8 scale 1.2 angle 30
    boss Boss1

A formation line is its recipe's name (formations.py), the enemy's template name, then options: xN the count,
at T the first spawn (s from the wave's start), every D the spacing (s), side left|right, x and y a place for
the recipes that take one, stay S how long an enemy that stays wanders before leaving (s), and drop N:item
or N:item:difficulties, the Nth enemy carrying a pickup (in every difficulty unless they are given, as 0,1,2),
and ride S, which puts each enemy on a carrier that scrolls down with the ground at S units a second, its path
then in the carrier's frame (a riding column, once it has driven in, goes on down at S until it is out of the
view; one that does not ride halts where it drove to), and turn Y, the height in the view at which a riding
column of units that drive or sail turns off to the nearer side and leaves (by default the middle of the lower
half; units that cannot move on their own slide on with the ground). On a zone with ground (Ocean, Desert, Station) the ground scrolls at its own speed,
and a ride must keep that speed, so that what drives or sails on it looks planted. With aboard G the enemies
board the aircraft carrier last spawned and park in its deck group G: groups 1 and 2 take off one by one and
then fly the formation's path, group 3 stays on deck; their first spawn comes after the carrier's. The enemy "BlackHole" is the
black hole of the battle's data hub, not an entry of the enemy list; it drifts down to its y and on below the
view, deep enough to carry a ship it caught there through the change of world. A "boss NAME" line names the boss template
(Bosses/NAME) that comes after the last wave.

A scenery line names an entry of the rig's scenery list and passes it straight down the view: xN, at T and
every D as for a formation, x its lane, scale S and angle A its size and turn, and speed V how fast it passes, by
default the speed of the zone's ground (or a drift, in open space). Scenery never holds a wave open.

The endless run is one description (levelEndless.txt) of many waves, which the run shuffles into segments. In
place of the background it names the zones of its seven map kinds and the fixed maps (Scenery/NAME) that waves of
map kinds 5 and 6 show, and each wave names its map kind:

    maps Violet Asteroids Ember Desert Ocean Station Glacier
    fixed FixedDock FixedFloes
    wave "Convoy" map 4
    wave "Dock run" map 5 fixed 0

Kinds 0 to 2 share one pool of waves cut into threes, kind 3 forms threes of its own, and kinds 4 to 6 are single
waves; the bosses come from the rig's list, so the run names none.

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

ZONES = ("Violet", "Void", "Ember", "Glacier", "Verdant", "Ocean", "Desert", "Station", "Asteroids")
# The zones with ground, and the speed at which it scrolls (units a second): their backgrounds' ground layers.
GROUND = {"Ocean": 0.6, "Desert": 0.6, "Station": 0.6}
# How fast scenery drifts by in open space (units a second): a little faster than the nearest background layer.
DRIFT = 0.8
# Where scenery passes: from above the view to below it, beyond the largest scenery's reach.
SCENERY_TOP, SCENERY_BOTTOM = 9.0, -9.0
# The endless run's map kinds: 0-2 ordinary, 3 segments of its own, 4-6 single waves, 5 and 6 with a fixed map.
MAP_KINDS = 7
ORDINARY_MAPS, SEGMENT_MAP, SINGLE_MAP = (0, 1, 2), 3, 4
FIXED_MAPS = (5, 6)
SEGMENT_WAVES = 3
DROPS = {"health": 1, "mainship": 2, "tinyship": 3, "upgrade": 4, "shield": 5, "bomb": 6, "power": 7}
PATH_NAMES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# The wave document's id for the black hole, which the wave runner takes from the data hub.
BLACK_HOLE = ("BlackHole", 500)
# The player's ships after the rig, with the steering's links into the rig's HUD: the pause button, which some
# modes hide, and the HUD's touch receiver, which steering switches off while the finger is down.
PLAYER_RIG = ['  <object name="PlayerRig" base="Player/PlayerRig">',
              '    <object name="Player"><PlayerTouchControl bt_pause="Battle/Hud/TopBar/btnPause"'
              ' graphicRaycaster="Battle/Hud"/></object>',
              "  </object>"]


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
    aboard: int = 0  # the aircraft carrier's deck group its enemies park in, or none
    turn: float = None  # where a riding unit that drives or sails turns off the ground's way, or the default
    enemy_name: str = ""  # the enemy's template name
    drops: dict = field(default_factory=dict)  # enemy index from 0 -> (code, difficulties)


@dataclass
class Formation:
    recipe: str
    enemy: int
    options: Options
    line: int


@dataclass
class Scenery:
    item: int
    count: int = 1
    at: float = 0.0
    every: float = 1.0
    x: float = 0.0
    scale: float = 1.0
    angle: float = 0.0
    speed: float = -1.0  # units a second, or the zone's own
    line: int = 0


@dataclass
class Wave:
    name: str
    box: str
    line: int = 0
    map: int = 0
    fixed: int = -1
    named_map: bool = False  # the wave names a map kind or a fixed map
    formations: list = field(default_factory=list)
    scenery: list = field(default_factory=list)


@dataclass
class Level:
    zone: str = ""
    hard: float = 3.0
    crazy: float = 5.0
    boss: str = ""
    maps: list = field(default_factory=list)  # the endless run's zones by map kind
    fixed: list = field(default_factory=list)  # the endless run's fixed maps
    waves: list = field(default_factory=list)

    @property
    def endless(self):
        return bool(self.maps)

    def zone_of(self, wave):
        return self.maps[wave.map] if self.endless else self.zone


def _listed(rig_path, attribute):
    root = ElementTree.parse(rig_path).getroot()
    for e in root.iter("GeneralData"):
        ids = {}
        for i, n in enumerate(e.get(attribute, "").split()):
            ids.setdefault(n.split("/")[-1], i)  # a name listed twice keeps its first id
        return ids
    raise LevelError(rig_path, 1, "the rig has no data hub")


def enemy_ids(rig_path):
    """The enemy ids of the wave documents by template name, from the rig's list of enemy templates."""
    ids = _listed(rig_path, "ListEnemyPrefabs")
    if not ids:
        raise LevelError(rig_path, 1, "the rig lists no enemy templates")
    ids[BLACK_HOLE[0]] = BLACK_HOLE[1]
    return ids


def scenery_ids(rig_path):
    """The scenery ids of the wave documents by template name, from the rig's list of scenery templates."""
    return _listed(rig_path, "ListEnvironmentPrefabs")


def _number(text, fail, what, kind=float):
    try:
        value = kind(text)
    except ValueError:
        fail(f"{what} wants a number, not \"{text}\"")
    if value < 0:
        fail(f"{what} cannot be negative")
    return value


def parse(text, file, enemies, scenery=None):
    scenery = scenery or {}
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
        elif head == "maps":
            if len(rest) != MAP_KINDS or any(z not in ZONES for z in rest):
                fail(f"maps wants {MAP_KINDS} zones, one per map kind, of " + ", ".join(ZONES))
            level.maps = rest
        elif head == "fixed":
            if not rest or not all(re.fullmatch(r"[A-Za-z0-9_]+", n) for n in rest):
                fail("fixed wants the template names of the fixed maps")
            level.fixed = rest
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
            level.waves.append(_wave(rest, number, fail))
        elif head == "scenery":
            if not level.waves:
                fail("scenery before the first wave")
            if not rest:
                fail("scenery wants a template")
            if rest[0] not in scenery:
                fail(f"unknown scenery \"{rest[0]}\"")
            level.waves[-1].scenery.append(_scenery(scenery[rest[0]], rest[1:], number, fail))
        elif head in formations.RECIPES:
            if not level.waves:
                fail("a formation before the first wave")
            if not rest:
                fail(f"{head} wants an enemy")
            if rest[0] not in enemies:
                fail(f"unknown enemy \"{rest[0]}\"")
            options = _options(rest[1:], fail)
            options.enemy_name = rest[0]
            level.waves[-1].formations.append(Formation(head, enemies[rest[0]], options, number))
        else:
            fail(f"unknown word \"{head}\"")
    if level.endless:
        _check_endless(level, file)
    elif not level.zone:
        raise LevelError(file, 1, "the description names no background")
    elif level.fixed:
        raise LevelError(file, 1, "fixed maps belong to the endless run")
    else:
        for wave in level.waves:
            if wave.named_map:
                raise LevelError(file, wave.line, "map kinds and fixed maps belong to the endless run")
    if not level.waves:
        raise LevelError(file, 1, "the description has no wave")
    for wave in level.waves:
        if not wave.formations:
            raise LevelError(file, wave.line, f"wave \"{wave.name}\" has no formation")
        _check_ground(level, wave, file)
    return level


def _wave(words, number, fail):
    if not words:
        fail("a wave wants a name")
    wave = Wave(words[0], "", number)
    i = 1
    while i < len(words):
        if i + 1 >= len(words) or words[i] not in ("box", "map", "fixed"):
            fail("a wave wants: wave NAME [box T,T...] [map N] [fixed N]")
        word, value = words[i], words[i + 1]
        if word == "box":
            if not re.fullmatch(r"\d+(\.\d+)?(,\d+(\.\d+)?)*", value):
                fail("a wave wants: wave NAME [box T,T...] [map N] [fixed N]")
            wave.box = value
        elif word == "map":
            wave.named_map = True
            if not value.isdigit() or int(value) >= MAP_KINDS:
                fail(f"map wants a map kind from 0 to {MAP_KINDS - 1}")
            wave.map = int(value)
        else:
            wave.named_map = True
            if not value.isdigit():
                fail("fixed wants the number of a fixed map")
            wave.fixed = int(value)
        i += 2
    return wave


def _pairs(words, fail, at_least):
    """The options of a line: (None, N) for a count xN, else (word, value)."""
    i = 0
    while i < len(words):
        word = words[i]
        if re.fullmatch(r"x\d+", word):
            if int(word[1:]) < 1:
                fail(at_least)
            yield None, int(word[1:])
            i += 1
            continue
        if i + 1 >= len(words):
            fail(f"{word} wants a value")
        yield word, words[i + 1]
        i += 2


def _scenery(item, words, number, fail):
    s = Scenery(item, line=number)
    for word, value in _pairs(words, fail, "scenery wants a count of at least one"):
        if word is None:
            s.count = value
        elif word in ("at", "every", "scale", "speed"):
            setattr(s, word, _number(value, fail, word))
            if word in ("scale", "speed") and getattr(s, word) == 0:
                fail(f"{word} wants a value above 0")
        elif word in ("x", "angle"):
            try:
                setattr(s, word, float(value))
            except ValueError:
                fail(f"{word} wants a number, not \"{value}\"")
        else:
            fail(f"unknown scenery option \"{word}\"")
    return s


def _check_endless(level, file):
    """What the endless run needs of its waves: a boss-free run of waves it can cut into segments, a single wave
    of map kind 4, and a fixed map for every wave of kinds 5 and 6."""
    if level.zone or level.boss:
        raise LevelError(file, 1, "the endless run names its maps, not a background or a boss")
    kinds = [w.map for w in level.waves]
    if sum(k in ORDINARY_MAPS for k in kinds) < SEGMENT_WAVES:
        raise LevelError(file, 1, f"the endless run wants at least {SEGMENT_WAVES} waves of map kinds 0 to 2")
    segment = kinds.count(SEGMENT_MAP)
    if 0 < segment < SEGMENT_WAVES:
        raise LevelError(file, 1, f"waves of map kind {SEGMENT_MAP} play in threes; {segment} would never play")
    if SINGLE_MAP not in kinds:
        raise LevelError(file, 1, f"the endless run wants a wave of map kind {SINGLE_MAP}")
    for wave in level.waves:
        if (wave.map in FIXED_MAPS) != (wave.fixed >= 0):
            raise LevelError(file, wave.line, "waves of map kinds 5 and 6, and only they, name a fixed map")
        if wave.fixed >= len(level.fixed):
            raise LevelError(file, wave.line, f"fixed map {wave.fixed} is not among the {len(level.fixed)} named")


def _check_ground(level, wave, file):
    """On ground, a carrier must keep the ground's speed, or what rides it slides."""
    zone = level.zone_of(wave)
    ground = GROUND.get(zone)
    if ground is None:
        return
    for f in wave.formations:
        if f.options.ride > 0 and abs(f.options.ride - ground) > 1e-6:
            raise LevelError(file, f.line, f"ride {_num(f.options.ride)} slides on the {zone} ground, which "
                             f"scrolls at {_num(ground)}")


def _options(words, fail):
    o = Options()
    for word, value in _pairs(words, fail, "a formation wants at least one enemy"):
        if word is None:
            o.count = value
        elif word == "at":
            o.at = _number(value, fail, "at")
        elif word == "every":
            o.every = _number(value, fail, "every")
        elif word == "stay":
            o.stay = _number(value, fail, "stay")
        elif word == "ride":
            o.ride = _number(value, fail, "ride")
            if o.ride == 0:
                fail("ride wants a speed above 0")
        elif word == "aboard":
            if value not in ("1", "2", "3"):
                fail("aboard wants a deck group, 1, 2 or 3")
            o.aboard = int(value)
        elif word in ("x", "y", "turn"):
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
    if o.turn is not None and o.turn >= o.y:
        fail("turn wants a height below y, where the unit drives to")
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
        extra = f' timeSpawnBox="{wave.box}"' if wave.box else ""
        if level.endless:
            extra += f' mapType="{wave.map}"'
            if wave.fixed >= 0:
                extra += f' fixedMapEndless="{wave.fixed}"'
        doc.append(f"  <!-- {wave.name} -->")
        doc.append(f'  <wave id="{w}"{extra}>')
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
                child = f' idChild="{o.aboard}"' if o.aboard else ""
                doc.append(f'    <orbit id="{len(names) - 1}" timestart="{_num(start)}" timedelay="{_num(delay)}"{child}>')
                doc.append(f"      {enemies}")
                doc.append("    </orbit>")
                paths.append(_path_xml(name, path))
        for entry in wave.scenery:
            if len(names) >= len(PATH_NAMES):
                raise LevelError(file, entry.line, f"wave \"{wave.name}\" has too many paths")
            name = PATH_NAMES[len(names)]
            names.append(f"Paths/W{w}/{name}")
            speed = entry.speed if entry.speed > 0 else GROUND.get(level.zone_of(wave), DRIFT)
            scale = _num(entry.scale)
            one = (f'<environment id="{entry.item}" startScaleX="{scale}" startScaleY="{scale}" '
                   f'startAngle="{_num(entry.angle)}"/>')
            timing = f'timestart="{_num(entry.at)}" timedelay="{_num(entry.every)}"'
            doc.append(f'    <orbit id="{len(names) - 1}" {timing}>')
            doc.append(f"      {one * entry.count}")
            doc.append("    </orbit>")
            passing = formations.Path([(entry.x, SCENERY_TOP), (entry.x, SCENERY_BOTTOM)], speed)
            paths.append(_path_xml(name, passing))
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
    if level.endless:
        if variant is not None:
            raise LevelError(variant_file, 1, "the endless run has no variants")
        return waves, _endless_scene(level, title, lists, paths)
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
             *PLAYER_RIG,
             "</scene>"]
    scene = "\n".join(scene) + "\n"
    return (waves, scene) if variant is None else (waves, scene, variant_waves)


def _endless_scene(level, title, lists, paths):
    """The endless run's scene: the battle rig with the zone of each map kind and the fixed maps, all hidden
    until the run shows them, the cloud that covers a change of zone, and the panel that an endless boss's death
    shows with its stars and gems."""
    zones = [f'      <object name="Map{k}" base="Scenery/Background_{z}" active="false"/>'
             for k, z in enumerate(level.maps)]
    fixed = [f'      <object name="Fixed{k}" base="Scenery/{n}" active="false"/>' for k, n in enumerate(level.fixed)]
    refs = (f'ListBackGround="{" ".join(f"Zones/Map{k}" for k in range(len(level.maps)))}"'
            f' fixedMapsEndless="{" ".join(f"FixedMaps/Fixed{k}" for k in range(len(level.fixed)))}"')
    scene = [f"<!-- {title}: made from its description by the level build. -->",
             f'<scene name="{title}">',
             '  <object name="Battle" base="Battle/Rig">',
             '    <object name="Background" active="false"/>',
             '    <object name="Zones">', *zones, "    </object>",
             '    <object name="FixedMaps">', *fixed, "    </object>",
             '    <object name="Cloud" base="Scenery/CloudBank" active="false"/>',
             '    <object name="Level">',
             f'      <LevelManager {refs} CloudChangeBackground="Cloud" bonustarAnimator="Hud/BossReward">',
             "        <ListWaveOrbit>", *lists, "        </ListWaveOrbit>",
             "      </LevelManager>",
             '      <object name="Paths">', *paths, "      </object>",
             "    </object>",
             '    <object name="Hud">',
             '      <object name="BossReward" base="Bosses/EndlessBossReward" active="false"/>',
             "    </object>",
             "  </object>",
             *PLAYER_RIG,
             "</scene>"]
    return "\n".join(scene) + "\n"


def _points(points):
    return "".join(f"<point>{_num(x)} {_num(y)} 0</point>" for x, y in points)


def _path_xml(name, path):
    random = "true" if path.stays else "false"
    holds = ' DontDestroyObject="true"' if path.holds else ""
    # Further paths are flown at their own speed; the speed flag is the main path's.
    extra = "".join(f'<path duration="{_num(p.duration)}"><waypoints>{_points(p.points)}</waypoints></path>'
                    for p in path.extra)
    extra = f"<AdditonOrbit>{extra}</AdditonOrbit>" if extra else ""
    return (f'          <object name="{name}"><Orbit FlyRandom="{random}"{holds}>'
            f'<MainOrbit duration="{_num(path.duration)}" speedBased="true">'
            f"<waypoints>{_points(path.points)}</waypoints></MainOrbit>{extra}</Orbit></object>")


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
        enemies, scenery = enemy_ids(rig), scenery_ids(rig)
        with open(description, encoding="utf-8") as f:
            level = parse(f.read(), description, enemies, scenery)
        if variant_file:
            with open(variant_file, encoding="utf-8") as f:
                variant = parse(f.read(), variant_file, enemies, scenery)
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
