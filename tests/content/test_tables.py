"""The text keys, pictures and entries that the tables name all exist."""

import json
import re
import unittest

from resources import (EVENT_KEYS, EVENTS, HOST, KEYS, PICTURES, RESOURCES, bundle, pictures_in, pictures_in_bundle,
                       read, table)

ALL_ROWS = 20000


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, (dict, list)):
        for member in value.values() if isinstance(value, dict) else value:
            yield from strings_in(member)


def missing_names(data, keys, pictures):
    """A word with an underscore is taken for a key, and one with a slash for a picture."""
    words = {word for text in strings_in(data) for word in text.split() if re.fullmatch(r"[\w/.-]+", word)}
    return sorted(word for word in words
                  if (word.removesuffix(".svg") not in pictures if "/" in word else "_" in word and word not in keys))


def missing_entries(economy, upgrade_lists):
    businesses, bonus_lists = range(len(economy["businesses"])), range(len(economy["bonusLists"]))
    faults = []
    for area in economy["areas"]:
        faults += [f"business {index}" for index in area["businesses"] if index not in businesses]
        faults += [f"bonus list {index}" for index in area["bonusLists"] if index not in bonus_lists]
    rows = [*range(len(economy["areas"][0]["businesses"])), ALL_ROWS]
    upgrades = [line.split() for text in upgrade_lists for line in text.splitlines() if line[:1].isdigit()]
    return faults + [f"row {row}" for _price, _kind, row, *_ in upgrades if int(row) not in rows]


class Tables(unittest.TestCase):
    maxDiff = None

    def assert_economy_is_whole(self, economy, upgrade_lists, keys, pictures):
        self.assertEqual(missing_names([economy, upgrade_lists], keys, pictures), [])
        self.assertEqual({business["key"] for business in economy["businesses"]} - keys, set())
        self.assertEqual(missing_entries(economy, upgrade_lists), [])

    def test_the_main_economy(self):
        upgrade_lists = [read(RESOURCES / f"tables/{kind}Upgrades.txt") for kind in ("cash", "pioneer")]
        self.assert_economy_is_whole(table("tables/economy.json"), upgrade_lists, KEYS, PICTURES)

    def test_the_events(self):
        for code in EVENTS:
            with self.subTest(code):
                event = json.loads(bundle(f"Events/{code}").read("EventData.json"))
                keys, pictures = KEYS | EVENT_KEYS[code], pictures_in_bundle(f"Events/{code}")
                economy = event.pop("economy")
                upgrade_lists = [economy["cashUpgrades"], economy["pioneerUpgrades"]]
                self.assert_economy_is_whole(economy, upgrade_lists, keys, pictures)
                self.assertEqual(missing_names(event, keys, pictures), [])
                self.assertTrue(pictures_in_bundle(f"Events/{code}_info"))

    def test_the_shop_the_trophies_the_cards_and_the_server(self):
        for name in ("shop.json", "tables/event-trophies.json", "tables/cards.json", "server/server.json"):
            with self.subTest(name):
                self.assertEqual(missing_names(table(name), KEYS.union(EVENTS), PICTURES | pictures_in(HOST)), [])

    def test_the_pictures_of_the_map_and_the_news(self):
        pages = {f"pages/{page['image']}" for page in table("tables/towns.json")["pages"]}
        backgrounds = {f"backgrounds/era-{area}" for area in range(len(table("tables/economy.json")["areas"]))}
        self.assertEqual((pages | backgrounds) - pictures_in_bundle("map"), set())
        news = {item["Image"].removesuffix(".svg") for item in table("server/server.json")["news"] if item["Image"]}
        self.assertEqual(news - pictures_in_bundle("news_art"), set())
