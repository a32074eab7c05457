"""Hosts the pictures of the games that server.json lists under "otherGames"."""


def generate(out):
    for picture in sorted((out.content / "server" / "games").glob("*.svg")):
        out.hosted(f"games/{picture.name}", picture.read_bytes())
