"""The loading screen's holiday signs: the game's sign, with the holiday's board in place of its banner."""

import re

from .drawing import Picture, read_part

HOLIDAYS = ("christmas", "easter", "halloween")
BANNER = re.compile(r'<g id="banner">.*?</g>', re.DOTALL)


def holiday_sign(out, holiday):
    width, height, elements = read_part(out.content, "art/scenery/logo")
    behind, in_front = BANNER.split(elements)
    picture = Picture(out, width, height)
    picture.add(behind)
    # The board's face lies where the banner's did, under the game's name.
    picture.place(f"art/skins/{holiday}/title-board", 150, 137, 264)
    picture.add(in_front)
    return picture.svg()


def generate(out):
    for holiday in HOLIDAYS:
        out.picture(f"skins/{holiday}/logo", holiday_sign(out, holiday))
