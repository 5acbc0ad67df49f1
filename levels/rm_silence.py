# Island 5, card 2: cube, ship, ball and wave, and in the middle the silence: the ground opens,
# the cube falls into a black pit and the chase monster comes after it from behind, at the
# pit's depth; back on the ground, once it is gone, the second one meets it from ahead.
from levelkit import Level, coin, colour, fly, pattern, run, section, sequence, zoom

BLOOD = (200, 0, 0)

LEVEL = Level("rm_silence", song="s_Silence", width=28100, sections=[
    section("cube", beats=16, look=1, items=[
        colour(175, 0, 0), zoom(4, 6), run(2), pattern("spikes", 1, 4, coin=coin(1)), colour(64, 0, 128),
        pattern("platform", 1, 4), colour(174, 6, 198), pattern("spikes", 1, 4), zoom(7, 1, later=3)]),
    section("ship", beats=16, look=0, gap=360, items=[
        colour(0, 0, 128), fly(1), run(1), pattern("pillars", 1, 4), colour(100, 100, 5), pattern("pillars", 2, 4),
        colour(150, 25, 100), pattern("pillars", 1, 4), fly(0)]),
    section("ball", beats=16, look=2, gap=320, items=[
        colour(225, 0, 0), zoom(10, 8, later=1), pattern("flips", 1, 6), colour(100, 0, 200), zoom(7, 3),
        pattern("flips", 2, 6, coin=coin(2)), colour(180, 0, 10)]),
    section("cube", beats=16, look=3, items=[
        colour(125, 20, 20), zoom(5, 2, later=1), run(2), pattern("spikes", 1, 2), pattern("spikes", 2, 2), zoom(4, 1),
        pattern("pad.amarillo", 1, 4),
        colour(0, 0, 125), pattern("orb.amarillo", 1, 4)]),
    # The pit: the monster of the first chase runs at this depth.
    section("cube", beats=16, look=1, drop=850, items=[
        colour(0, 0, 0), zoom(6, 10), run(3), sequence(1), colour(*BLOOD), pattern("spikes", 1, 4),
        pattern("platform", 1, 4), pattern("spikes", 1, 4)]),
    section("cube", beats=16, look=1, items=[
        zoom(4, 5), run(2), pattern("spikes", 1, 4), zoom(5, 2), pattern("platform", 1, 4), zoom(6, 5),
        # Once the first monster is gone (every lower half follows the first upper half).
        sequence(2), pattern("spikes", 1, 4)]),
    section("wave", beats=16, look=2, gap=360, items=[
        colour(213, 0, 207), zoom(10, 16, later=1), run(1), pattern("pillars", 1, 4), colour(1, 1, 211),
        pattern("pillars", 2, 4), pattern("pillars", 1, 4)]),
    section("cube", beats=16, look=3, items=[
        colour(*BLOOD), zoom(3, 3, later=1), run(2), pattern("spikes", 2, 4), zoom(2, 10), pattern("spikes", 1, 2),
        zoom(6, 10), pattern("platform", 2, 4, coin=coin(3)), pattern("spikes", 2, 4)]),
    section("cube", beats=10, look=1, items=[
        colour(255, 255, 0), zoom(6, 2), run(2), pattern("spikes", 1, 4), pattern("pad.rosa", 1, 4)]),
], placement=[
    colour(175, 0, 0), colour(64, 0, 128), colour(174, 6, 198), colour(0, 0, 128), colour(100, 100, 5),
    zoom(4, 6), colour(150, 25, 100), zoom(7, 1),
    colour(225, 0, 0), colour(100, 0, 200), colour(180, 0, 10), colour(125, 20, 20), colour(0, 0, 125),
    zoom(10, 8), zoom(7, 3), zoom(5, 2), zoom(4, 1),
    colour(0, 0, 0), colour(*BLOOD),
    fly(1), fly(0),
    zoom(6, 10), zoom(4, 5), zoom(5, 2), zoom(6, 5), zoom(3, 3), zoom(10, 16), zoom(2, 10),
    sequence(1), sequence(2),
    zoom(6, 10), colour(213, 0, 207), colour(1, 1, 211), colour(*BLOOD), colour(255, 255, 0), zoom(6, 2),
    coin(1), coin(2), coin(3)])
