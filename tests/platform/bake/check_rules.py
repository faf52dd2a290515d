#!/usr/bin/env python3
"""Checks the rules by which the bake reads its sources: the loop length of a score, the effect list and the
level of a baked effect, and the size, pivot and border of a drawing, each on small made-up sources."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "bake"))
import bake_common  # noqa: E402
import bake_effects  # noqa: E402
import bake_music  # noqa: E402
import bake_sprite  # noqa: E402
from bake_common import BakeError  # noqa: E402

HEAD = "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n"


class Sources(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path


class LoopRule(Sources):
    def test_bars_and_tempo_give_the_length(self):
        cases = [
            (HEAD + "C8|C8|C8|C8|]", 4, 8.0),
            (HEAD + "|:C8|C8:|C8|]", 5, 10.0),  # a repeated section plays twice
            (HEAD + "|:C8|C8::D8:|]", 6, 12.0),  # :: ends one repeat and starts the next
            (HEAD + "[CE]8:|D8|]", 3, 6.0),  # a repeat without a start goes back to the beginning
            (HEAD + "C8|Z3|C8", 5, 10.0),  # a multi-bar rest, and a last bar with no bar line
            (HEAD + "V:1\nC8|C8|]\nV:2\n%%MIDI channel 10\n|:C8:|]\n", 2, 4.0),
            ('X:1\nM:C\nL:1/4\nQ:"Slow" 60\nK:C\n"Am"C4|!f!D4|]', 2, 8.0),  # a bare tempo counts unit notes
            ("X:1\nM:6/8\nL:1/8\nQ:3/8=60\nK:C\nC6|C6|]", 2, 4.0),
        ]
        for score, bars, seconds in cases:
            with self.subTest(score=score):
                self.assertEqual(bake_music.loop_seconds(self.write("tune.abc", score)), (bars, seconds))

    def test_scores_the_rule_cannot_time_are_refused(self):
        cases = [
            (HEAD + "V:1\nC8|C8|\nV:2\nC8|\n", "different numbers of bars"),
            (HEAD + "C8|[1 C8:|[2 D8|]", "endings"),
            (HEAD + "C8|\nQ:1/4=90\nC8|]", "change of Q"),
            ("X:1\nL:1/8\nQ:1/4=120\nK:C\nC8|]", "needs an M"),
            (HEAD, "no bars"),
        ]
        for score, message in cases:
            with self.subTest(score=score):
                with self.assertRaisesRegex(BakeError, message):
                    bake_music.loop_seconds(self.write("tune.abc", score))


class EffectList(Sources):
    def test_lines_are_named_recipes(self):
        path = self.write("effects.txt", "# shots\n\nzap: synth 0.1 sine 440\nboom-2 :synth 1 brownnoise gain -3\n")
        self.assertEqual(bake_effects.parse(path),
                         [("zap", "synth 0.1 sine 440", 3), ("boom-2", "synth 1 brownnoise gain -3", 4)])

    def test_bad_lines_name_their_line(self):
        cases = [
            ("zap synth 0.1 sine 440\n", 1, "expected"),
            ("a: synth 1\n../up: synth 1\n", 2, "may hold only"),
            ("a: synth 1\nb: synth 1\na: synth 2\n", 3, "already defined on line 1"),
            ("a: gain -3\n", 1, "starts with 'synth'"),
            ("a: synth 'open\n", 1, "unreadable"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                with self.assertRaisesRegex(BakeError, message) as caught:
                    bake_effects.parse(self.write("effects.txt", text))
                self.assertEqual(caught.exception.line, line)


class EffectLevel(Sources):
    def bake(self, recipe):
        listing = self.write("effects.txt", f"tone: {recipe}\n")
        recipes = os.path.join(self.folder.name, "recipes")
        with contextlib.redirect_stdout(io.StringIO()):
            bake_effects.split([listing, recipes])
        target = os.path.join(self.folder.name, "tone.ogg")
        bake_effects.bake([os.path.join(recipes, "tone.sox"), target, listing])
        return bake_common.peak_dbfs(target, listing)

    def test_loud_recipes_come_down_and_quiet_ones_stay(self):
        self.assertLessEqual(self.bake("synth 0.1 sine 440"), bake_common.PEAK_DBFS + 0.1)  # the encoder's overshoot
        self.assertAlmostEqual(self.bake("synth 0.1 sine 440 gain -20"), -20, delta=0.3)

    def test_a_recipe_that_clips_is_refused(self):
        with self.assertRaisesRegex(BakeError, "clipped") as caught:
            self.bake("synth 0.1 square 440 gain 6")
        self.assertEqual(caught.exception.line, 1)


class Drawing(Sources):
    def svg(self, attributes, body=""):
        return self.write("d.svg", f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>')

    def test_declared_size_pivot_and_border(self):
        cases = [
            ('width="40" height="112"', ([40, 112], [0.5, 0.5], [0, 0, 0, 0])),
            ('width="64px" height="32px" data-pivot="0.5 0.25" data-border="8 4 8 4"',
             ([64, 32], [0.5, 0.25], [8, 4, 8, 4])),
            ('viewBox="-96 -96 192 192"', ([192, 192], [0.5, 0.5], [0, 0, 0, 0])),
        ]
        for attributes, expected in cases:
            with self.subTest(attributes=attributes):
                self.assertEqual(bake_sprite.describe(self.svg(attributes)), expected)

    def test_sizes_and_borders_it_cannot_honour_are_refused(self):
        cases = [
            ('width="10mm" height="10mm"', "plain pixel length"),
            ('width="10.5" height="10"', "whole positive"),
            ("", "neither width and height nor a viewBox"),
            ('width="32" height="32" data-border="20 0 20 0"', "larger than the sprite"),
            ('width="32" height="32" data-border="4 4 4"', "needs 4 numbers"),
            ('width="32" height="32" data-pivot="middle"', "needs 2 numbers"),
            ('width="32" height="32"><filter><feDropShadow dx="2"/></filter', "drops every element"),
        ]
        for attributes, message in cases:
            with self.subTest(attributes=attributes):
                with self.assertRaisesRegex(BakeError, message):
                    bake_sprite.describe(self.svg(attributes))


if __name__ == "__main__":
    unittest.main()
