"""The patent cards' pictures and thumbnails: a business's emblem on its quality's contraption."""

from .cards import ALL, TRIPLE_SLOTS, picture_path, single_cards, triple_cards
from .drawing import BUSINESS_SLUGS, Picture

# Where each quality's scene leaves room for the emblem: x, y and width.
EMBLEM_PLACES = {
    "leader": (128, 82, 66),
    "iron": (124, 56, 70),
    "steel": (125, 70, 68),
    "bronze": (122, 60, 70),
    "silver": (128, 73, 66),
    "gold": (128, 90, 62),
    "diamond": (130, 84, 66),
    "titanium": (126, 58, 66),
}
BLUEPRINT_COLOURS = ("#3866a8", "#2f7d78", "#6a4a9c", "#9c4444", "#34507a")


def emblem(business):
    return f"art/business-icons/{'all' if business == ALL else BUSINESS_SLUGS[business]}"


def single_picture(out, business, quality):
    picture = Picture(out, 200, 160)
    picture.lay(f"card-parts/scene-{quality}")
    home = "art/icons/go-west" if business == ALL else f"art/businesses/{BUSINESS_SLUGS[business]}"
    picture.place(home, 38, 102, 68)
    picture.place(emblem(business), *EMBLEM_PLACES[quality])
    return picture


def single_thumbnail(out, business, quality):
    picture = Picture(out, 56, 72)
    picture.lay(f"card-parts/thumbnail-{quality}")
    picture.place(emblem(business), 28, 29, 40)
    return picture


def triple_picture(out, slot, businesses):
    picture = Picture(out, 200, 160)
    picture.fill(BLUEPRINT_COLOURS[slot % len(BLUEPRINT_COLOURS)])
    picture.lay("card-parts/scene-triple")
    for business, place in zip(businesses, ((62, 80, 64), (153, 43, 40), (153, 117, 40))):
        picture.place(emblem(business), *place)
    picture.lay("card-parts/triple-marks")
    return picture


def triple_thumbnail(out, businesses):
    picture = Picture(out, 56, 72)
    picture.lay("card-parts/thumbnail-triple")
    for business, place in zip(businesses, ((28, 24, 34), (16, 56, 20), (40, 56, 20))):
        picture.place(emblem(business), *place)
    return picture


def pictures_and_thumbnails(out):
    for business, quality in single_cards():
        yield single_picture(out, business, quality), single_thumbnail(out, business, quality)
    for index, businesses in enumerate(triple_cards()):
        slot = index % TRIPLE_SLOTS
        yield triple_picture(out, slot, businesses), triple_thumbnail(out, businesses)


def generate(out):
    empty_slot = out.content / "card-parts/thumbnail-empty.svg"
    out.bundled("cards", "CardThumbnails/0.svg", empty_slot.read_bytes())
    for card, (picture, thumbnail) in enumerate(pictures_and_thumbnails(out), 1):
        out.hosted(picture_path(card), picture.svg())
        out.bundled("cards", f"CardThumbnails/{card}.svg", thumbnail.svg())
