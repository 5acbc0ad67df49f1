# Island 5, card 3: a night of pumpkins, slime and violet skies: cube, ufo, spider, a robot
# dash at speed x2, ship, ball, a cube dash at x2, wave and the long last cube phrase.
from levelkit import Coin, Level, Param, coin, colour, fly, pattern, run, section, zoom

PUMPKIN = (230, 110, 0)
PURPLE = (70, 0, 110)
GREEN = (40, 120, 20)
NIGHT = (10, 10, 40)
BONE = (200, 190, 160)
VIOLET = (130, 40, 180)
SLIME = (120, 200, 0)
BLOOD = (150, 0, 0)
MIDNIGHT = (20, 20, 90)
CANDY = (200, 60, 140)

SECTIONS = [
    section("cube", beats=16, look=3, items=[
        colour(*PUMPKIN), zoom(6, 4), run(2), pattern("spikes", 2, 4), zoom(5, 50), colour(*PURPLE),
        pattern("platform", 2, 4), zoom(4, 2), pattern("spikes", 2, 4), colour(*GREEN)]),
    section("ufo", beats=16, look=1, gap=360, items=[
        colour(*NIGHT), zoom(7, 5, later=1), run(1), pattern("pillars", 2, 4, coin=coin(2)), colour(*BONE),
        pattern("pillars", 2, 4), zoom(6, 3), pattern("pillars", 1, 4)]),
    section("spider", beats=16, look=0, gap=320, items=[
        colour(*VIOLET), zoom(6, 8), pattern("flips", 2, 6), colour(*SLIME), pattern("pad.azul", 1, 4), zoom(5, 1),
        pattern("flips", 2, 4)]),
    section("robot", speed=2, beats=16, look=2, items=[
        colour(*BLOOD), zoom(4, 10, later=1), run(2), pattern("spikes", 2, 4, coin=coin(1)), zoom(3, 2), colour(*PUMPKIN),
        pattern("platform", 1, 4), zoom(5, 6), pattern("spikes", 1, 4)]),
    section("ship", beats=16, look=0, gap=360, items=[
        colour(*MIDNIGHT), fly(1), zoom(8, 4, later=1), run(1), pattern("pillars", 2, 4), colour(*CANDY),
        pattern("pillars", 2, 4), zoom(7, 2), pattern("pillars", 1, 4), fly(0)]),
    section("ball", beats=16, look=1, gap=320, items=[
        colour(*PURPLE), zoom(6, 12, later=1), pattern("flips", 2, 6), colour(*BONE), zoom(10, 20), pattern("orb.verde", 1, 4),
        colour(*GREEN), pattern("flips", 2, 4)]),
    section("cube", speed=2, beats=16, look=3, items=[
        colour(*BLOOD), zoom(2, 15, later=1), run(2), pattern("spikes", 2, 4), zoom(4, 30), pattern("orb.amarillo", 1, 4),
        colour(*NIGHT), zoom(5, 3), pattern("spikes", 2, 4)]),
    section("wave", beats=16, look=2, gap=360, items=[
        colour(*SLIME), zoom(8, 6, later=1), run(1), pattern("pillars", 1, 4), colour(*VIOLET), pattern("pillars", 2, 4),
        zoom(6, 1, later=-4), pattern("pillars", 1, 4, coin=coin(3))]),
    section("cube", beats=22, look=3, items=[
        colour(*PUMPKIN), zoom(4, 4, later=1), run(2), pattern("spikes", 2, 4), colour(*CANDY), zoom(3, 8),
        pattern("pad.naranja", 1, 4), zoom(6, 2), colour(*PURPLE), pattern("spikes", 2, 4),
        pattern("platform", 1, 4), colour(*BONE)]),
]


def laid(sections):
    """The parameterised instances in the order they stand along the level."""
    out = []
    for s in sections:
        for item in s.items:
            if isinstance(item, Param):
                out.append(item)
            elif isinstance(getattr(item, "coin", None), Coin):
                out.append(item.coin)
    return out


# The room places its first fifteen zoom triggers first, then the rest as they stand.
ZOOMS = [p for p in laid(SECTIONS) if p.kind == "tri_zoom"][:15]

LEVEL = Level("rm_halloween", song="s_Halloween_Party", width=30750, sections=SECTIONS,
              placement=ZOOMS + [p for p in laid(SECTIONS) if not any(p is z for z in ZOOMS)])
