#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The built-in faces as the build made them, read with fontTools: the originals' glyphs under
the game's own names, as their licences allow, in fonts any reader takes.

    faces_test.py BUILT_FACES_FOLDER SERIF_SOURCE SANS_SOURCE
"""
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

SOURCE = Path(__file__).resolve().parents[2]
TOOL = SOURCE / "tools/faces.py"
BUILT = None
# Each face the game builds in: its file, the original it is made from, the family named anew in
# it, and the names it must carry (family, typographic family, full, PostScript), None for one it
# must not: Qt on Windows would know the face by a typographic family alone.
FACES = []
# No name of a renamed face may hold these: the Reserved Font Names of Liberation's licence, the
# words the Bitstream Vera and Arev licences forbid, and the originals' own family names.
FORBIDDEN = ("Liberation", "Tinos", "Arimo", "Cousine", "Bitstream", "Vera", "Arev", "Tavmjong",
             "DejaVu")


def names(font, which):
    return {record.toUnicode() for record in font["name"].names if record.nameID == which}


def tables(path):
    """The raw bytes of each table, as they lie in the file."""
    with TTFont(path, lazy=True) as font:
        return {tag: font.reader[tag] for tag in font.reader.keys()}


class TheBuiltInFaces(unittest.TestCase):
    def test_every_checksum_holds(self):
        # A font with a wrong checksum is one that a strict reader (Windows' own) may refuse.
        for built, *_ in FACES:
            with self.subTest(built.name):
                TTFont(built, checkChecksums=2).close()  # raises on a table's checksum
                data = built.read_bytes()
                total = sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF
                self.assertEqual(len(data) % 4, 0)
                self.assertEqual(total, 0xB1B0AFBA, "the file's checksum adjustment is wrong")

    def test_only_the_names_change(self):
        # Outlines, metrics, hinting and every other table are the original's bytes, so the game
        # draws what the pictures in docs/ show; head differs in its checksum adjustment alone.
        for built, original, *_ in FACES:
            with self.subTest(built.name):
                ours, theirs = tables(built), tables(original)
                self.assertEqual(set(ours), set(theirs) - {"DSIG"})
                for tag in sorted(set(ours) - {"name", "head"}):
                    self.assertEqual(ours[tag], theirs[tag], tag)
                self.assertEqual(ours["head"][:8] + ours["head"][12:],
                                 theirs["head"][:8] + theirs["head"][12:])

    def test_the_faces_carry_the_game_s_names_and_their_makers_notices(self):
        # The names a font is asked for and shown by are the game's; the copyright, trademark,
        # version and licence lines are the original's, word for word.
        for built, original, _, expected in FACES:
            with self.subTest(built.name):
                ours, theirs = TTFont(built), TTFont(original)
                self.addCleanup(ours.close)
                self.addCleanup(theirs.close)
                for which, name in expected.items():
                    self.assertEqual(names(ours, which), {name} if name else set(),
                                     f"name {which}")
                for which in (1, 3, 4, 6, 18):
                    for name in names(ours, which):
                        for word in FORBIDDEN:
                            self.assertNotIn(word, name, f"name {which}")
                for which in (0, 5, 7, 13, 14):
                    self.assertEqual(names(ours, which), names(theirs, which), f"name {which}")

    def test_the_same_face_is_named_into_the_same_bytes(self):
        # The package is built twice and compared.
        with tempfile.TemporaryDirectory() as folder:
            for built, original, renaming, _ in FACES:
                again = Path(folder) / built.name
                subprocess.run([sys.executable, TOOL, "rename", original, again, *renaming],
                               check=True)
                self.assertEqual(again.read_bytes(), built.read_bytes())

    def test_a_face_of_another_family_is_refused_and_nothing_is_written(self):
        # Should Debian's file ever hold another face, the build stops rather than build in a
        # face the game does not ask for.
        with tempfile.TemporaryDirectory() as folder:
            output = Path(folder) / "face.ttf"
            result = subprocess.run([sys.executable, TOOL, "rename", FACES[0][1], output,
                                     "DejaVu Sans Condensed", "Znaibor Sans Condensed"],
                                    capture_output=True, text=True)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("not 'DejaVu Sans Condensed'", result.stderr)
            self.assertEqual(list(Path(folder).iterdir()), [])


if __name__ == "__main__":
    BUILT = Path(sys.argv[1])
    FACES[:] = [
        (BUILT / "ZnaiborSerif-Bold.ttf", Path(sys.argv[2]), ("Liberation Serif", "Znaibor Serif"),
         {1: "Znaibor Serif", 16: None, 4: "Znaibor Serif Bold", 6: "ZnaiborSerif-Bold"}),
        (BUILT / "ZnaiborSansCondensed-Bold.ttf", Path(sys.argv[3]),
         ("DejaVu Sans Condensed", "Znaibor Sans Condensed"),
         {1: "Znaibor Sans Condensed", 16: None, 4: "Znaibor Sans Condensed Bold",
          6: "ZnaiborSansCondensed-Bold"}),
    ]
    del sys.argv[1:4]
    unittest.main(verbosity=2)
