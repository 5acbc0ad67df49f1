# Challenge 1, stage 3: a robot at double speed, a spider flipping on every beat, and the
# robot again.
from levelkit import Level, colour, pattern, run, section, zoom

LEVEL = Level("rm_challenge_01_3", song="Sweet_Dreams", end="obj_meta_challenge", sections=[
    section("robot", speed=2, beats=16, look=1, items=[
        zoom(6, 10, later=1), colour(0, 150, 120), run(2), pattern("spikes", 3, 4), pattern("platform", 3, 4),
        pattern("spikes", 3, 4)]),
    section("spider", beats=16, look=0, gap=280, items=[
        colour(170, 0, 170), run(1), pattern("flips.beat", 2, 5), colour(120, 120, 0),
        pattern("flips.beat", 2, 8)]),
    section("robot", speed=2, beats=16, look=3, items=[
        colour(0, 0, 200), run(2), pattern("platform", 3, 4), pattern("spikes", 3, 4), pattern("spikes", 3, 4)]),
])
