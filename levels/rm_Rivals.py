# Island 2, card 2: two colours at odds, a hot red-orange and a cold blue, trading places
# phrase by phrase. Cube, wave, robot, spider, swing and jetpack, two patterns a bar's
# worth tighter than card 1; the wave's corridor opens at the fastest zoom of the island, the
# tightest zoom closes in on a short cube run.
from levelkit import Level, coin, colour, fly, pattern, run, section, zoom

HOT, COLD = (200, 50, 40), (40, 80, 200)

LEVEL = Level("rm_Rivals", song="s_Rivals", sections=[
    section("cube", beats=16, look=0, items=[
        colour(230, 115, 0, s=10), run(1), zoom(5, 3), run(1), pattern("spikes", 2, 4), zoom(4, 2),
        pattern("platform", 2, 4), colour(*HOT), pattern("spikes", 2, 4), run(2)]),
    section("wave", beats=16, look=1, gap=320, items=[
        colour(*COLD), fly(1), run(1), zoom(6, 30), pattern("pillars", 2, 4),
        pattern("pillars", 2, 4, coin=coin(1)), colour(60, 110, 230), zoom(7, 4), pattern("pillars", 2, 4),
        run(3)]),
    section("robot", beats=16, look=2, items=[
        colour(*HOT), fly(0), run(1), zoom(5, 6), run(1), pattern("spikes", 1, 4), pattern("orb.amarillo", 1, 4),
        colour(220, 80, 30), zoom(3, 2), pattern("spikes", 1, 4), run(2)]),
    section("spider", beats=16, look=3, gap=320, items=[
        colour(*COLD), pattern("flips", 2, 6), zoom(6, 5), pattern("pad.azul", 2, 4), colour(30, 60, 170),
        zoom(5, 8), pattern("flips", 2, 4), run(2)]),
    section("swing", beats=16, look=1, gap=360, items=[
        colour(*HOT), run(1), zoom(8, 4), run(1), pattern("pillars", 2, 4), colour(180, 40, 60),
        pattern("pillars", 2, 4), zoom(9, 22), pattern("spikes", 2, 4), run(2)]),
    section("cube", beats=16, look=0, items=[
        colour(*COLD), run(1), zoom(5, 10), run(1), pattern("spikes", 2, 4, coin=coin(2)), colour(70, 100, 220),
        pattern("teleport", 2, 4), zoom(4, 5), pattern("spikes", 2, 4), run(2)]),
    section("jetpack", beats=16, look=2, gap=360, items=[
        colour(*HOT), fly(1), run(1), zoom(7, 3), run(1), pattern("pillars", 2, 4), colour(230, 70, 50),
        pattern("pillars", 2, 4), zoom(6, 1), pattern("pillars", 2, 4), run(2)]),
    section("cube", beats=16, look=3, items=[
        colour(*COLD), run(1), zoom(2, 10), run(1), pattern("spikes", 2, 4), zoom(5, 6), pattern("orb.rosa", 2, 4),
        colour(50, 90, 240), pattern("spikes", 2, 4), run(2)]),
    section("wave", beats=16, look=1, gap=320, items=[
        colour(*HOT), run(1), zoom(6, 8), pattern("pillars", 2, 4), colour(210, 60, 20), pattern("pillars", 2, 4),
        zoom(7, 5), pattern("pillars", 2, 4), run(3)]),
    section("spider", beats=16, look=3, gap=320, items=[
        colour(*COLD), pattern("flips", 2, 6, coin=coin(3)), zoom(5, 4), pattern("pad.azul", 2, 4), zoom(6, 2),
        pattern("flips", 2, 4), run(2)]),
    section("cube", beats=16, look=0, items=[
        colour(120, 60, 130), run(1), zoom(6, 6), run(1), pattern("spikes", 1, 4), pattern("platform", 2, 4),
        pattern("spikes", 1, 4), run(2)]),
])
