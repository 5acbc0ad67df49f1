# Challenge 1, stage 9: a ship and a ball, then a cube run under a view that leans one way and
# the other on the beat and stands upright again.
from levelkit import Level, colour, pattern, rotation, run, section, zoom

LEVEL = Level("rm_challenge_01_9", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("ship", beats=16, look=0, gap=320, items=[
        zoom(6, 10, later=1), colour(202, 53, 90), run(1), pattern("pillars", 3, 6), colour(0, 200, 200),
        pattern("pillars", 3, 6)]),
    section("ball", speed=2, beats=16, look=2, gap=280, items=[
        colour(0, 0, 0), pattern("flips", 3, 6), colour(200, 0, 0), pattern("flips", 3, 8)]),
    section("cube", speed=2, beats=16, look=1, items=[
        colour(0, 0, 0), run(2), colour(200, 100, 0), rotation(500, 0.5), pattern("spikes", 3, 2),
        colour(0, 200, 200), rotation(1000, 0.5), pattern("spikes", 3, 4), rotation(0, 0.5),
        pattern("platform", 3, 4), rotation(1000, 0.5), pattern("spikes", 3, 2), rotation(500, 0.5),
        pattern("spikes", 3, 2), rotation(0, 0.5)]),
])
