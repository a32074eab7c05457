"""The deeds' icons and trophies, and the trophies for a place in a ranking."""

from .drawing import BUSINESS_SLUGS, Picture

# By achievement id.
DEED_EMBLEMS = (
    "art/icons/hand",
    "art/icons/cash",
    "trophy-parts/emblem-piano",
    "art/icons/shop",
    "art/icons/profile",
    "art/icons/go-west",
    "art/icons/family",
    "art/icons/patents",
    "trophy-parts/emblem-rare-card",
    "art/icons/pioneer",
    "trophy-parts/emblem-top-hat",
    "art/icons/social",
    "trophy-parts/emblem-heart",
    "art/icons/calendar",
    "art/icons/star",
    "trophy-parts/emblem-dynamite",
    "trophy-parts/emblem-chest",
    "art/icons/advert",
    *(f"art/business-icons/{slug}" for slug in BUSINESS_SLUGS),
)
RANKING_EMBLEMS = {
    "score": "art/icons/ranks",
    "resets": "art/icons/go-west",
    "familyResets": "art/icons/family",
    "event": "art/icons/flag",
}

# The light, the main and the dark tone of each finish. The parts are drawn in gold.
FINISHES = {
    "gold": ("#ffe9a3", "#ffd451", "#e8a52c"),
    "silver": ("#ffffff", "#d5dde4", "#9aa8b4"),
    "bronze": ("#f0b880", "#cd8347", "#a05f2c"),
    "purple": ("#d8b8f0", "#a672d0", "#7a4aa8"),
    "blue": ("#b0d4f4", "#5f9ad8", "#3c6ea8"),
    "green": ("#b8e498", "#6cb84c", "#478a34"),
    "wood": ("#e7b672", "#c08544", "#8c5a2b"),
}
DEED_SHAPES = {"bronze": "medal", "silver": "shield", "gold": "star"}

# (shape, finish, stars) by placement band: cups for the first three, then tiers of three bands.
TIERS = (("star", "purple"), ("shield", "blue"), ("medal", "green"), ("horseshoe", "wood"))
BANDS = (
    *(("cup", metal, 0) for metal in ("gold", "silver", "bronze")),
    *((shape, finish, stars) for shape, finish in TIERS for stars in (3, 2, 1)),
)


def deed_icon(out, emblem, finish):
    picture = Picture(out, 64, 64)
    picture.lay("trophy-parts/rosette", zip(FINISHES["gold"], FINISHES[finish]))
    picture.place(emblem, 32, 30, 38)
    return picture.svg()


def trophy(out, emblem, shape, finish, stars=0):
    picture = Picture(out, 80, 100)
    if shape == "cup":
        picture.lay("trophy-parts/laurel")
    picture.lay(f"trophy-parts/{shape}", zip(FINISHES["gold"], FINISHES[finish]))
    picture.place(emblem, 40, 38, 31)
    for star in range(stars):
        picture.place("trophy-parts/pip", 40 + 15 * (star - (stars - 1) / 2), 68, 17)
    return picture.svg()


def generate(out):
    first_business = len(DEED_EMBLEMS) - len(BUSINESS_SLUGS)
    for deed, emblem in enumerate(DEED_EMBLEMS):
        rim = "gold" if deed < first_business else "blue"
        out.picture(f"deeds/{deed}", deed_icon(out, emblem, rim))
        for metal, shape in DEED_SHAPES.items():
            out.picture(f"trophies/deed-{deed}-{metal}", trophy(out, emblem, shape, metal))
    for ranking, emblem in RANKING_EMBLEMS.items():
        for band, look in enumerate(BANDS):
            out.picture(f"trophies/{ranking}-{band}", trophy(out, emblem, *look))
