# Challenge 1, stage 10: the last: a cube over triple spikes, a ship between pillars on every
# beat, and a wave through a narrow corridor.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_10", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("cube", beats=16, look=3, items=[
        zoom(6, 10), colour(120, 30, 80), run(2), pattern("spikes", 3, 4), pattern("platform", 3, 4),
        pattern("spikes", 3, 4)]),
    section("ship", beats=16, look=2, gap=320, items=[run(1), pattern("pillars", 3, 6), pattern("pillars", 3, 6)]),
    section("wave", beats=16, look=1, gap=280, items=[run(1), pattern("pillars", 3, 6), pattern("pillars", 3, 6)]),
])
