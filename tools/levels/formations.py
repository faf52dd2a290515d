"""The formations a level description names: each is a recipe of paths in world units (the view is 5.625 by 10,
centred on the origin; y grows upwards). A recipe takes the formation's options and gives its paths; the enemies
of a formation fly every path of it, so a two-path formation spawns its count on each side."""

from dataclasses import dataclass, field
import math

# Where paths begin and end: above the view, beside it, below it.
TOP = 6.6
SIDE = 3.8
BOTTOM = -6.6


@dataclass
class Path:
    points: list
    duration: float
    stays: bool = False  # the enemy wanders the upper screen once the path ends instead of leaving
    extra: list = field(default_factory=list)  # further paths flown after the first, in the world's coordinates
    holds: bool = False  # the enemy stays where its last path ends


def _mirror(points):
    return [(-x, y) for x, y in points]


def _sided(points, side):
    return _mirror(points) if side == "right" else points


def line(o):
    """A file that swoops in from one top corner, dips across the view and leaves by the other side."""
    pts = [(-3.6, TOP), (-1.6, 3.2), (1.2, 2.2), (SIDE + 0.2, 3.4)]
    return [Path(_sided(pts, o.side), 2.8)]


def dive(o):
    """A file straight down the view at x that breaks away to the nearer side above the ship's lane."""
    x = o.x
    out = SIDE if x >= 0 else -SIDE
    return [Path([(x, TOP), (x, 2.0), (x + (out - x) * 0.4, 0.6), (out, 0.2)], 3.0)]


def pincer(o):
    """Two mirrored files from both top corners that cross in the middle and leave by the far sides."""
    pts = [(-2.0, TOP), (-2.0, 2.6), (0.0, 1.0), (2.2, 0.4), (SIDE, 0.6)]
    return [Path(pts, 3.0), Path(_mirror(pts), 3.0)]


def loop(o):
    """A file that circles once round the upper middle of the view and leaves by the side it came from."""
    cx, cy, r = 0.0, 2.8, 1.5
    pts = [(-SIDE, 4.6)]
    for i in range(9):
        a = math.pi - i * (2 * math.pi / 8)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    pts.append((-SIDE, 1.2))
    return [Path(_sided(pts, o.side), 4.2)]


def spiral(o):
    """A file that winds inwards round the upper middle in one and a half turns, then leaves by the side."""
    pts = [(0.0, TOP)]
    turns = 12
    for i in range(turns + 1):
        a = math.pi / 2 - i * (3 * math.pi / turns)
        r = 2.2 - 1.4 * i / turns
        pts.append((r * math.cos(a), 2.6 + r * 0.8 * math.sin(a)))
    pts.append((SIDE, 0.4))
    pts = _sided(pts, o.side)
    return [Path(pts, 5.0)]


def vee(o):
    """A V that settles high in the view: the point in the middle and two wings, each one path, that stay."""
    y = o.y
    return [
        Path([(0.0, TOP), (0.0, y - 0.6)], 1.8, stays=True),
        Path([(-1.4, TOP), (-1.4, y + 0.4)], 1.8, stays=True),
        Path([(1.4, TOP), (1.4, y + 0.4)], 1.8, stays=True),
    ]


def hold(o):
    """Enemies that come down at x to a place high in the view and stay there, wandering."""
    return [Path([(o.x, TOP), (o.x * 0.9, o.y + 1.2), (o.x * 0.8, o.y)], 2.2, stays=True)]


def rain(o):
    """Falls in five columns across the view, the enemies taking the columns in turn; each column breaks away to
    its side above the ship's lane."""
    xs = [-2.2, 0.9, -0.9, 2.2, 0.4]
    return [Path([(x, TOP), (x, 1.4), (SIDE if x >= 0 else -SIDE, 0.8)], 3.4) for x in xs]


def sweep(o):
    """A file that crosses the upper view from side to side and leaves."""
    y = o.y
    pts = [(-SIDE, y), (-1.2, y - 0.8), (1.2, y - 0.8), (SIDE, y)]
    return [Path(_sided(pts, o.side), 2.6)]


# Where a riding unit's path ends and it goes back to the pool: just below the view, past the half-length of the
# longest hull (2.2 units), so that nothing is seen to vanish and no wave waits on a unit long out of sight.
GROUND_EXIT = -7.2


# Units that cannot move on their own: riding, they slide with the ground until it carries them out of the view.
# The spider robot walks its own legs on the ground and rides the same way.
STATIONARY = {
    "BunkerType3", "BunkerType4", "BunkerType5", "BunkerType6", "FireBunker", "Bunker2", "Bunker2Blue",
    "Bunker2Red", "FixedBunker1", "FixedBunker2", "ElectricBunker", "MissileLauncher", "SpiderRobot",
}
# Where a riding unit that drives or sails turns off the ground's way, by default: the middle of the lower half,
# well above the ship's lane, so that it never passes the ship point-blank.
TURN_Y = -1.0
# The turn: how far it carries the unit on down (units), how fast it drives it (units a second, twice the
# ground's speed, so that it is seen to drive off), and where it leaves the view beside it, past the half-width
# of the widest hull.
TURN_DROP, TURN_SPEED, TURN_EXIT = 1.2, 1.2, 4.4


def column(o):
    """Ground units that drive in at x from above the view down to y and halt there; with ride they scroll on
    with the ground below them, at its speed. A unit that drives or sails rides down to the height turn and
    there turns off to the nearer side and leaves the view; one that cannot move on its own slides on until it
    is out of the view."""
    drive_in = [(o.x, TOP), (o.x, o.y)]
    if o.ride <= 0:
        return [Path(drive_in, 2.4, holds=True)]
    if o.enemy_name in STATIONARY:
        return [Path(drive_in, 2.4, extra=[Path([(o.x, GROUND_EXIT)], o.ride)])]
    turn_y = TURN_Y if o.turn is None else o.turn
    side = 1.0 if o.x >= 0 else -1.0
    out = side * TURN_EXIT
    # A gentle bend: on down at first, then across, so that the unit is seen to steer off its way.
    bend = [(o.x + side * 0.3, turn_y - 0.45 * TURN_DROP), (o.x + (out - o.x) * 0.45, turn_y - 0.8 * TURN_DROP),
            (out, turn_y - TURN_DROP)]
    return [Path(drive_in, 2.4, extra=[Path([(o.x, turn_y)], o.ride), Path(bend, TURN_SPEED)])]


# How far a stalking walker strides to either side of its lane (world units), and how long a stride takes (s).
STRIDE, STRIDE_SECONDS = 0.8, 1.2


def stalk(o):
    """Walkers that ride the ground in at x and, once in the view, stride from one side of their lane to the other
    and back, a leg at a time, while the ground carries them down and out (the spider robot sweeps its lasers
    after every leg). Ride them: the strides are in the frame of the ground."""
    legs = [Path([(o.x + side * STRIDE, TOP - 0.4)], STRIDE_SECONDS) for side in (1, -1)]
    return [Path([(o.x, TOP), (o.x, TOP - 0.1)], 2.4, extra=legs)]


# Where a carrier's runway leaves its aircraft, low in the view: a climb starts there.
RUNWAY_END = -1.0


def climb(o):
    """A file that climbs from low in the view at x, bends over the upper view and leaves by the side: the flight
    of aircraft that take off from a carrier, whose runway ends there."""
    out = SIDE if o.side == "right" else -SIDE
    pts = [(o.x, RUNWAY_END), (o.x, 1.2), (o.x + (out - o.x) * 0.4, 3.4), (out, 4.4)]
    return [Path(pts, 3.0)]


# The black hole drifts at this speed (world units a second). A ship may meet its rim as low as the bottom of
# the view, and the hole carries a ship it caught through the pull and the collapse before the world changes, so
# its path runs on below the view far enough for that: were the path to end first, the ship would go with it.
HOLE_SPEED = 3.0
HOLE_LOWEST_TOUCH = -5.0 - 0.55 - 0.3  # the view's bottom, less the hole's and the ship's hit radius
HOLE_CARRY_SECONDS = 0.5 + 0.7 + 0.3  # the pull and the collapse, and a margin
HOLE_END = HOLE_LOWEST_TOUCH - HOLE_SPEED * HOLE_CARRY_SECONDS


def hole(o):
    """The black hole: it drifts down at x to y, and on below the view if y lies above the depth it needs."""
    points = [(o.x, TOP), (o.x, o.y)]
    if o.y > HOLE_END:
        points.append((o.x, round(HOLE_END, 2)))
    return [Path(points, HOLE_SPEED)]


RECIPES = {
    "line": line,
    "dive": dive,
    "pincer": pincer,
    "loop": loop,
    "spiral": spiral,
    "vee": vee,
    "hold": hold,
    "rain": rain,
    "sweep": sweep,
    "column": column,
    "climb": climb,
    "stalk": stalk,
    "hole": hole,
}

# Formations whose enemies take the paths in turn instead of each path taking the whole count.
SHARED = {"rain", "vee"}
