# Challenge 1, stage 5: a ball in the dark, then a ufo between close pillars.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_5", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("ball", speed=2, beats=16, look=2, gap=280, items=[
        zoom(6, 10, later=1), colour(120, 30, 80), pattern("flips", 3, 6), colour(0, 0, 0), pattern("flips", 3, 8)]),
    section("ufo", beats=16, look=1, gap=300, items=[
        colour(87, 170, 85), run(1), pattern("pillars", 3, 6), colour(100, 100, 100), pattern("pillars", 3, 6)]),
])
