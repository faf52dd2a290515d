#!/usr/bin/env python3
"""Checks the level build: small descriptions and the wave documents and scenes they make, and the faults it
reports with their file and line."""

import os
import subprocess
import sys
import shutil
import tempfile
import unittest
from xml.etree import ElementTree

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "levels")
sys.path.insert(0, TOOLS)
import make_level  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")
VIEW_HALF_HEIGHT = 5  # world units: the lowest a ship can fly
COLLAPSE_SECONDS = 0.7  # the hole's core swelling over the view once the ship is at its centre
ENEMIES = {"Dart": 0, "Gunner": 1, "Wing": 2, "Tank": 3, "FixedBunker1": 4, "BlackHole": 500}
SCENERY = {"Rock": 0, "Island": 1}
# An endless run with the fewest waves it accepts: three ordinary ones and one of map kind 4.
ENDLESS = ("maps Violet Asteroids Ember Desert Ocean Station Glacier\nfixed FixedDock FixedFloes\n"
           "wave a\n  line Dart\nwave b map 1\n  line Dart\nwave c map 2\n  line Dart\nwave d map 4\n  line Dart\n")


def waves_of(text, title="level9"):
    level = make_level.parse(text, "level9.txt", ENEMIES, SCENERY)
    waves, scene = make_level.build(level, title, "level9.txt")
    return ElementTree.fromstring(waves), ElementTree.fromstring(scene)


def path_of(scene, listed):
    """The points and speed of a path that a wave list names."""
    _, w, name = listed.split("/")
    main = scene.find(f".//object[@name='Paths']/object[@name='{w}']/object[@name='{name}']/Orbit/MainOrbit")
    return [tuple(map(float, p.text.split()[:2])) for p in main.iter("point")], float(main.get("duration"))


def orbits(root):
    """Per wave, per orbit: (timestart, timedelay, [enemy attributes])."""
    return [[(o.get("timestart"), o.get("timedelay"), [dict(e.attrib) for e in o]) for o in w] for w in root]


class Documents(unittest.TestCase):
    def test_formations_make_their_orbits(self):
        cases = [
            # A one-path formation: its count on one orbit, the drop on the named enemy.
            ("background Void\nwave a\n  line Dart x3 at 0.5 every 0.4 drop 2:health\n",
             [[("0.5", "0.4", [{"id": "0"}, {"id": "0", "SpawnItem": "1", "DifficultlySpawn": "0,1,2"},
                               {"id": "0"}])]]),
            # A pincer flies the whole count on each side; the drop stays on the first side.
            ("background Void\nwave a\n  pincer Gunner x2 at 1 every 0.5 drop 1:bomb:1,2\n",
             [[("1", "0.5", [{"id": "1", "SpawnItem": "6", "DifficultlySpawn": "1,2"}, {"id": "1"}]),
               ("1", "0.5", [{"id": "1"}, {"id": "1"}])]]),
            # Rain shares its count over its columns in turn, each column later by one spacing; a column
            # with no enemy is left out, and a stay becomes every enemy's Duration.
            ("background Void\nwave a\n  rain Dart x3 at 0 every 0.5 stay 4 drop 3:power\n",
             [[("0", "2.5", [{"id": "0", "Duration": "4"}]), ("0.5", "2.5", [{"id": "0", "Duration": "4"}]),
               ("1", "2.5", [{"id": "0", "Duration": "4", "SpawnItem": "7", "DifficultlySpawn": "0,1,2"}])]]),
            # Two waves, and orbits numbered across the formations of a wave.
            ("background Void\nwave a\n  hold Wing\nwave b\n  dive Dart x1\n  sweep Gunner x1 at 2\n",
             [[("0", "0.5", [{"id": "2"}])],
              [("0", "0.5", [{"id": "0"}]), ("2", "0.5", [{"id": "1"}])]]),
            # Ground units ride a carrier at the given speed; the black hole takes the runner's own id.
            ("background Void\nwave a\n  column Tank x2 at 1 every 2 x 1 y 2 ride 0.8\n  hole BlackHole at 3\n",
             [[("1", "2", [{"id": "3", "speedParentMove": "0.8"}, {"id": "3", "speedParentMove": "0.8"}]),
               ("3", "0.5", [{"id": "500"}])]]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                waves, _ = waves_of(text)
                self.assertEqual(orbits(waves), expected)
                self.assertEqual([int(o.get("id")) for w in waves for o in w],
                                 [i for w in expected for i in range(len(w))])

    def test_scene_names_each_wave_its_paths_and_zone(self):
        waves, scene = waves_of("background Ember\nhealth hard 2 crazy 4.5\nwave a box 4,12\n  pincer Dart\n"
                                "wave b\n  hold Wing x1 x 1 y 3\n")
        self.assertEqual((waves.get("IncreaseHealthHard"), waves.get("IncreaseHealthCrazy")), ("2", "4.5"))
        self.assertEqual(waves[0].get("timeSpawnBox"), "4,12")
        self.assertIsNone(waves[1].get("timeSpawnBox"))
        battle = scene.find("object[@name='Battle']")
        self.assertEqual(battle.get("base"), "Battle/Rig")
        self.assertEqual(battle.find("object[@name='Zone']").get("base"), "Scenery/Background_Ember")
        self.assertEqual(battle.find("object[@name='Background']").get("active"), "false")
        lists = [w.get("orbit") for w in battle.iter("wave")]
        self.assertEqual(lists, ["Paths/W0/A Paths/W0/B", "Paths/W1/A"])
        paths = battle.find("object[@name='Level']/object[@name='Paths']")
        for listed in " ".join(lists).split():
            _, w, name = listed.split("/")
            orbit = paths.find(f"object[@name='{w}']/object[@name='{name}']/Orbit")
            self.assertIsNotNone(orbit, listed)
        # The pincer's sides mirror each other; the held wing stays on the screen and ends where it was put.
        a, b = [[tuple(map(float, p.text.split()[:2])) for p in o.iter("point")]
                for o in paths.find("object[@name='W0']")]
        self.assertEqual(a, [(-x, y) for x, y in b])
        hold = paths.find("object[@name='W1']/object[@name='A']/Orbit")
        self.assertEqual(hold.get("FlyRandom"), "true")
        self.assertEqual(hold.findall(".//point")[-1].text, "0.8 3 0")
        self.assertEqual(scene.find("object[@name='PlayerRig']").get("base"), "Player/PlayerRig")
        manager = battle.find("object[@name='Level']/LevelManager")
        self.assertEqual((manager.get("LevelBossObject"), manager.get("Bg_BlackHole")), (None, None))

    def test_a_variant_takes_wave_lists_after_its_levels_own(self):
        level = make_level.parse("background Void\nwave a\n  pincer Dart\nwave b\n  line Dart\n", "l.txt", ENEMIES)
        variant = make_level.parse("background Void\nwave c\n  line Wing x2\n", "v.txt", ENEMIES)
        waves, scene, variant_waves = make_level.build(level, "level9", "l.txt", variant, "v.txt")
        self.assertEqual([w.get("id") for w in ElementTree.fromstring(waves)], ["0", "1"])
        self.assertEqual([w.get("id") for w in ElementTree.fromstring(variant_waves)], ["2"])
        lists = [w.get("orbit") for w in ElementTree.fromstring(scene).iter("wave")]
        self.assertEqual(lists, ["Paths/W0/A Paths/W0/B", "Paths/W1/A", "Paths/W2/A"])
        other = make_level.parse("background Ember\nwave c\n  line Wing\n", "v.txt", ENEMIES)
        with self.assertRaises(make_level.LevelError) as caught:
            make_level.build(level, "level9", "l.txt", other, "v.txt")
        self.assertIn("v.txt:1: a variant keeps its level's background and boss", str(caught.exception))

    def test_aircraft_board_the_carrier_in_their_deck_group(self):
        waves, _ = waves_of("background Void\nwave a\n  column Tank x1 y 6.6 ride 0.6\n"
                            "  loop Dart x3 at 0.2 every 0.1 aboard 2\n  line Dart x2 at 3\n")
        self.assertEqual([o.get("idChild") for o in waves.iter("orbit")], [None, "2", None])
        # Taken off, an aircraft climbs from low in the view where the runway ends and leaves by its side.
        _, scene = waves_of("background Void\nwave a\n  climb Dart x 1 side right aboard 1\n  climb Dart x 1\n")
        right, left = [[tuple(map(float, p.text.split()[:2])) for p in o.iter("point")]
                       for o in scene.findall(".//object[@name='W0']/object/Orbit")]
        self.assertEqual((right[0], right[-1][0], left[-1][0]), ((1, -1), 3.8, -3.8))

    def test_a_stalker_strides_across_its_lane_leg_by_leg(self):
        _, scene = waves_of("background Ocean\nwave a\n  stalk Tank x 1.2 ride 0.6\n")
        orbit = scene.find(".//object[@name='W0']/object/Orbit")
        legs = [(p.get("duration"), [q.text for q in p.iter("point")]) for p in orbit.findall("AdditonOrbit/path")]
        self.assertEqual(legs, [("1.2", ["2 6.2 0"]), ("1.2", ["0.4 6.2 0"])])

    def test_a_black_hole_switches_the_zone_for_the_world_inside(self):
        for text in ("background Void\nwave a\n  hole BlackHole\nwave b\n  line Dart\n",
                     "background Void\nboss Boss2\nwave a\n  line Dart\n  hole BlackHole at 2\n"):
            with self.subTest(text=text):
                _, scene = waves_of(text)
                manager = scene.find(".//object[@name='Level']/LevelManager")
                self.assertEqual((manager.get("Bg_Main"), manager.get("Bg_BlackHole")), ("Zone", "BlackHoleWorld"))
                self.assertEqual(manager.get("LevelBossObject"), "Boss" if "boss" in text else None)

    def test_a_black_hole_flies_on_long_enough_to_carry_a_ship_it_caught_low_through_the_collapse(self):
        # A ship on the bottom edge of the view can meet the hole's rim there; the hole must fly on with it
        # through the pull and the collapse before its path ends, or the ship leaves the battle with it.
        hole = ElementTree.parse(os.path.join(ASSETS, "templates", "Hazards", "BlackHole.xml")).getroot()
        ship = ElementTree.parse(os.path.join(ASSETS, "templates", "Player", "PlayerRig.xml")).getroot()
        reach = float(hole.find("CircleCollider").get("radius")) + float(ship.find(".//CircleCollider").get("radius"))
        carry = float(hole.find("BlackHoleManager").get("timeAttractor")) + COLLAPSE_SECONDS
        for end in ("-7.5", "2.5", "-12"):
            with self.subTest(end=end):
                _, scene = waves_of(f"background Void\nwave a\n  hole BlackHole x 1 y {end}\n")
                points, speed = path_of(scene, next(scene.iter("wave")).get("orbit").split()[0])
                self.assertEqual(points[:2], [(1, make_level.formations.TOP), (1, float(end))])
                lowest_touch = -VIEW_HALF_HEIGHT - reach
                self.assertGreaterEqual((lowest_touch - points[-1][1]) / speed, carry)

    def test_a_boss_comes_after_the_waves(self):
        _, scene = waves_of("background Void\nboss Boss2\nwave a\n  line Dart\n")
        level = scene.find("object[@name='Battle']/object[@name='Level']")
        self.assertEqual(level.find("LevelManager").get("LevelBossObject"), "Boss")
        self.assertEqual(level.find("object[@name='Boss']").get("base"), "Bosses/Boss2")


    def test_scenery_passes_down_at_the_speed_of_its_zone(self):
        cases = [
            # On ground, scenery keeps the ground's speed, so it looks planted; the count repeats it.
            ("background Desert\nwave a\n  column Tank ride 0.6\n  scenery Island x2 at 1 every 3 x -1.5 scale 1.2 "
             "angle 30\n", 0.6, ("1", "3"), 2,
             {"id": "1", "startScaleX": "1.2", "startScaleY": "1.2", "startAngle": "30"}),
            # In open space it drifts, unless it is given its own speed.
            ("background Void\nwave a\n  line Dart\n  scenery Rock\n", make_level.DRIFT, ("0", "1"), 1,
             {"id": "0", "startScaleX": "1", "startScaleY": "1", "startAngle": "0"}),
            ("background Void\nwave a\n  line Dart\n  scenery Rock speed 1.5 x 2\n", 1.5, ("0", "1"), 1,
             {"id": "0", "startScaleX": "1", "startScaleY": "1", "startAngle": "0"}),
        ]
        for text, speed, timing, count, attributes in cases:
            with self.subTest(text=text):
                waves, scene = waves_of(text)
                orbit = waves[0][-1]
                self.assertEqual((orbit.get("timestart"), orbit.get("timedelay")), timing)
                self.assertEqual([e.tag for e in orbit], ["environment"] * count)
                self.assertEqual(dict(orbit[0].attrib), attributes)
                listed = next(scene.iter("wave")).get("orbit").split()[-1]
                points, duration = path_of(scene, listed)
                self.assertEqual(duration, speed)
                # From above the view to below it, in its lane.
                self.assertGreater(points[0][1], 7)
                self.assertLess(points[-1][1], -7)
                self.assertEqual({x for x, _ in points}, {points[0][0]})

    def test_ground_units_ride_at_the_grounds_speed(self):
        # A riding unit drives in on its carrier, then goes on down with the ground, in the world's coordinates
        # and at the ground's speed; one that drives turns off to the nearer side above the ship's lane and leaves
        # the view, one that cannot move on its own slides on until it is out of the view, and one that does not
        # ride halts where it drove to.
        _, scene = waves_of("background Ocean\nwave a\n  column Tank x 1.2 y 2 ride 0.6\n"
                            "  column Tank x -0.5 ride 0.6 turn 0.5\n  column FixedBunker1 x 1.2 ride 0.6\n"
                            "  column Tank x -1\n")
        right, left, bunker, halting = scene.findall(".//object[@name='W0']/object/Orbit")
        for driver, x, turn, side in ((right, 1.2, make_level.formations.TURN_Y, 1), (left, -0.5, 0.5, -1)):
            self.assertIsNone(driver.get("DontDestroyObject"))
            ride, bend = [(float(p.get("duration")), [tuple(map(float, q.text.split()[:2])) for q in p.iter("point")])
                          for p in driver.findall("AdditonOrbit/path")]
            self.assertEqual(ride, (0.6, [(x, turn)]))
            speed, points = bend
            self.assertGreater(speed, 0.6)
            # Down and out: every step lower and farther to its side, ending beside the view, above the ship.
            course = [(x, turn)] + points
            for (x0, y0), (x1, y1) in zip(course, course[1:]):
                self.assertLess(y1, y0)
                self.assertGreater((x1 - x0) * side, 0)
            self.assertGreater(points[-1][0] * side, 2.8 + 1.1)
            self.assertGreater(points[-1][1], -3.5)
        self.assertEqual([(p.get("duration"), [q.text for q in p.iter("point")])
                          for p in bunker.findall("AdditonOrbit/path")], [("0.6", ["1.2 -7.2 0"])])
        self.assertEqual(halting.get("DontDestroyObject"), "true")
        self.assertIsNone(halting.find("AdditonOrbit"))
        waves_of("background Violet\nwave a\n  column Tank ride 0.9\n")
        with self.assertRaises(make_level.LevelError) as caught:
            waves_of("background Station\nwave a\n  line Dart\n  column Tank x2 ride 0.8\n")
        self.assertIn("level9.txt:4: ride 0.8 slides on the Station ground, which scrolls at 0.6",
                      str(caught.exception))
        # In the endless run the ground is the wave's map's.
        with self.assertRaises(make_level.LevelError) as caught:
            waves_of(ENDLESS + "wave e map 3\n  column Tank ride 1\n" * 3, "levelEndless")
        self.assertIn("ride 1 slides on the Desert ground", str(caught.exception))

    def test_the_endless_run_names_maps_per_wave_and_its_scene_holds_them(self):
        text = ENDLESS + ("wave e map 3\n  column Tank ride 0.6\n" * 3 + "wave f map 5 fixed 0\n  line Wing\n"
                          "wave g map 6 fixed 1\n  hold Gunner\n")
        waves, scene = waves_of(text, "levelEndless")
        self.assertEqual([(w.get("mapType"), w.get("fixedMapEndless")) for w in waves],
                         [("0", None), ("1", None), ("2", None), ("4", None), ("3", None), ("3", None), ("3", None),
                          ("5", "0"), ("6", "1")])
        battle = scene.find("object[@name='Battle']")
        manager = battle.find("object[@name='Level']/LevelManager")
        self.assertIsNone(manager.get("LevelBossObject"))
        self.assertIsNone(battle.find("object[@name='Zone']"))
        # Every object the runner is given is in the scene, hidden until the run shows it, in map-kind order.
        zones = manager.get("ListBackGround").split()
        self.assertEqual(len(zones), make_level.MAP_KINDS)
        bases = []
        for ref in zones + manager.get("fixedMapsEndless").split() + [manager.get("CloudChangeBackground"),
                                                                      manager.get("bonustarAnimator")]:
            found = battle.find("/".join(f"object[@name='{n}']" for n in ref.split("/")))
            self.assertIsNotNone(found, ref)
            self.assertEqual(found.get("active"), "false", ref)
            bases.append(found.get("base"))
        self.assertEqual(bases[:9], [f"Scenery/Background_{z}" for z in
                                     ("Violet", "Asteroids", "Ember", "Desert", "Ocean", "Station", "Glacier")]
                         + ["Scenery/FixedDock", "Scenery/FixedFloes"])
        self.assertEqual(len(list(scene.iter("wave"))), len(waves))


class Faults(unittest.TestCase):
    def test_faults_name_the_file_and_line(self):
        cases = [
            ("wave a\n  line Dart\n", 1, "names no background"),
            ("background Mars\n", 1, "background wants one of"),
            ("background Void\n", 1, "has no wave"),
            ("background Void\n  line Dart\n", 2, "before the first wave"),
            ("background Void\nwave a\n\n  line Drone\n", 4, 'unknown enemy "Drone"'),
            ("background Void\nwave a\n  zigzag Dart\n", 3, 'unknown word "zigzag"'),
            ("background Void\nwave a\n  line Dart x3 drop 4:health\n", 3, "past the formation's 3 enemies"),
            ("background Void\nwave a\n  line Dart drop 1:gem\n", 3, "drop wants N:item"),
            ("background Void\nwave a\n  line Dart at soon\n", 3, 'at wants a number, not "soon"'),
            ("background Void\nwave a\n  line Dart every -1\n", 3, "every cannot be negative"),
            ("background Void\nwave a\n  line Dart side up\n", 3, "side wants left or right"),
            ("background Void\nwave a\n  line Dart speed 3\n", 3, 'unknown option "speed"'),
            ("background Void\nwave a\n  line Dart x0\n", 3, "at least one enemy"),
            ("background Void\nwave a\n  line Dart stay\n", 3, "stay wants a value"),
            ("background Void\nwave a box 4,x\n  line Dart\n", 2, "wave NAME [box"),
            ("background Void\nwave a\nwave b\n  line Dart\n", 2, 'wave "a" has no formation'),
            ("background Void\nboss Boss1\nboss Boss2\nwave a\n  line Dart\n", 3, "one boss"),
            ("background Void\nboss\nwave a\n  line Dart\n", 2, "boss wants one template name"),
            ("background Void\nwave a\n  column Tank ride 0\n", 3, "ride wants a speed above 0"),
            ("background Void\nwave a\n  column Tank ride 0.6 y 2 turn 2.5\n", 3, "turn wants a height below y"),
            ("background Void\nwave a\n  loop Dart aboard 4\n", 3, "aboard wants a deck group, 1, 2 or 3"),
            ("background Void\nscenery Rock\nwave a\n  line Dart\n", 2, "scenery before the first wave"),
            ("background Void\nwave a\n  line Dart\n  scenery Tree\n", 4, 'unknown scenery "Tree"'),
            ("background Void\nwave a\n  line Dart\n  scenery Rock side left\n", 4, 'unknown scenery option "side"'),
            ("background Void\nwave a\n  line Dart\n  scenery Rock scale 0\n", 4, "scale wants a value above 0"),
            ("background Void\nwave a\n  scenery Rock\n", 2, 'wave "a" has no formation'),
            ("background Void\nwave a map 2\n  line Dart\n", 2, "map kinds and fixed maps belong to the endless run"),
            ("background Void\nwave a map 7\n  line Dart\n", 2, "map wants a map kind from 0 to 6"),
            ("maps Void Void\nwave a\n  line Dart\n", 1, "maps wants 7 zones"),
            ("background Void\n" + ENDLESS, 1, "names its maps, not a background or a boss"),
            (ENDLESS.replace("wave d map 4", "wave d map 0"), 1, "wants a wave of map kind 4"),
            (ENDLESS.replace("wave c map 2", "wave c map 4"), 1, "at least 3 waves of map kinds 0 to 2"),
            (ENDLESS + "wave e map 3\n  line Dart\n" * 2, 1, "2 would never play"),
            (ENDLESS + "wave e map 5\n  line Dart\n", 11, "name a fixed map"),
            (ENDLESS + "wave e map 1 fixed 0\n  line Dart\n", 11, "name a fixed map"),
            (ENDLESS + "wave e map 6 fixed 2\n  line Dart\n", 11, "fixed map 2 is not among the 2 named"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(make_level.LevelError) as caught:
                    make_level.parse(text, "levels/level9.txt", ENEMIES, SCENERY)
                self.assertIn(f"levels/level9.txt:{line}: ", str(caught.exception))
                self.assertIn(message, str(caught.exception))


class Command(unittest.TestCase):
    RIG = '<object name="Rig"><object name="Data"><GeneralData ListEnemyPrefabs="Enemies/Dart Enemies/Wing"/>' \
          "</object></object>"

    def run_tool(self, text):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        paths = [os.path.join(folder, n) for n in ("level9.txt", "Rig.xml", "out/Level9.xml", "out/level9.xml")]
        for path, content in zip(paths, (text, self.RIG)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
        done = subprocess.run([sys.executable, "-B", os.path.join(TOOLS, "make_level.py"), *paths],
                              capture_output=True, text=True)
        return done, paths

    def test_enemy_names_come_from_the_rig_and_outputs_are_written(self):
        done, paths = self.run_tool("background Glacier\nwave a\n  hold Wing\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        waves = ElementTree.parse(paths[2]).getroot()
        self.assertEqual(waves.find("wave/orbit/enemy").get("id"), "1")
        self.assertEqual(ElementTree.parse(paths[3]).getroot().get("name"), "level9")
        # An unchanged result leaves the file as it was, so what reads it is not rebuilt.
        os.utime(paths[2], ns=(10**9, 10**9))
        make_level._write(paths[2], open(paths[2], encoding="utf-8").read())
        self.assertEqual(os.stat(paths[2]).st_mtime_ns, 10**9)

    def test_a_fault_fails_with_its_place_and_writes_nothing(self):
        done, paths = self.run_tool("background Glacier\nwave a\n  hold Gunner\n")
        self.assertEqual(done.returncode, 1)
        self.assertIn("level9.txt:3: unknown enemy \"Gunner\"", done.stderr)
        self.assertFalse(os.path.exists(paths[2]) or os.path.exists(paths[3]))


if __name__ == "__main__":
    unittest.main()
