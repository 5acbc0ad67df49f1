# Challenge 1, stage 2: a ufo close in, a wave whose view breathes in and out with the beat,
# and a ball on a narrow track under a slow close-in.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_2", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("ufo", beats=16, look=2, gap=320, items=[
        zoom(4, 10, later=1), colour(146, 104, 223), run(1), pattern("pillars", 3, 4), colour(158, 80, 101),
        pattern("pillars", 3, 4), colour(82, 72, 255), pattern("pillars", 3, 4), colour(255, 72, 72)]),
    section("wave", beats=16, look=1, gap=300, items=[
        colour(247, 81, 205), zoom(6, 10, later=1), run(1), pattern("pillars", 3, 4), zoom(8, 10),
        pattern("pillars", 3, 4), zoom(6, 10), pattern("pillars", 3, 4), zoom(8, 10)]),
    section("ball", beats=16, look=3, gap=280, items=[
        zoom(6, 10, later=1), colour(20, 10, 70), pattern("flips", 3, 4), colour(0, 185, 0), zoom(3, 2),
        pattern("flips", 3, 8)]),
])
