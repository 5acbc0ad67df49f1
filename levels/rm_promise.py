# Island 5, card 1: the island's gentle opening, short as its room (the room's code sets the
# width 14150): cube, ufo and ball, one phrase each, and a last cube phrase to the end.
from levelkit import Level, coin, colour, fly, pattern, run, section, zoom

DUSK = (64, 0, 123)

LEVEL = Level("rm_promise", song="s_Promise", width=14150, sections=[
    section("cube", beats=16, look=1, items=[
        colour(150, 0, 0), zoom(7, 100), run(2), pattern("spikes", 1, 4, coin=coin(1)), zoom(4, 1),
        pattern("platform", 1, 4), zoom(6, 1), pattern("spikes", 1, 4), zoom(4, 5)]),
    section("ufo", beats=16, look=0, gap=360, items=[
        zoom(6, 1, later=1), run(2), pattern("pillars", 1, 4, coin=coin(2)), zoom(4, 1), colour(196, 43, 138),
        pattern("pillars", 1, 4), colour(110, 0, 119), pattern("pillars", 1, 4)]),
    section("ball", beats=16, look=2, gap=360, items=[
        colour(0, 0, 150), zoom(6, 2, later=1), pattern("flips", 1, 6), colour(121, 4, 159),
        pattern("flips", 1, 6, coin=coin(3)), colour(0, 0, 0)]),
    section("cube", beats=18, look=1, items=[
        colour(18, 72, 0), zoom(5, 10, later=1), run(2), pattern("spikes", 1, 4), zoom(4, 1), pattern("pad.rosa", 1, 4),
        zoom(6, 1), colour(*DUSK), pattern("spikes", 1, 4), colour(*DUSK), fly(1)]),
], placement=[
    colour(150, 0, 0), zoom(7, 100), zoom(4, 1), zoom(6, 1), zoom(4, 5), coin(1), coin(2), coin(3),
    zoom(6, 1), zoom(4, 1), colour(196, 43, 138), colour(110, 0, 119), colour(0, 0, 150), colour(121, 4, 159),
    colour(0, 0, 0), zoom(6, 2), colour(18, 72, 0), zoom(5, 10), zoom(4, 1), zoom(6, 1), colour(*DUSK),
    colour(*DUSK), fly(1)])
