# Island 2, card 3: a planet's night, in deep blues and violets, at double speed for most of
# the run. Cube, ship, ufo, ball, wave and spider; the ship's phrase opens the view to its
# widest, slowly; the middle drop beats red on every other beat; the cube runs over a gap
# that is not there.
from levelkit import Level, coin, colour, fly, pattern, run, section, zoom

# The ordinary colour triggers (s 1) in their order along the run; each paint() places the
# next. The pulse (pulse_red/pulse_dark) and the opening colour stand apart.
NIGHT = [
    (40, 30, 110), (70, 40, 150), (30, 60, 140), (90, 50, 170),
    (50, 40, 130), (20, 20, 80), (80, 30, 140), (40, 70, 160),
    (100, 60, 180), (60, 30, 120), (30, 50, 150),
    (70, 20, 110), (110, 40, 160), (50, 60, 170),
    (90, 70, 190), (40, 40, 120), (120, 50, 170),
    (60, 80, 180), (30, 30, 100), (80, 60, 160),
    (120, 40, 70), (100, 30, 60),
    (50, 30, 130), (70, 50, 160), (40, 80, 170), (90, 40, 150),
    (30, 40, 120), (60, 60, 170), (100, 50, 180), (50, 90, 190),
    (80, 40, 140), (40, 60, 150), (110, 60, 170), (60, 30, 110),
    (30, 70, 160), (90, 30, 130), (50, 50, 150),
    (60, 50, 140), (40, 40, 120), (80, 60, 170), (100, 40, 150), (70, 90, 200),
    (40, 30, 110), (60, 40, 140), (90, 60, 170), (120, 80, 200), (150, 110, 220),
    (20, 20, 70), (50, 40, 120), (30, 60, 150), (70, 50, 160)]
_night = iter(NIGHT)


def paint():
    return colour(*next(_night))


def pulse_red():
    return colour(225, 0, 0, s=3)


def pulse_dark():
    return colour(50, 0, 0)


LEVEL = Level("rm_Sphere", song="s_Sphere", sections=[
    section("cube", beats=16, look=1, items=[
        colour(230, 115, 0, s=10), run(1), zoom(5, 4), paint(), run(1), pattern("spikes", 2, 4), paint(),
        pattern("platform", 2, 4), zoom(4, 6), paint(), pattern("spikes", 3, 4), paint(), run(2)]),
    # The widest view opens at the slowest rate, over the whole phrase.
    section("ship", beats=16, look=0, gap=320, items=[
        paint(), fly(1), run(1), zoom(12, 0.6), pattern("pillars", 2, 4), paint(), pattern("pillars", 2, 4),
        paint(), pattern("pillars", 2, 4), paint(), run(2), paint(), run(1)]),
    section("cube", speed=2, beats=16, look=2, items=[
        paint(), run(1), zoom(6, 5), run(1), pattern("spikes", 2, 4, coin=coin(3)), paint(),
        pattern("orb.amarillo", 2, 4),
        zoom(4, 3), paint(), pattern("platform", 3, 4), paint(), run(2)]),
    section("ufo", speed=2, beats=16, look=1, gap=320, items=[
        paint(), fly(1), run(1), zoom(7, 6), pattern("pillars", 2, 4), paint(), pattern("pillars", 2, 4),
        zoom(6, 3), paint(), pattern("pillars", 3, 4), paint(), run(3)]),
    section("cube", speed=2, beats=16, look=3, items=[
        paint(), run(1), zoom(5, 8), run(1), pattern("spikes", 2, 4), paint(), pattern("hidden_block", 1, 4),
        zoom(3, 5), paint(), pattern("spikes", 3, 4), paint(), run(2)]),
    section("ball", speed=2, beats=16, look=2, gap=300, items=[
        paint(), fly(0), pattern("flips", 2, 6), zoom(6, 4), paint(), pattern("pad.verde", 2, 4), paint(),
        zoom(7, 10), pattern("flips", 3, 4, coin=coin(2)), paint(), run(2)]),
    # The drop: the background beats red on every other beat, the view thrown wide.
    section("cube", speed=2, beats=16, look=0, items=[
        pulse_red(), run(1), zoom(10, 15), run(1), pattern("spikes", 2, 2), pulse_dark(), pattern("spikes", 2, 2),
        pulse_red(), pattern("spikes", 3, 2), pulse_dark(), pattern("spikes", 2, 2), pulse_red(),
        pattern("spikes", 2, 2), pulse_dark(), zoom(5, 10), pattern("spikes", 3, 2), pulse_red(), run(2)]),
    section("ship", speed=2, beats=16, look=1, gap=320, items=[
        pulse_dark(), fly(1), run(1), zoom(8, 5), run(1), pulse_red(), pattern("pillars", 2, 4), pulse_dark(),
        pattern("pillars", 2, 4), paint(), zoom(9, 4), pattern("pillars", 2, 4), paint(), run(2)]),
    section("wave", speed=2, beats=16, look=3, gap=320, items=[
        paint(), fly(1), run(1), zoom(6, 6), pattern("pillars", 2, 4), paint(), pattern("pillars", 3, 4),
        zoom(5, 10), paint(), pattern("pillars", 2, 4), paint(), run(1), zoom(4, 2, later=-1), paint(), run(2)]),
    section("spider", speed=2, beats=16, look=0, gap=320, items=[
        paint(), pattern("flips", 3, 6), zoom(7, 7), paint(), pattern("pad.azul", 2, 4), zoom(6, 20), paint(),
        pattern("flips", 2, 4, coin=coin(1)), paint(), run(1), paint(), run(1)]),
    section("cube", speed=2, beats=16, look=2, items=[
        paint(), fly(0), run(1), zoom(4, 4), run(1), pattern("spikes", 3, 4), paint(), pattern("orb.amarillo", 2, 4),
        zoom(3, 12), paint(), pattern("spikes", 3, 4), paint(), run(1), paint(), run(1)]),
    section("ufo", speed=2, beats=16, look=1, gap=320, items=[
        paint(), run(1), zoom(7, 2), pattern("pillars", 2, 4), paint(), pattern("pillars", 2, 4), zoom(6, 8),
        paint(), pattern("pillars", 3, 4), paint(), run(3)]),
    section("cube", beats=16, look=1, items=[
        paint(), fly(0), run(1), zoom(5, 5), run(1), pattern("spikes", 2, 4), paint(), pattern("platform", 2, 4),
        zoom(6, 2), paint(), pattern("spikes", 2, 4), paint(), run(1), paint(), run(1)]),
])
assert next(_night, None) is None, "every colour of the list is placed"
