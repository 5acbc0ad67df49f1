# Island 3, card 3: tighter patterns at double speed in the ground phrases: cube, robot and
# leon (over long pits) between ball, ship, spider and swing; dash orbs over spike rows, a
# blue pad in the spider. White flashes open the phrases that turn harder.
from levelkit import Level, coin, colour, fly, pattern, run, section, zoom

LILAC = (181, 154, 237)
WHITE = (255, 255, 255)

LEVEL = Level("rm_Essence", song="s_Essence", sections=[
    section("cube", beats=16, look=3, items=[
        colour(*LILAC, s=10), zoom(5, 4), run(2), pattern("spikes", 2, 4), colour(160, 130, 225),
        pattern("platform", 2, 4), colour(140, 110, 210), pattern("spikes", 2, 4), run(2)]),
    section("robot", speed=2, beats=16, look=0, items=[
        colour(*WHITE), zoom(6, 6, later=1), run(2), pattern("spikes", 2, 4), colour(170, 140, 230),
        pattern("orb.dash_1", 2, 4), colour(150, 120, 220), pattern("platform", 2, 4), run(2)]),
    section("ball", speed=2, beats=16, look=1, gap=320, items=[
        colour(120, 90, 200), fly(1), zoom(7, 5, later=1), pattern("flips", 2, 6), colour(100, 80, 190),
        pattern("orb.azul", 2, 4), colour(130, 100, 210), pattern("flips", 2, 6)]),
    section("leon", beats=16, look=2, items=[
        colour(*WHITE), zoom(6, 8, later=1), run(2), pattern("pit", 2, 4), colour(190, 170, 240),
        pattern("pit", 3, 4), colour(170, 150, 235), pattern("pit", 2, 4, coin=coin(3)), run(2)]),
    section("ship", speed=2, beats=16, look=3, gap=320, items=[
        colour(90, 60, 170), zoom(7, 3, later=1), run(2), pattern("pillars", 2, 4), colour(110, 80, 185),
        pattern("pillars", 2, 4, coin=coin(2)), colour(80, 50, 160), pattern("pillars", 2, 4), run(2)]),
    section("cube", speed=2, beats=16, look=0, items=[
        colour(*WHITE), zoom(4, 2, later=1), run(2), pattern("spikes", 3, 4), colour(200, 180, 245),
        pattern("orb.dash_1", 2, 4), colour(180, 160, 240), zoom(5, 6), pattern("platform", 3, 4), run(2)]),
    section("spider", speed=2, beats=16, look=1, gap=320, items=[
        colour(110, 70, 190), zoom(6, 4, later=1), pattern("flips", 2, 6), colour(90, 60, 180),
        pattern("pad.azul", 2, 4), colour(120, 90, 200), pattern("flips", 3, 6)]),
    section("robot", speed=2, beats=16, look=2, items=[
        colour(*WHITE), zoom(8, 10, later=1), run(2), pattern("spikes", 3, 4), colour(195, 175, 245),
        pattern("platform", 2, 4), colour(175, 155, 235), pattern("orb.morado", 2, 4), run(2)]),
    section("cube", speed=2, beats=16, look=0, items=[
        colour(100, 70, 180), zoom(7, 7, later=1), run(2), pattern("spikes", 3, 4), colour(80, 60, 170),
        pattern("spikes", 3, 4), colour(110, 80, 190), pattern("platform", 3, 4), run(2)]),
    section("leon", beats=16, look=3, items=[
        colour(*WHITE), zoom(5, 3, later=1), run(2), pattern("pit", 3, 4), colour(200, 185, 245),
        pattern("pit", 3, 4, coin=coin(1)), colour(185, 165, 240), zoom(6, 5), pattern("pit", 2, 4), colour(210, 195, 250),
        run(2)]),
    section("swing", speed=2, beats=16, look=2, gap=320, items=[
        colour(120, 90, 200), zoom(6, 5), run(2), pattern("pillars", 2, 4), colour(100, 70, 190),
        pattern("pillars", 2, 4), colour(130, 100, 210), pattern("spikes", 2, 4), run(2)]),
    section("cube", speed=2, beats=16, look=3, items=[
        colour(*WHITE), zoom(3, 2, later=1), run(2), pattern("spikes", 3, 4), colour(190, 170, 240),
        pattern("platform", 3, 4), colour(*LILAC, s=2), run(4), colour(200, 190, 250), run(2)]),
])
