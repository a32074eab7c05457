"""The pictures, layouts, sounds, tables and text keys that the code and the scenes name all exist."""

import re
import unittest
from fnmatch import filter as matching

from resources import BUNDLES, EVENT_KEYS, KEYS, PICTURES, PROJECT, RESOURCES, pictures_in_bundle, read

GAME_FOLDERS = ("core", "economy", "events", "profile", "rewards", "services", "store", "ui")
FILES = [path for folder in GAME_FOLDERS for path in (PROJECT / "src" / folder).rglob("*") if path.is_file()]
FILES += (PROJECT / "scenes").rglob("*.qml")
# Neither includes, comments nor the names of analytics events refer to content.
SOURCES = {path.name: re.sub(r'(?m)^\s*(#include|//).*|LogEvent\("\w+"', "", read(path)) for path in FILES}
ALL_KEYS = KEYS.union(*EVENT_KEYS.values())
SNAKE_CASE = r"[a-z][a-z0-9]*(?:_[a-z0-9{}]*)+"
# Analytics events, fields of replies and other names that only look like text keys.
NOT_KEYS = r"gold_(from|spend)_.*|sack_(click_on_sack|extra_reward)|event_(id|code)|news_art|idle_[ab]"


def named(pattern):
    """The file and what the pattern's group holds, for each match."""
    return [(file, match) for file, source in SOURCES.items() for match in re.findall(pattern, source)]


def is_among(name, names):
    """A name that is completed at run time, by "{}" or by adding to its end, must fit at least one."""
    return name in names or bool(matching(names, re.sub(r"{[^}]*}|(?<=[-_/])$", "*", name)))


class Code(unittest.TestCase):
    maxDiff = None

    def assert_all_among(self, references, names):
        self.assertTrue(references, "The check no longer finds what it looks for")
        self.assertEqual([reference for reference in references if not is_among(reference[1], names)], [])

    def test_pictures(self):
        bundles = [path.relative_to(BUNDLES) for path in BUNDLES.rglob("*") if path.is_file()]
        pictures = PICTURES.union(*map(pictures_in_bundle, bundles))
        # Some name a folder of numbered pictures.
        pictures |= {picture.rpartition("/")[0] for picture in pictures}
        folders = "|".join({picture.split("/")[0] for picture in pictures if "/" in picture})
        references = named(rf'"(?:image://art/)?((?:{folders})/[^".]*)(?:\.svg)?"')
        references += named(r'\b(?:art|icon|picture|fallback|backdrop): "([^"]+)"')
        guide_icons = re.findall(r'"([a-z-]+)"', "".join(re.findall(r'{"help_.*', SOURCES["HelpController.cpp"])))
        references += [("HelpController.cpp", f"icons/{icon}") for icon in guide_icons]
        self.assert_all_among(references, pictures)

    def test_layouts(self):
        scenes = PROJECT / "scenes"
        layouts = {path.relative_to(scenes).as_posix().removesuffix(".qml") for path in scenes.rglob("*.qml")}
        folders = "|".join(path.name for path in scenes.iterdir())
        self.assert_all_among(named(rf'"((?:{folders})/(?:[a-z]+/)*[A-Z]\w*)"'), layouts)

    def test_sounds(self):
        effects = named(r'(?:PlaySound|LoopSound|StopSound|playOn)\([^";]*"([^"]+)"')
        for file, (effect, variants) in named(r'RandomAudio(?:\(| Instance\(\) { return {)"([^"]+)", (\d+)'):
            effects += [(file, f"{effect}-{variant + 1}") for variant in range(int(variants))]
        self.assert_all_among(effects, {path.stem for path in (RESOURCES / "sound/effects").glob("*.wav")})

        sections = re.findall(r'{"(\w+)", (\d)}', SOURCES["MusicControl.cpp"])
        clips = [(area.name, f"{area.name}/{section}{variant}{layer}.ogg")
                 for area in (RESOURCES / "sound/Music").iterdir() for section, variants in sections
                 for variant in ("", "B")[:int(variants)] for layer in ("", "Piano")]
        self.assert_all_among(clips, {f"{path.parent.name}/{path.name}" for path in RESOURCES.glob("sound/Music/*/*")})

    def test_tables_and_movies(self):
        shipped = {f"{folder}/{path.name}" for folder in ("tables", "movies") for path in (RESOURCES / folder).iterdir()}
        self.assert_all_among(named(r'"((?:tables|movies)/[^"]+)"'), shipped)

    def test_text_keys(self):
        calls = named(r"(?:SetKey|GetText\w*|<(?:Label|TextButton|WindowHelpInfo)>)\(([^;]*?)(?:\[|;)")
        in_calls = [(file, key) for file, arguments in calls for key in re.findall(f'"({SNAKE_CASE})"', arguments)]
        # Keys also wait in constants and tables, where only their first word gives them away.
        families = {key.split("_")[0] for key in ALL_KEYS}
        elsewhere = [(file, key) for file, key in named(f'"({SNAKE_CASE})"')
                     if key.split("_")[0] in families and file != "Lessons.cpp" and not re.fullmatch(NOT_KEYS, key)]
        stems = {key[:cut.start()] for key in ALL_KEYS for cut in re.finditer("_", key)}
        self.assert_all_among(in_calls + elsewhere, ALL_KEYS | stems)

    def test_text_keys_made_of_pieces(self):
        for file, pattern, forms in (
            ("Lessons.cpp", r'"([a-z0-9]+_[a-z]+)"', ["tutorial_{}"]),
            ("AchievementTable.cpp", r'",\s+"([a-z0-9]+)"', ["achievement_{}_title", "achievement_{}_description"]),
            ("HelpController.cpp", r'"(help_[a-z]+)"', ["{}_title", "{}_1", "{}_2", "{}_3"]),
        ):
            with self.subTest(file):
                pieces = re.findall(pattern, SOURCES[file])
                self.assert_all_among([(file, form.format(piece)) for piece in pieces for form in forms], KEYS)
