#!/usr/bin/env python3
"""Builds the game's generated content: tables, hosted pictures and the content bundles.

Every module in generators/ that has a `generate(out)` function is run with an `Output`. The
files under content/bundles/<name>/ join what the generators add to the bundle of that name.
"""

import argparse
import hashlib
import importlib
import io
import json
import pkgutil
import zipfile
from collections import defaultdict
from pathlib import Path

import generators

CONTENT = Path(__file__).resolve().parents[2] / "content"
HOST_FOLDER = "host/DustvaleAssets"
BUNDLE_FOLDER = "AssetBundles_6000_0/Android"
MANIFEST = "Android"


def as_bytes(data):
    """Bytes stay as they are, text becomes UTF-8 and anything else becomes compact JSON."""
    if isinstance(data, bytes):
        return data
    if not isinstance(data, str):
        data = json.dumps(data, ensure_ascii=False, separators=(",", ":"), allow_nan=False)
    return data.encode()


class Output:
    """Collects what the generators make. `content` is the folder of hand-made content."""

    content = CONTENT

    def __init__(self):
        self.files = {}
        self.bundles = defaultdict(dict)

    def table(self, name, data):
        """A table that ships with the game, as the resource tables/<name>.json."""
        self.files[f"tables/{name}.json"] = as_bytes(data)

    def text_table(self, name, text):
        """A table in a text form of its own, as the resource tables/<name>.txt."""
        self.files[f"tables/{name}.txt"] = as_bytes(text)

    def picture(self, name, svg):
        """A composed picture that ships with the game and is named like those under art/."""
        self.files[f"generated-art/{name}.svg"] = as_bytes(svg)

    def hosted(self, path, data):
        """A file that the content host serves at <path>."""
        self.files[f"{HOST_FOLDER}/{path}"] = as_bytes(data)

    def bundled(self, bundle, path, data):
        """A file inside a content bundle."""
        self.bundles[bundle][path] = as_bytes(data)


def add_hand_made_bundles(out):
    root = CONTENT / "bundles"
    for file in sorted(path for path in root.rglob("*") if path.is_file()):
        parts = file.relative_to(root).parts
        name_length = 2 if parts[0] == "Events" else 1
        out.bundled("/".join(parts[:name_length]), "/".join(parts[name_length:]), file.read_bytes())


def zipped(files):
    """The same files always give the same bytes, so a bundle's hash changes only with its content."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for path, data in sorted(files.items()):
            archive.writestr(zipfile.ZipInfo(path), data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def pack_bundles(out):
    hashes = {}
    for name, files in sorted(out.bundles.items()):
        archive = zipped(files)
        hashes[name] = hashlib.sha256(archive).hexdigest()
        out.hosted(f"{BUNDLE_FOLDER}/{name}", archive)
    out.hosted(f"{BUNDLE_FOLDER}/{MANIFEST}", zipped({"manifest.json": as_bytes({"sha256": hashes})}))


def write(files, folder):
    for generated in ("tables", "generated-art", "host"):
        for old in (folder / generated).rglob("*"):
            if old.is_file() and old.relative_to(folder).as_posix() not in files:
                old.unlink()
    for path, data in files.items():
        target = folder / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the game's resource folder")
    folder = parser.parse_args().folder

    out = Output()
    add_hand_made_bundles(out)
    for found in pkgutil.iter_modules(generators.__path__):
        module = importlib.import_module(f"generators.{found.name}")
        if hasattr(module, "generate"):
            module.generate(out)
    pack_bundles(out)
    write(out.files, folder)


if __name__ == "__main__":
    main()
