# Island 1, card 2: cube, spider, leon, ufo, moush (its orbs and holds) and ship, a step harder
# than card 1; a teleport, the gravity portals, the orange pad and orb, the black orb and the
# blue pad.
from levelkit import Level, coin, colour, fly, pattern, run, section, sign, zoom

ICE = (222, 204, 255)

LEVEL = Level("rm_The_Ice_Pack", song="s_The_Ice_Pack", tinted_ground=True, sections=[
    section("cube", beats=32, look=1, items=[
        colour(150, 200, 255), colour(*ICE, s=10), zoom(6, 5), sign("Jump"),
        run(2), pattern("spikes", 1, 4), zoom(5, 3), pattern("teleport", 1, 4), colour(170, 190, 255),
        pattern("platform", 2, 4), zoom(6, 5), pattern("spikes", 2, 4), colour(200, 220, 255),
        pattern("pad.naranja", 1, 4), zoom(4, 2), pattern("orb.naranja", 1, 4, coin=coin(3)), colour(180, 170, 255),
        pattern("spikes", 1, 4), zoom(7, 4), run(2), sign("Spider")]),
    section("spider", beats=16, look=0, gap=320, portals=["obj_portal_amarillo"], items=[
        colour(120, 160, 240), fly(1), zoom(6, 5), pattern("flips", 2, 6), colour(140, 140, 230),
        zoom(5, 1), colour(130, 150, 235), pattern("pad.azul", 2, 4), pattern("flips", 2, 4), sign("Cat")]),
    section("leon", beats=16, look=1, portals=["obj_portal_azul"], items=[
        colour(200, 160, 255), fly(1), zoom(7, 6, later=1), colour(215, 170, 255), run(2), pattern("spikes", 2, 4), zoom(6, 4),
        colour(230, 180, 255), pattern("spikes", 1, 4), zoom(5, 8), pattern("spikes", 2, 4), sign("Spider")]),
    section("spider", beats=16, look=0, gap=320, items=[
        colour(110, 130, 220), fly(1), zoom(4, 3, later=1), pattern("flips", 2, 8, coin=coin(1)), colour(90, 110, 200),
        zoom(6, 5), pattern("flips", 2, 6), sign("GG?")]),
    section("cube", beats=16, look=1, items=[
        colour(160, 210, 255), zoom(5, 4, later=1), run(2), pattern("spikes", 2, 4), colour(190, 230, 255),
        zoom(3, 2), pattern("orb.negro", 1, 4), zoom(5, 10), pattern("platform", 2, 4), sign("Go!")]),
    section("ufo", beats=16, look=2, gap=360, items=[
        colour(140, 120, 230), fly(0), zoom(6, 6, later=1), run(2), pattern("ufo.hops", 1, 4), colour(170, 140, 240),
        zoom(7, 3), pattern("ufo.hops", 2, 4), zoom(6, 5), pattern("pillars", 2, 4), colour(120, 100, 210)]),
    section("moush", beats=16, look=0, gap=360, items=[
        colour(200, 200, 255), zoom(5, 2, later=1), run(2), pattern("moush.glide", 1, 4), colour(220, 210, 255),
        zoom(2, 1), pattern("moush.line", 1, 4), zoom(5, 6), pattern("moush.line", 2, 4), sign("Ship")]),
    section("ship", beats=16, look=3, gap=360, items=[
        colour(100, 140, 230), zoom(6, 5, later=1), run(2), pattern("pillars", 2, 4, coin=coin(2)), colour(130, 120, 220),
        zoom(7, 2), pattern("pillars", 2, 4), zoom(4, 4), pattern("pillars", 2, 4), colour(160, 150, 240)]),
    section("cube", beats=32, look=1, items=[
        colour(210, 220, 255), fly(0), zoom(6, 5, later=1), run(2), pattern("spikes", 2, 4), colour(190, 200, 255),
        zoom(5, 3), pattern("pad.naranja", 2, 4), pattern("spikes", 2, 4), colour(230, 230, 255), zoom(3, 1),
        pattern("platform", 2, 4), zoom(5, 5), pattern("orb.naranja", 1, 4), colour(*ICE),
        pattern("spikes", 2, 4), zoom(6, 3), run(2), colour(240, 235, 255), sign("7w7"), run(4),
        colour(255, 250, 255)]),
])
