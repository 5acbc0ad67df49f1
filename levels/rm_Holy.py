# Island 2, card 1: the island's gentle opening, in orange, black and deep reds. Cube,
# jetpack, ball, ufo and robot, one pattern a bar; the view turns slowly in the calm ball, ufo and
# robot phrases and stands upright again, and the view shakes where a new phrase drops in.
from levelkit import Level, coin, colour, pattern, rotation, run, section, shake, zoom

# The room's colour triggers, in the room's order, which is also their order along the run:
# (r, g, b) at s 1, or (r, g, b, s). Each paint() places the next.
ORANGE, BLACK = (230, 115, 0), (0, 0, 0)
BLACK2 = BLACK + (2,)
COLOURS = [
    ORANGE + (20,), (10, 10, 10), (255, 141, 28), BLACK, ORANGE, ORANGE, ORANGE, BLACK2, ORANGE, BLACK2,
    (150, 0, 0), (200, 0, 0), BLACK2, BLACK2, ORANGE, (142, 32, 4), BLACK, (89, 1, 99), BLACK, (125, 21, 21),
    BLACK, BLACK, (147, 0, 0), (147, 0, 0), (147, 0, 0), BLACK, (113, 34, 89), (113, 34, 89), BLACK,
    (113, 34, 89), BLACK, (113, 34, 89), (20, 20, 20), (41, 3, 143), (41, 3, 143), (41, 3, 143), (41, 3, 143),
    (122, 24, 44), (98, 114, 33), (225, 225, 225), BLACK, (106, 0, 147), (106, 0, 147), (106, 0, 147),
    (106, 0, 147), (106, 0, 147), (3, 28, 143), (3, 28, 143), BLACK, (20, 20, 20), BLACK] + [(120, 0, 0)] * 9 + [
    (115, 32, 106)] + [BLACK] * 7 + [
    ORANGE, (89, 1, 99), BLACK, (125, 21, 21), BLACK, (89, 1, 99), ORANGE, BLACK, (203, 138, 80), (203, 138, 80)]
_colours = iter(COLOURS)


def paint():
    return colour(*next(_colours))


LEVEL = Level("rm_Holy", song="s_Holy_War", placement=[
    ("obj_coin", 3), ("tri_zoom", 19), ("tri_rotacion", 11), ("tri_zoom", 1), ("tri_color", 78), ("tri_temblor", 5)],
    sections=[
    section("cube", beats=16, look=0, items=[
        rotation(0, 3), paint(), zoom(8, 5), run(2), pattern("spikes", 1, 4), paint(),
        pattern("platform", 1, 4), paint(), zoom(6, 6), pattern("spikes", 1, 4), paint(), run(2)]),
    section("cube", beats=16, look=0, items=[
        paint(), zoom(4, 15), run(2), pattern("spikes", 1, 4, coin=coin(3)), paint(),
        pattern("platform", 1, 4), paint(), pattern("spikes", 1, 4), run(1), paint(), run(1)]),
    section("jetpack", beats=16, look=1, gap=360, items=[
        shake(10, 10), paint(), run(1), zoom(7, 1), paint(), run(1), pattern("pillars", 1, 4), paint(),
        pattern("pillars", 1, 4), paint(), run(1), paint(), pattern("pillars", 1, 4), paint(), run(1)]),
    # The first turn: a slow drift to the left over half a phrase, then upright.
    section("ball", beats=16, look=2, gap=360, items=[
        rotation(1000, 0.1), paint(), zoom(5, 1, later=1), pattern("flips", 1, 8), rotation(0, 0.1), paint(),
        pattern("flips", 1, 4), paint(), run(2), paint(), run(1), paint(), run(1)]),
    section("cube", beats=16, look=3, items=[
        shake(10, 15), paint(), run(1), zoom(3, 4), paint(), run(1), pattern("spikes", 1, 4), paint(),
        pattern("platform", 1, 4), paint(), zoom(6, 10), pattern("spikes", 1, 4), paint(), run(1), paint(),
        run(1)]),
    # A drift to the right and, at the phrase's last bar, a quicker turn back.
    section("ufo", beats=16, look=1, gap=360, items=[
        rotation(500, 0.1), paint(), run(1), zoom(7, 5), run(1), pattern("pillars", 1, 4), paint(),
        pattern("pillars", 1, 4, coin=coin(2)), paint(), run(2), rotation(1000, 0.25), paint(),
        pattern("pillars", 1, 2), paint(), run(1), paint(), run(1)]),
    section("cube", beats=16, look=0, items=[
        rotation(0, 0.1), paint(), run(1), zoom(3, 5), paint(), run(1), pattern("spikes", 1, 4), paint(),
        zoom(3, 1), pattern("platform", 1, 4), paint(), pattern("spikes", 1, 4), paint(), run(1), paint(), run(1)]),
    section("jetpack", beats=16, look=2, gap=360, items=[
        shake(15, 15), paint(), run(1), zoom(8, 7), run(1), pattern("pillars", 1, 4), paint(),
        pattern("pillars", 1, 4), paint(), pattern("pillars", 1, 4), paint(), run(1), paint(), run(1)]),
    # A turn to the left and back, on the phrase's halves.
    section("robot", beats=16, look=3, items=[
        rotation(1000, 0.2), paint(), run(1), zoom(4, 5), run(1), pattern("spikes", 1, 4), paint(), run(2),
        rotation(500, 0.2), zoom(4, 4), paint(), pattern("platform", 1, 4), paint(), pattern("spikes", 1, 2),
        paint(), run(1), paint(), run(1)]),
    section("ball", beats=16, look=2, gap=360, items=[
        rotation(1500, 0), paint(), pattern("flips", 1, 8), zoom(6, 7), paint(), run(1), paint(),
        pattern("flips", 1, 4), paint(), run(1), paint(), run(1), paint(), run(1)]),
    section("ufo", beats=16, look=1, gap=360, items=[
        shake(15, 15), paint(), run(1), zoom(6, 5), paint(), run(1), pattern("pillars", 1, 4), paint(),
        pattern("pillars", 1, 4), zoom(6, 10), paint(), pattern("pillars", 1, 4), paint(), run(1), paint(),
        run(1)]),
    section("cube", beats=16, look=0, items=[
        paint(), run(1), zoom(5, 6), paint(), run(1), pattern("spikes", 1, 4, coin=coin(1)), paint(),
        pattern("platform", 1, 4), paint(), zoom(4, 5), pattern("spikes", 1, 4), paint(), run(1), paint(),
        run(1)]),
    # The last turn leans the view a little and holds it so to the end.
    section("ufo", beats=16, look=3, gap=360, items=[
        shake(15, 15), rotation(500, 0.25), paint(), run(1), zoom(6, 6), paint(), run(1), rotation(1500, 0),
        pattern("pillars", 1, 4), paint(), pattern("pillars", 1, 4), paint(), pattern("pillars", 1, 4), paint(),
        run(1), paint(), run(1)]),
    section("cube", beats=16, look=0, items=[
        paint(), run(1), zoom(5, 20), paint(), run(1), pattern("spikes", 1, 4), paint(),
        pattern("platform", 1, 4), paint(), pattern("spikes", 1, 4), paint(), run(1), paint(), run(1)]),
])
assert next(_colours, None) is None, "every colour of the list is placed"
