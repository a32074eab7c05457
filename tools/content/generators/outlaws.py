"""The outlaws' prices, names and portraits, for any mode."""

from .names import read_names

ROLES = ("manager", "accountant", "discount")


def outlaw_costs(rows, manager=300, quick_buy=25, accountant=1e3, discount=1e14, steps=(10, 100)):
    """By slot: the managers, a gap, Quick Buy, the accountants and the discounts. Only managers take cash.

    `steps` say how much dearer each accountant and each discount is than the last.
    """
    return [
        *(manager * 10**row for row in range(rows)),
        0,
        quick_buy,
        *(accountant * steps[0] ** place for place in range(rows)),
        *(discount * steps[1] ** row for row in range(rows)),
    ]


def gang(stem, names):
    return [{"name": name, "portrait": f"outlaws/{stem}-{role}"} for name, role in zip(names, ROLES)]


def outlaw_tables(gangs, costs):
    """A gang for each business id, then Quick Buy's, then a spare."""
    return {"outlaws": {"costs": costs, "gangs": gangs}}


def main_game_gangs(out, business_slugs):
    stems = (*business_slugs, "quick-buy", "spare")
    lines = read_names(out, "outlaws", len(stems))
    return [gang(stem, line.split(", ")) for stem, line in zip(stems, lines)]
