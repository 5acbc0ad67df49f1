# Island 5, card 5: the game's hardest level and its longest room (the code sets 40200):
# speed x3 and x4, every pattern at its tightest, cube, wave, robot, ship, ufo and wave again; the
# view sways a quarter degree a frame one way and back in the fifth phrase. Two coins share
# slot 3: whichever is reached first earns it, and the other goes.
from levelkit import Level, coin, colour, fly, pattern, rotation, run, section, zoom

LEVEL = Level("rm_paradice", song="s_Paradice_On_E", width=40200, sections=[
    section("cube", speed=3, beats=16, look=1, items=[
        colour(167, 0, 0), fly(1), run(2), pattern("spikes", 4, 4, coin=coin(3)), colour(50, 0, 0), zoom(3, 3),
        pattern("spikes", 4, 4), zoom(4, 1), pattern("spikes", 4, 4, coin=coin(1)), fly(1)]),
    section("wave", speed=3, beats=16, look=2, gap=320, items=[
        zoom(6, 2, later=1), run(1), pattern("pillars", 3, 4), zoom(5, 10), pattern("pillars", 2, 4), pattern("pillars", 3, 4),
        fly(0)]),
    section("robot", speed=3, beats=16, look=3, items=[
        zoom(6, 10, later=1), run(2), pattern("spikes", 4, 4), zoom(6, 15), pattern("platform", 3, 4, coin=coin(2)),
        zoom(7, 15), colour(125, 30, 50), pattern("spikes", 4, 4)]),
    # The sway: a quarter degree a frame for eight beats, back for eight, upright at the next phrase.
    section("cube", speed=3, beats=16, look=1, items=[
        rotation(500, 0.25), colour(167, 5, 142), zoom(5, 3, later=1), run(2), pattern("spikes", 4, 4), zoom(5, 10), run(2),
        rotation(1000, 0.25), pattern("pad.amarillo", 3, 4), zoom(6, 10), pattern("spikes", 4, 4)]),
    section("ship", speed=3, beats=16, look=0, gap=320, items=[
        rotation(0, 0), colour(0, 0, 142), zoom(8, 5, later=1), run(1), pattern("pillars", 2, 4), colour(0, 55, 0), zoom(5, 10),
        pattern("pillars", 2, 4), zoom(7, 5), pattern("pillars", 2, 4)]),
    section("ufo", speed=3, beats=16, look=2, gap=320, items=[
        colour(42, 32, 52), zoom(6, 15, later=1), run(1), pattern("pillars", 3, 4), colour(135, 135, 0), zoom(5, 5),
        pattern("pillars", 3, 4), pattern("pillars", 3, 4)]),
    section("cube", speed=4, beats=16, look=3, items=[
        colour(0, 135, 0), zoom(3, 30, later=1), run(2), pattern("spikes", 5, 4), zoom(5, 1), pattern("spikes", 5, 4),
        colour(128, 0, 0), pattern("spikes", 4, 4, coin=coin(3))]),
    section("wave", speed=3, beats=16, look=0, gap=320, items=[
        colour(128, 0, 255), zoom(6, 10, later=1), run(1), pattern("pillars", 3, 4), zoom(4, 20), pattern("pillars", 3, 4),
        zoom(5, 4), pattern("pillars", 3, 4)]),
    section("cube", speed=3, beats=16, look=1, items=[
        colour(164, 82, 0), zoom(4, 1, later=1), run(2), pattern("spikes", 4, 4), zoom(5, 5), pattern("orb.amarillo", 3, 4),
        pattern("spikes", 4, 4), fly(0)]),
], placement=[
    fly(1), coin(3), coin(3), colour(167, 0, 0),
    rotation(500, 0.25), rotation(1000, 0.25), rotation(0, 0),
    colour(50, 0, 0), zoom(3, 3), zoom(4, 1), coin(1), fly(1), zoom(6, 2), zoom(5, 10), fly(0), zoom(6, 10),
    zoom(6, 15), coin(2), zoom(7, 15),
    colour(125, 30, 50), colour(167, 5, 142), colour(0, 0, 142), colour(0, 55, 0), colour(42, 32, 52),
    colour(135, 135, 0), colour(0, 135, 0), colour(128, 0, 0), colour(128, 0, 255), colour(164, 82, 0),
    zoom(5, 3), zoom(5, 10), zoom(6, 10), zoom(8, 5), zoom(5, 10), zoom(3, 30), zoom(6, 15), zoom(5, 5), zoom(7, 5),
    zoom(5, 1), zoom(6, 10), zoom(4, 20), zoom(5, 4), zoom(4, 1), zoom(5, 5),
    fly(0)])
