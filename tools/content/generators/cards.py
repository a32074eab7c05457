"""The patent cards: their titles and the numbers behind their boosts."""

from .names import read_names

BUSINESSES = 20
ALL = BUSINESSES  # Stands in for a business id on the cards that count for every business.
TRIPLE_SLOTS = 10
QUALITIES = ("leader", "iron", "steel", "bronze", "silver", "gold", "diamond", "titanium")

# A card multiplies profit by 1 + base * copies ** power. These are (base, power) by quality. The
# cards multiply each other and last the whole game, so a larger power soon makes the west a stroll.
BOOSTS = (
    (0.1, 0.5),
    (0.1, 0.5),
    (0.15, 0.5),
    (0.2, 0.5),
    (0.35, 0.55),
    (0.5, 0.55),
    (0.8, 0.6),
    (1, 0.6),
)
ALL_SHARE = 0.25

# A triple card's own boost, its second boost and its discount. The discount divides costs by
# base * copies ** power, with no 1 added, so its base has to be above 1.
TRIPLE_NUMBERS = (("Ex", 0.75, 0.6), ("Ey", 0.4, 0.6), ("Ez", 1.1, 0.15))


def single_cards():
    """(business, quality) of the cards from id 1 on."""
    return [(business, quality) for business in range(ALL + 1) for quality in QUALITIES]


def triple_cards():
    """(business, second business, discounted business) of the cards that follow the single ones."""
    owners = (ALL, *range(BUSINESSES))
    return [(owner, *partners(owner, slot)) for owner in owners for slot in range(TRIPLE_SLOTS)]


def partners(owner, slot):
    """Two other businesses, spread so that every business is reached equally often."""
    if owner == ALL:
        return slot, BUSINESSES - 1 - slot
    return (owner + 1 + slot) % BUSINESSES, (owner + 11 + slot % 9) % BUSINESSES


def type_name(business):
    return "ALL" if business == ALL else f"E{business + 1}"


def number_rows():
    for business in (ALL, *range(BUSINESSES)):
        share = ALL_SHARE if business == ALL else 1
        numbers = [f"{number:g}" for base, power in BOOSTS for number in (base * share, power)]
        yield type_name(business), *numbers
    yield from TRIPLE_NUMBERS


def triple_rows():
    for owner in (ALL, *range(BUSINESSES)):
        others = [other for slot in range(TRIPLE_SLOTS) for other in partners(owner, slot)]
        yield [type_name(business) for business in (owner, *others)]


def as_csv(rows):
    return "".join(",".join(map(str, row)) + "\n" for row in rows)


def picture_path(card):
    return f"cards/{card}.svg"


def generate(out):
    titles = read_names(out, "cards", len(single_cards()) + len(triple_cards()))
    cards = [
        {"id": card, "name": title, "img": picture_path(card)}
        for card, title in enumerate(titles, 1)
    ]
    out.table("cards", cards)
    out.text_table("EXPORT_NUMBERS", as_csv(number_rows()))
    out.text_table("EXPORT_TRIPLES", as_csv(triple_rows()))
