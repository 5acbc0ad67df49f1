# Island 1, card 1: the first real level, forgiving. Cube, ball, robot, swing, jetpack, wave
# and ship, one phrase each, every press on a beat, each mode named by a sign before it.
from levelkit import Level, coin, colour, fly, pattern, run, section, sign, zoom

WHITE = (255, 255, 255)

LEVEL = Level("rm_Flower_Bazooka", song="s_Flower_Bazooka", tinted_ground=True, sections=[
    section("cube", beats=32, look=0, items=[
        colour(191, 244, 250, s=10), zoom(5, 3), sign("Hold"),
        run(2), pattern("spikes", 1, 4), pattern("spikes", 1, 4), colour(*WHITE),
        pattern("platform", 1, 4), run(2), sign("Hold"),
        colour(120, 200, 255), pattern("spikes", 1, 4, coin=coin(1)), zoom(4, 2),
        pattern("pad.rosa", 1, 4), run(2), colour(*WHITE), pattern("platform", 1, 4), zoom(6, 5),
        run(2), sign("Ball")]),
    section("ball", beats=16, look=1, gap=360, items=[
        colour(255, 190, 120), fly(1), zoom(7, 4, later=1), pattern("flips", 1, 8), zoom(6, 2), colour(*WHITE),
        pattern("flips", 1, 6), sign("Robot")]),
    section("robot", beats=16, look=0, portals=["obj_portal_flip_a"], items=[
        colour(150, 255, 170), fly(0), zoom(5, 6, later=1), run(2), pattern("spikes", 1, 4), colour(*WHITE),
        pattern("platform", 1, 4), zoom(4, 3), pattern("spikes", 1, 4), sign("Swing")]),
    section("swing", beats=16, look=2, gap=360, portals=["obj_portal_flip_b"], items=[
        colour(255, 160, 200), fly(1), zoom(8, 2, later=1), run(2), pattern("pillars", 1, 4, coin=coin(3)),
        colour(230, 140, 255), pattern("pillars", 1, 4), pattern("spikes", 1, 4), sign("Jet :o")]),
    section("jetpack", beats=16, look=3, gap=360, items=[
        colour(*WHITE), zoom(6, 10, later=1), run(2), pattern("pillars", 1, 4), colour(255, 230, 120),
        pattern("pillars", 1, 4), zoom(5, 1), pattern("pillars", 1, 4), sign("Swing")]),
    section("swing", beats=16, look=2, gap=360, items=[
        colour(200, 170, 255), zoom(7, 3, later=1), run(2), pattern("spikes", 1, 4), colour(*WHITE),
        pattern("pillars", 1, 4), pattern("spikes", 1, 4), sign("Wave")]),
    section("wave", beats=16, look=1, gap=360, items=[
        colour(120, 230, 230), zoom(6, 4, later=1), run(2), pattern("pillars", 1, 4), colour(90, 200, 255),
        pattern("pillars", 1, 4), colour(160, 255, 255), pattern("pillars", 1, 4), sign("Ship")]),
    section("ship", beats=16, look=3, gap=360, items=[
        colour(255, 200, 170), zoom(2, 8, later=1), run(1), zoom(5, 5), run(1), pattern("pillars", 1, 4, coin=coin(2)),
        colour(255, 170, 120), pattern("pillars", 1, 4), colour(250, 220, 160), pattern("pillars", 1, 4)]),
    section("cube", beats=32, look=0, items=[
        colour(*WHITE), zoom(6, 3, later=1), run(2), pattern("spikes", 1, 4), colour(180, 230, 255),
        pattern("pad.rosa", 1, 4), colour(150, 210, 250), pattern("spikes", 1, 4), colour(*WHITE),
        pattern("platform", 1, 4), colour(200, 240, 255), fly(0), pattern("spikes", 1, 4),
        colour(170, 220, 255), zoom(5, 2), pattern("spikes", 1, 4), run(2), colour(191, 230, 240),
        sign("Thanks"), colour(230, 250, 255)]),
])
