"""Every language says all that English does, with the same values, in letters that its font has."""

import re
import subprocess
import unicodedata
import unittest

from resources import ENGLISH, EVENTS, LANGUAGES, PROJECT, TRANSLATIONS, read, texts

FOLDERS = [TRANSLATIONS] + [TRANSLATIONS / "events" / code for code in EVENTS]
THEME_FONT = re.search(r'string font: "(.+)"', read(PROJECT / "scenes/kit/Theme.qml"))[1]
# The game's own name, numbers' suffixes and the like. Any language may borrow these from another font.
LATIN = set(map(chr, range(0x20, 0x100)))


def font_of(language):
    style = read(PROJECT / "src/ui/text/LanguageStyle.cpp").replace("TranslationManager::FARSI", '"fa_EG"')
    own = re.search(rf'Typeface{{"{language}", "([^"]+)"', style)
    return own[1] if own else THEME_FONT


def glyphs_of(font):
    """Empty when the font is not installed."""
    listed = subprocess.run(["fc-list", "--format=%{charset} ", font], capture_output=True, text=True, check=True)
    spans = (span.split("-") for span in set(listed.stdout.split()))
    return {chr(code) for span in spans for code in range(int(span[0], 16), int(span[-1], 16) + 1)}


def marks(text):
    return sorted(re.findall(r"{[^}]*}|<[^>]*>|[{}]", text))


class Languages(unittest.TestCase):
    maxDiff = None

    def test_have_the_keys_placeholders_and_tags_of_english(self):
        for folder in FOLDERS:
            english = texts(folder, ENGLISH)
            for language in LANGUAGES:
                with self.subTest(f"{folder.name}/{language}"):
                    own = texts(folder, language)
                    faults = [f"{key} is missing" for key in english if not own.get(key, "").strip()]
                    faults += [f"{key} is not in English" for key in own if key not in english]
                    faults += [f"{key} needs {marks(english[key])}"
                               for key in own.keys() & english.keys() if marks(own[key]) != marks(english[key])]
                    self.assertEqual(faults, [])

    def test_use_only_letters_that_their_fonts_have(self):
        for language in LANGUAGES:
            font = font_of(language)
            with self.subTest(f"{language} in {font}"):
                glyphs = glyphs_of(font)
                self.assertTrue(glyphs, "The font is not installed")
                glyphs |= LATIN
                lacking = [(key, letter) for folder in FOLDERS for key, text in texts(folder, language).items()
                           for letter in set(text) - glyphs if unicodedata.category(letter) not in ("Cc", "Cf")]
                self.assertEqual(lacking, [])
