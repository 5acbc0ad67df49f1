# Challenge 1, stage 1: a cube run over triple spikes, a tight ship corridor, and the cube again
# at double speed while the colours flash by fast.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_1", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("cube", beats=16, look=0, items=[
        zoom(6, 10), colour(213, 2, 150), run(2), pattern("spikes", 3, 4), colour(0, 86, 215),
        pattern("platform", 3, 4), colour(64, 202, 13), pattern("spikes", 3, 4)]),
    section("ship", beats=16, look=1, gap=320, items=[
        colour(205, 4, 210), run(1), pattern("pillars", 3, 4), colour(211, 3, 3), pattern("pillars", 3, 4),
        colour(0, 215, 134), pattern("pillars", 3, 4), colour(16, 0, 215)]),
    section("cube", speed=2, beats=16, look=0, items=[
        colour(211, 102, 2, s=3), run(2), pattern("spikes", 3, 4), colour(98, 80, 135, s=3),
        pattern("platform", 3, 4), colour(191, 23, 133, s=3), pattern("spikes", 3, 4), colour(80, 80, 80, s=3)]),
])
