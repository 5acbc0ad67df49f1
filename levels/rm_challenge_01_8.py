# Challenge 1, stage 8: speed: a wide view over a cube at four times the speed and a wave at
# three.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_8", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("cube", speed=4, beats=16, look=2, items=[
        zoom(8, 10), colour(118, 5, 146), run(2), pattern("spikes", 3, 4), pattern("pad.amarillo", 3, 2),
        pattern("platform", 3, 4), pattern("spikes", 3, 4)]),
    section("wave", speed=3, beats=16, look=1, gap=320, items=[
        colour(0, 0, 0), run(1), pattern("pillars", 3, 6), colour(38, 92, 113), pattern("pillars", 3, 6)]),
])
