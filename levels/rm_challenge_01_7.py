# Challenge 1, stage 7: the strobe: the colour changes on every other beat over a cube and a
# ship, then on every bar over a spider.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_7", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("cube", speed=2, beats=16, look=1, items=[
        zoom(6, 10), colour(106, 119, 149), run(2), colour(255, 128, 0), pattern("spikes", 3, 2),
        colour(0, 255, 0), pattern("spikes", 3, 2), colour(0, 255, 255), pattern("platform", 3, 4),
        colour(106, 119, 149), pattern("spikes", 3, 2), colour(0, 0, 0), pattern("spikes", 3, 2),
        colour(0, 255, 255)]),
    section("ship", beats=16, look=0, gap=320, items=[
        colour(255, 128, 0), run(1), pattern("pillars", 3, 2), colour(100, 100, 100), pattern("pillars", 3, 2),
        colour(0, 255, 0), pattern("pillars", 3, 2), colour(0, 0, 0), pattern("pillars", 3, 2),
        colour(100, 100, 100), pattern("pillars", 3, 2), colour(100, 100, 100), pattern("pillars", 3, 2),
        colour(0, 0, 0), pattern("pillars", 3, 2), colour(0, 255, 255)]),
    section("spider", speed=2, beats=16, look=3, gap=280, items=[
        colour(255, 255, 0), pattern("flips", 3, 4), colour(70, 70, 70), pattern("flips", 3, 4),
        colour(0, 0, 0), pattern("flips", 3, 4), colour(255, 0, 128), pattern("flips", 3, 3),
        colour(255, 0, 128)]),
])
