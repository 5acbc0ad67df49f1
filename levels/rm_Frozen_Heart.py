# Island 1, card 3: the speed climbs a step a phrase or two, from x0.5 to x5, each step named
# by its sign, and the fast phrases are as full as the slow ones; the size portals, a turn
# there and back, the purple pad and orb, the green pad and orb, a dash orb.
from levelkit import Level, coin, colour, fly, pattern, run, section, sign, zoom

BLACK = (0, 0, 0)

LEVEL = Level("rm_Frozen_Heart", song="s_Frozen_Heart", tinted_ground=True, sections=[
    section("cube", speed=0.5, beats=16, look=1, items=[
        colour(60, 40, 110), zoom(5, 3), run(2), pattern("spikes", 1, 4), colour(80, 60, 140),
        pattern("platform", 2, 4), pattern("spikes", 2, 4), sign("x1")]),
    section("cube", speed=1, beats=16, look=1, portals=["obj_portal_rosa"], items=[
        colour(200, 191, 231, s=10), zoom(4, 4), run(2), pattern("spikes", 2, 4), colour(170, 150, 220),
        pattern("pad.morado", 1, 4), pattern("spikes", 2, 4), sign("x2")]),
    section("robot", speed=2, beats=16, look=0, portals=["obj_portal_verde"], items=[
        colour(*BLACK), zoom(6, 5, later=1), run(2), pattern("spikes", 2, 4), colour(120, 90, 200),
        pattern("platform", 2, 4), pattern("orb.morado", 1, 4, coin=coin(3))]),
    section("ball", speed=2, beats=16, look=2, gap=320, items=[
        colour(90, 60, 170), fly(1), zoom(7, 8, later=1), pattern("flips", 3, 6), colour(110, 80, 190),
        pattern("pad.verde", 1, 4), pattern("orb.verde", 1, 4), sign("x3")]),
    section("wave", speed=3, beats=16, look=1, gap=360, items=[
        colour(*BLACK), zoom(5, 15, later=1), run(2), pattern("wave.zigzag", 1, 4), colour(140, 110, 220), zoom(4, 3),
        pattern("pillars", 2, 4, coin=coin(2)), pattern("wave.zigzag", 2, 4)]),
    section("cube", speed=3, beats=16, look=3, items=[
        colour(180, 160, 240), zoom(6, 6, later=1), run(2), pattern("portal.rojo", 1, 2), pattern("spikes", 2, 2), pattern("turn", 1, 2), zoom(6, 4),
        colour(150, 130, 230), pattern("spikes", 2, 2), pattern("portal.verde", 1, 2), pattern("platform", 3, 2),
        sign("x4")]),
    section("ship", speed=4, beats=16, look=2, gap=360, items=[
        colour(100, 70, 190), zoom(7, 10, later=1), run(1), pattern("pillars", 2, 4),
        pattern("pillars", 2, 4), zoom(6, 3), pattern("pillars", 2, 4), pattern("pillars", 2, 3)]),
    section("cube", speed=4, beats=16, look=1, items=[
        colour(*BLACK), zoom(5, 5, later=1), run(2), pattern("portal.naranja", 1, 2), pattern("spikes", 3, 2),
        colour(160, 140, 230), pattern("orb.dash_1", 1, 4), pattern("spikes", 3, 4), pattern("platform", 2, 2),
        sign("x5")]),
    section("cube", speed=5, beats=16, look=1, portals=["obj_portal_verde"], items=[
        colour(190, 180, 245), zoom(4, 12), run(2), pattern("spikes", 1, 4, coin=coin(1)), colour(210, 200, 250),
        pattern("platform", 3, 4), pattern("spikes", 3, 4), pattern("spikes", 2, 2)]),
    section("cube", speed=5, beats=16, look=1, items=[
        colour(255, 255, 255, s=10), zoom(3, 6), run(2), pattern("spikes", 3, 4), colour(230, 225, 255), zoom(5, 8),
        pattern("platform", 2, 4), pattern("platform", 3, 2), run(4), sign("uwu")]),
])
