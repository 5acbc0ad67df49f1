# Island 2, card 4: the island's last and hardest level, in dark sea greens and acid
# yellows, at double and triple speed. Cube, wave, ball, robot, ship, spider, ufo and leon,
# the tightest patterns of the library, the view zooming in and out three times a phrase
# (snapping at the fastest rate where a phrase drops in).
from levelkit import Level, coin, colour, fly, pattern, run, section, zoom

# The ordinary colour triggers (s 1) in their order along the run; each paint() places the
# next. The opening and closing colours and the three quicker ones (s 2) stand apart.
DEEP = [
    (0, 70, 60), (20, 100, 80), (10, 50, 60),
    (0, 90, 90), (30, 120, 70), (10, 60, 50), (60, 130, 20),
    (20, 80, 70), (0, 60, 80), (40, 110, 60),
    (10, 70, 90), (50, 140, 40), (0, 50, 40),
    (20, 90, 60), (70, 150, 10), (10, 60, 70), (30, 100, 90),
    (0, 80, 70), (40, 120, 50), (10, 40, 50),
    (20, 70, 80), (60, 140, 30), (0, 60, 60),
    (10, 90, 70), (30, 110, 80), (0, 50, 70),
    (20, 60, 50), (0, 100, 90), (50, 130, 30), (10, 70, 60),
    (30, 90, 50), (0, 70, 90), (60, 120, 20),
    (10, 80, 60), (40, 100, 70), (0, 60, 50),
    (20, 90, 80), (0, 50, 60), (70, 140, 20), (10, 70, 70),
    (30, 100, 60), (0, 80, 90), (50, 120, 40),
    (10, 60, 40), (20, 100, 70), (40, 130, 30), (0, 90, 80),
    (20, 70, 50), (60, 150, 20), (10, 80, 90), (30, 60, 40)]
_deep = iter(DEEP)


def paint():
    return colour(*next(_deep))


LEVEL = Level("rm_Dimension", song="s_Dimension", sections=[
    section("cube", beats=16, look=3, items=[
        colour(230, 115, 0, s=10), run(1), zoom(5, 5), run(1), pattern("spikes", 3, 4), paint(),
        pattern("platform", 3, 4),
        zoom(4, 20), paint(), pattern("spikes", 3, 4), zoom(6, 3, later=-2), paint(), run(2)]),
    section("wave", speed=2, beats=16, look=1, gap=320, items=[
        paint(), fly(1), run(1), zoom(7, 4), pattern("pillars", 3, 4), paint(), zoom(6, 20),
        pattern("pillars", 3, 4), paint(), pattern("pillars", 3, 4), zoom(5, 2), paint(), run(1), paint(), run(2)]),
    section("cube", speed=2, beats=16, look=0, items=[
        colour(40, 90, 0, s=2), run(1), zoom(4, 6), run(1), pattern("spikes", 3, 4, coin=coin(1)), paint(),
        pattern("orb.amarillo", 3, 4), zoom(3, 8), paint(), pattern("spikes", 3, 4), zoom(5, 1, later=3), paint(), run(2)]),
    section("ball", speed=2, beats=16, look=2, gap=300, items=[
        paint(), pattern("flips", 3, 6), zoom(6, 7), paint(), pattern("orb.verde", 3, 4), zoom(7, 20), paint(),
        pattern("flips", 3, 4), zoom(6, 5), paint(), run(2)]),
    # The tightest view closes in on the phrase's last bar and snaps open as the ship comes.
    section("robot", speed=3, beats=16, look=3, items=[
        paint(), run(1), zoom(5, 8), run(1), pattern("spikes", 3, 4), paint(), pattern("platform", 3, 4), zoom(4, 2),
        paint(), pattern("spikes", 3, 4), paint(), run(1), zoom(2, 10), paint(),
        run(1)]),
    section("ship", speed=2, beats=16, look=0, gap=320, items=[
        paint(), run(1), zoom(5, 20), pattern("pillars", 2, 4), paint(), zoom(7, 3), pattern("pillars", 2, 4),
        paint(), pattern("pillars", 2, 4), zoom(6, 6), paint(), run(3)]),
    section("cube", speed=3, beats=16, look=2, items=[
        colour(90, 150, 0, s=2), run(1), zoom(4, 5), run(1), pattern("spikes", 3, 4), paint(),
        pattern("pad.naranja", 3, 4), zoom(3, 3), paint(), pattern("spikes", 3, 4), zoom(5, 7), paint(), run(2)]),
    section("spider", speed=2, beats=16, look=1, gap=320, items=[
        paint(), fly(1), pattern("flips", 3, 6), zoom(6, 9), paint(), pattern("pad.azul", 3, 4), zoom(5, 4),
        paint(), pattern("flips", 3, 4, coin=coin(2)), zoom(7, 1, later=4), paint(), run(2)]),
    section("ufo", speed=2, beats=16, look=3, gap=320, items=[
        paint(), run(1), zoom(6, 10), pattern("pillars", 3, 4), paint(), pattern("pillars", 3, 4), zoom(7, 6),
        paint(), pattern("pillars", 3, 4), zoom(8, 2), paint(), run(1), paint(), run(2)]),
    section("leon", beats=16, look=0, items=[
        colour(20, 60, 10, s=2), run(1), zoom(6, 20), run(1), pattern("spikes", 3, 4), paint(), pattern("spikes", 3, 4),
        zoom(5, 3), paint(), pattern("spikes", 3, 4), zoom(4, 4), paint(), run(2)]),
    section("wave", speed=3, beats=16, look=2, gap=320, items=[
        paint(), run(1), zoom(7, 5), pattern("pillars", 3, 4), paint(), pattern("pillars", 3, 4), zoom(6, 2),
        paint(), pattern("pillars", 3, 4), zoom(5, 9), paint(), run(3)]),
    section("cube", speed=3, beats=16, look=1, items=[
        paint(), fly(0), run(1), zoom(4, 10), run(1), pattern("spikes", 3, 4), paint(), pattern("orb.rosa", 3, 4),
        zoom(3, 6), paint(), pattern("spikes", 3, 4), paint(), run(1), zoom(2, 8), paint(),
        run(1)]),
    section("ship", speed=2, beats=16, look=3, gap=320, items=[
        paint(), run(1), zoom(6, 8), pattern("pillars", 2, 4, coin=coin(3)), paint(), pattern("pillars", 2, 4),
        zoom(5, 6), paint(), pattern("pillars", 2, 4), colour(197, 68, 5, s=10), run(3)]),
])
assert next(_deep, None) is None, "every colour of the list is placed"
