"""What pioneers and settlers are worth, and the towns that they pass, for any mode."""

from . import towns

MAIN_GAME_WORDS = ("pioneer_generic", "upgrades_pioneers_generic", "settlers_generic")


def pioneer_tables(stops, words=MAIN_GAME_WORDS, curve=None, per_pioneer=0.2, per_settler=0.1):
    """`stops` are (settler share, target multiplier), and `words` the keys for pioneer, pioneers and settlers.

    An event gives a `curve` with the members A, B, C, K, L and M. Its profits P are then worth
    log_B(A P + 1)^C pioneers, and its nth town asks for K L^n + n^M.
    """
    table = {"towns": stops, "bonusPerPioneer": per_pioneer, "bonusPerSettler": per_settler}
    table |= zip(("pioneerKey", "pioneersKey", "settlersKey"), words)
    return {"pioneers": table | ({"curve": curve} if curve else {})}


def main_game_stops():
    count = towns.PAGES * towns.TOWNS_PER_PAGE
    return [(towns.settler_share(town), towns.target_multiplier(town)) for town in range(count)]
