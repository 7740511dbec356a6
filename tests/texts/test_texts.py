"""The game's texts come from one table, assets/texts.json: every Text of every
scene and template (generated or written by hand) that shows words names their
key, every key a scene or the code names is in the table, and numbers and prices
are the only texts shown as they stand."""

import glob
import json
import os
import re
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, ASSETS)
from game_texts import TEXTS, is_data  # noqa: E402

def read_scene(path):
    with open(path, encoding="utf-8") as f:
        return json.loads("".join(line for line in f if not line.startswith("//")))


def text_faults(node, where="", faults=None):
    """What is wrong with the texts of a scene or template: words without a key, keys not in the table."""
    faults = [] if faults is None else faults
    if isinstance(node, dict):
        here = where + "/" + node["name"] if isinstance(node.get("name"), str) else where
        if node.get("type") == "Text":
            key = node.get("textKey", "")
            if key and key not in TEXTS:
                faults.append("%s: the key %r is not in the table" % (here, key))
            if not key and not is_data(node.get("text", "")):
                faults.append("%s: the words %r have no key" % (here, node.get("text")))
        for field, value in node.items():
            if field.endswith(":Text.text") and isinstance(value, str) and not is_data(value):
                faults.append("%s: %s sets the words %r, not a key" % (here, field, value))
            elif field.endswith(":Text.textKey") and value not in TEXTS:
                faults.append("%s: %s names %r, not in the table" % (here, field, value))
            else:
                text_faults(value, here, faults)
    elif isinstance(node, list):
        for item in node:
            text_faults(item, where, faults)
    return faults


def scene_files():
    files = glob.glob(os.path.join(ASSETS, "scenes", "*.json")) + glob.glob(
        os.path.join(ASSETS, "prefabs", "**", "*.json"), recursive=True)
    return sorted(f for f in files if not f.endswith("build.json") and "/courses/" not in f)


class TextsTest(unittest.TestCase):
    def test_every_text_with_words_names_a_key_of_the_table(self):
        checked = 0
        for path in scene_files():
            with self.subTest(path=os.path.relpath(path, ROOT)):
                self.assertEqual(text_faults(read_scene(path)), [])
            checked += 1
        self.assertGreater(checked, 5, "no scenes found: run the build first")

    def test_the_check_finds_words_without_a_key(self):
        scene = {"objects": [{"name": "Canvas", "components": [{"type": "Text", "text": "Paused"}], "children": [
            {"name": "Count", "components": [{"type": "Text", "text": "$ 1500"}]},
            {"name": "Title", "components": [{"type": "Text", "textKey": "no.such.key"}]}]}],
            "set": {"Canvas/Title:Text.text": "Welcome"}}
        faults = text_faults(scene)
        self.assertEqual(len(faults), 3, faults)
        self.assertIn("'Paused' have no key", faults[0])

    def test_every_key_the_code_shows_is_in_the_table(self):
        shown = re.compile(r'(?:showKey|show)\(\s*"([a-z_]+\.[a-z0-9_]+)"')
        for path in glob.glob(os.path.join(ROOT, "src", "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8") as f:
                for key in shown.findall(f.read()):
                    with self.subTest(path=os.path.relpath(path, ROOT), key=key):
                        self.assertIn(key, TEXTS)

    def test_the_table_is_one_language_of_texts(self):
        with open(os.path.join(ASSETS, "texts.json"), encoding="utf-8") as f:
            pairs = json.load(f, object_pairs_hook=lambda pairs: pairs)
        keys = [key for key, _ in dict(pairs)["texts"]]
        self.assertEqual(sorted(set(k for k in keys if keys.count(k) > 1)), [], "keys given twice")
        table = {name: dict(value) if name == "texts" else value for name, value in pairs}
        self.assertEqual(table["language"], "en")
        for key, words in table["texts"].items():
            self.assertRegex(key, r"^[a-z_]+\.[a-z0-9_]+$")
            self.assertTrue(words.strip(), key)


if __name__ == "__main__":
    unittest.main()
