# Island 5, card 4: fast throughout (speed x2), cube, wave, robot, ball, spider and cube; each
# phrase after the first strikes to black and the colour creeps back, the knife in the back.
from levelkit import Level, coin, colour, pattern, run, section, zoom

BLACK = (0, 0, 0)
RED = (150, 0, 20)
WINE = (90, 0, 40)
STEEL = (50, 60, 90)
RUST = (140, 60, 0)
VIOLET = (80, 0, 110)

LEVEL = Level("rm_back", song="s_BackStabber", width=20000, sections=[
    section("cube", speed=2, beats=16, look=3, items=[
        colour(*RED), zoom(5, 4), run(2), pattern("spikes", 2, 4, coin=coin(1)), zoom(4, 2),
        pattern("platform", 2, 4), colour(*WINE), pattern("orb.amarillo", 2, 4), pattern("spikes", 3, 2), zoom(6, 5, later=1)]),
    section("wave", speed=2, beats=16, look=1, gap=320, items=[
        colour(*BLACK, s=5), zoom(5, 3, later=1), run(1), pattern("pillars", 2, 4), colour(*STEEL), pattern("pillars", 2, 4),
        zoom(6, 6), pattern("pillars", 3, 4), colour(*VIOLET)]),
    section("robot", speed=2, beats=16, look=0, items=[
        colour(*BLACK, s=5), zoom(4, 3, later=1), run(2), pattern("spikes", 2, 4), colour(*RUST), zoom(2, 10),
        pattern("spikes", 2, 2), zoom(5, 10), pattern("platform", 2, 4), colour(*WINE),
        pattern("pad.amarillo", 2, 4, coin=coin(2))]),
    section("ball", speed=2, beats=16, look=2, gap=300, items=[
        colour(*BLACK, s=5), zoom(6, 2, later=1), pattern("flips", 2, 6), colour(*RED), pattern("pad.verde", 2, 4),
        zoom(5, 1), pattern("flips", 3, 6), colour(*WINE), zoom(6, 1, later=1)]),
    section("spider", speed=2, beats=16, look=3, gap=300, items=[
        colour(*BLACK, s=5), zoom(4, 5, later=1), pattern("flips", 2, 6), colour(*STEEL), zoom(4, 4), pattern("pad.azul", 2, 4),
        zoom(5, 6), colour(*RUST), pattern("flips", 3, 6, coin=coin(3))]),
    section("cube", speed=2, beats=12, look=1, items=[
        colour(*BLACK, s=5), zoom(3, 4, later=1), run(2), pattern("spikes", 3, 4), colour(*VIOLET), zoom(5, 2),
        colour(*BLACK, s=5), pattern("spikes", 2, 4), colour(*RED), zoom(6, 3)]),
])
