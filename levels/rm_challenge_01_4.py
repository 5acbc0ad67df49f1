# Challenge 1, stage 4: a ship through pillars on every beat, then the cube at triple speed,
# a yellow pad throwing it over five spikes.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_4", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("ship", beats=16, look=3, gap=320, items=[
        zoom(6, 10, later=1), colour(74, 26, 134), run(1), pattern("pillars", 3, 6), colour(44, 89, 116),
        pattern("pillars", 3, 6)]),
    section("cube", speed=3, beats=16, look=2, items=[
        colour(100, 100, 100), run(2), pattern("spikes", 3, 4), pattern("pad.amarillo", 3, 2),
        pattern("platform", 3, 4), colour(21, 158, 1), pattern("spikes", 3, 4)]),
])
