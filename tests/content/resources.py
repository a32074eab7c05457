"""What the game ships, as the content checks see it. RESOURCE_FOLDER names the built resource folder."""

import json
import os
import zipfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
RESOURCES = Path(os.environ["RESOURCE_FOLDER"])
TRANSLATIONS = RESOURCES / "Translations"
HOST = RESOURCES / "host/DustvaleAssets"
BUNDLES = HOST / "AssetBundles_6000_0/Android"
ENGLISH = "en_US"


def read(path):
    return path.read_text(encoding="utf-8")


def table(name):
    return json.loads(read(RESOURCES / name))


def texts(folder, language):
    return json.loads(read(folder / f"{language}.lang"))["data"]


def bundle(name):
    return zipfile.ZipFile(BUNDLES / name)


def pictures_in(folder):
    return {path.relative_to(folder).as_posix().removesuffix(".svg") for path in folder.rglob("*.svg")}


def pictures_in_bundle(name):
    return {path.removesuffix(".svg") for path in bundle(name).namelist() if path.endswith(".svg")}


LANGUAGES = texts(TRANSLATIONS, "all_ALL")["iso"].split(",")
EVENTS = [event["code"] for event in table("server/server.json")["events"]["rotation"]]
KEYS = set(texts(TRANSLATIONS, ENGLISH))
EVENT_KEYS = {code: set(texts(TRANSLATIONS / "events" / code, ENGLISH)) for code in EVENTS}
PICTURES = pictures_in(RESOURCES / "art") | pictures_in(RESOURCES / "generated-art")
