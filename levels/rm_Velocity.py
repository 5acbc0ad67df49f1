# Island 3, card 1: a forgiving run that gathers speed: cube, robot, ship, leon, ball, ufo
# and jetpack, the speed stepping up for the last phrases, a smiling sign at every turn.
from levelkit import Level, coin, colour, fly, pattern, run, section, sign, zoom

PINK = (251, 129, 254)
SMILE = ":D"

LEVEL = Level("rm_Velocity", song="s_Velocity", sections=[
    section("cube", beats=32, look=2, items=[
        colour(*PINK, s=10), zoom(5, 3), sign(SMILE), run(2), pattern("spikes", 1, 4), colour(255, 190, 250),
        pattern("spikes", 1, 4, coin=coin(3)), pattern("platform", 1, 4), zoom(4, 2), pattern("spikes", 1, 2),
        colour(230, 150, 255), pattern("pad.rosa", 1, 4), run(2), pattern("platform", 1, 4),
        colour(*PINK), pattern("spikes", 1, 4), run(2), sign(SMILE)]),
    section("robot", beats=16, look=0, items=[
        colour(200, 120, 255), zoom(6, 5, later=1), run(2), pattern("spikes", 1, 4), colour(220, 160, 255),
        pattern("platform", 1, 4), pattern("spikes", 1, 4), sign(SMILE)]),
    section("ship", beats=16, look=3, gap=360, items=[
        colour(160, 110, 250), fly(1), zoom(7, 4, later=1), run(2), pattern("pillars", 1, 4, coin=coin(2)),
        colour(190, 140, 255), pattern("pillars", 1, 4), zoom(6, 1), pattern("pillars", 1, 4), colour(170, 120, 250), sign(SMILE)]),
    section("leon", beats=16, look=1, items=[
        colour(255, 160, 230), zoom(6, 6, later=1), run(2), pattern("spikes", 1, 4), colour(255, 180, 240),
        sign(SMILE), pattern("spikes", 1, 4), colour(255, 200, 245), zoom(7, 8), pattern("spikes", 1, 4), sign(SMILE)]),
    section("ball", beats=16, look=2, gap=360, items=[
        colour(140, 120, 255), zoom(6, 4, later=1), pattern("flips", 1, 8), colour(170, 140, 255), sign(SMILE),
        zoom(5, 3), pattern("flips", 1, 6), colour(150, 130, 250), sign(SMILE)]),
    section("cube", beats=16, look=0, items=[
        colour(255, 200, 250), zoom(5, 5), run(2), pattern("pad.rosa", 1, 4), colour(240, 170, 250),
        pattern("platform", 1, 4), pattern("spikes", 1, 4), sign(SMILE)]),
    section("ufo", beats=16, look=3, gap=360, items=[
        colour(120, 100, 230), zoom(7, 3, later=1), run(2), pattern("pillars", 1, 4), colour(150, 120, 240), sign(SMILE),
        pattern("pillars", 1, 4), colour(130, 110, 235), pattern("pillars", 1, 4), sign(SMILE)]),
    section("robot", beats=16, look=1, items=[
        colour(255, 150, 220), zoom(5, 2, later=1), run(2), pattern("spikes", 1, 4, coin=coin(1)),
        colour(250, 170, 235), pattern("platform", 1, 4), zoom(4, 10), pattern("spikes", 1, 4), sign(SMILE)]),
    section("jetpack", beats=16, look=2, gap=360, items=[
        colour(180, 120, 255), zoom(6, 5, later=1), run(2), pattern("pillars", 1, 4), colour(200, 140, 255),
        pattern("pillars", 1, 4), colour(170, 110, 250), pattern("pillars", 1, 4), sign(SMILE)]),
    section("cube", speed=2, beats=16, look=0, items=[
        colour(255, 170, 240), fly(0), zoom(3, 6, later=1), run(2), pattern("spikes", 1, 4), colour(245, 150, 245),
        zoom(5, 4), pattern("platform", 1, 4), colour(235, 140, 250), pattern("spikes", 1, 4), sign(SMILE)]),
    section("cube", speed=2, beats=16, look=2, items=[
        colour(255, 210, 255), zoom(6, 3), run(2), pattern("spikes", 1, 4), colour(*PINK),
        pattern("platform", 1, 4), colour(255, 230, 255), zoom(4, 7), run(4), colour(*PINK), run(2)]),
])
