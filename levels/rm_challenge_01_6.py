# Challenge 1, stage 6: a swing through pillars, a robot at double speed, and a wave.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_6", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("swing", beats=16, look=0, gap=320, items=[
        zoom(6, 10, later=1), colour(120, 30, 80), run(1), pattern("pillars", 3, 6), colour(44, 4, 147),
        pattern("pillars", 3, 6)]),
    section("robot", speed=2, beats=16, look=3, items=[
        colour(129, 4, 147), run(2), pattern("spikes", 3, 4), colour(255, 128, 0), pattern("platform", 3, 4),
        pattern("spikes", 3, 4)]),
    section("wave", beats=16, look=1, gap=300, items=[
        colour(80, 80, 80), run(1), pattern("pillars", 3, 6), colour(200, 200, 0), pattern("pillars", 3, 6)]),
])
