#!/usr/bin/env python3
"""Checks the level build: small descriptions and the wave documents and scenes they make, and the faults it
reports with their file and line."""

import os
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "levels")
sys.path.insert(0, TOOLS)
import make_level  # noqa: E402

ENEMIES = {"Dart": 0, "Gunner": 1, "Wing": 2, "Tank": 3, "BlackHole": 500}


def waves_of(text):
    level = make_level.parse(text, "level9.txt", ENEMIES)
    waves, scene = make_level.build(level, "level9", "level9.txt")
    return ElementTree.fromstring(waves), ElementTree.fromstring(scene)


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

    def test_a_black_hole_switches_the_zone_for_the_world_inside(self):
        for text in ("background Void\nwave a\n  hole BlackHole\nwave b\n  line Dart\n",
                     "background Void\nboss Boss2\nwave a\n  line Dart\n  hole BlackHole at 2\n"):
            with self.subTest(text=text):
                _, scene = waves_of(text)
                manager = scene.find(".//object[@name='Level']/LevelManager")
                self.assertEqual((manager.get("Bg_Main"), manager.get("Bg_BlackHole")), ("Zone", "BlackHoleWorld"))
                self.assertEqual(manager.get("LevelBossObject"), "Boss" if "boss" in text else None)

    def test_a_boss_comes_after_the_waves(self):
        _, scene = waves_of("background Void\nboss Boss2\nwave a\n  line Dart\n")
        level = scene.find("object[@name='Battle']/object[@name='Level']")
        self.assertEqual(level.find("LevelManager").get("LevelBossObject"), "Boss")
        self.assertEqual(level.find("object[@name='Boss']").get("base"), "Bosses/Boss2")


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
            ("background Void\nwave a\nwave b\n  line Dart\n", 1, 'wave "a" has no formation'),
            ("background Void\nboss Boss1\nboss Boss2\nwave a\n  line Dart\n", 3, "one boss"),
            ("background Void\nboss\nwave a\n  line Dart\n", 2, "boss wants one template name"),
            ("background Void\nwave a\n  column Tank ride 0\n", 3, "ride wants a speed above 0"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(make_level.LevelError) as caught:
                    make_level.parse(text, "levels/level9.txt", ENEMIES)
                self.assertIn(f"levels/level9.txt:{line}: ", str(caught.exception))
                self.assertIn(message, str(caught.exception))


class Command(unittest.TestCase):
    RIG = '<object name="Rig"><object name="Data"><GeneralData ListEnemyPrefabs="Enemies/Dart Enemies/Wing"/>' \
          "</object></object>"

    def run_tool(self, text):
        folder = tempfile.mkdtemp()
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
