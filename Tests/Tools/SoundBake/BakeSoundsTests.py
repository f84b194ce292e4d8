"""Checks that the sound bake finds what is out of date, on a copy of its sources and outputs,
without running any of its tools."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()


class BakeSoundsTests(unittest.TestCase):
    def setUp(self):
        self.Copy()

    def Copy(self):
        """Works on a fresh copy of the sources and the committed sounds."""
        self.work = tempfile.mkdtemp(prefix="bake-sounds-test-")
        self.addCleanup(shutil.rmtree, self.work)
        shutil.copytree(os.path.join(ROOT, "Tools", "Bake", "Sound"), os.path.join(self.work, "Tools", "Bake", "Sound"))
        shutil.copytree(os.path.join(ROOT, "Game", "Assets", "Sounds"), os.path.join(self.work, "Game", "Assets", "Sounds"))
        self.sources = os.path.join(self.work, "Tools", "Bake", "Sound")

    def Edit(self, name, old, new):
        path = os.path.join(self.sources, name)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace(old, new, 1))

    def Check(self):
        result = subprocess.run([sys.executable, os.path.join(self.sources, "bake-sounds"), "--check"],
                                capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines(), result.stderr

    def test_UnchangedCopyIsUpToDate(self):
        self.assertEqual(self.Check()[:2], (0, []))

    def LinesOf(self, speaker):
        import xml.etree.ElementTree as ElementTree
        root = ElementTree.parse(os.path.join(self.sources, "Voices.xml")).getroot()
        return [line.get("name") for line in root.iter("line") if line.get("speaker") == speaker]

    def test_EachChangeMarksExactlyWhatItMakes(self):
        self.Copy()
        blusette = self.LinesOf("Blusette")
        self.assertIn("6wj-44", blusette)
        cases = [
            ("a line's text in one language", "Voices.xml", "All done! Thank you for your help!", "All done!",
             ["out of date: MultiLanguage/English/6wj-44.ogg"]),
            ("a speaker's voice, for each of its lines",
             "Voices.xml", '<Russian voice="anna" rate="92"/>', '<Russian voice="anna" rate="90"/>',
             [f"out of date: MultiLanguage/Russian/{n}.ogg" for n in blusette]),
            ("an effect's recipe", "Effects.xml", '<effect name="sad">', '<effect name="sad" level="-20">',
             ["out of date: NonLanguage/sad.ogg"]),
            ("a removed effect", "Effects.xml", '<effect name="drink">', '<effect name="drink_renamed">',
             ["out of date: NonLanguage/drink_renamed.ogg", "no longer made: NonLanguage/drink.ogg"]),
        ]
        for what, file, old, new, expected in cases:
            with self.subTest(what):
                self.Copy()
                self.Edit(file, old, new)
                code, lines, _ = self.Check()
                self.assertEqual(code, 1)
                self.assertEqual(sorted(lines), sorted(expected))

    def test_MissingOutputIsRemade(self):
        os.remove(os.path.join(self.work, "Game", "Assets", "Sounds", "NonLanguage", "btn.ogg"))
        self.assertEqual(self.Check()[:2], (1, ["out of date: NonLanguage/btn.ogg"]))

    def test_LineWithoutBothLanguagesIsAnError(self):
        self.Edit("Voices.xml", "<Russian>Молодец!</Russian>", "")
        code, _, error = self.Check()
        self.assertEqual(code, 1)
        self.assertIn("line 6wj-116 has no Russian text", error)


if __name__ == "__main__":
    unittest.main()
