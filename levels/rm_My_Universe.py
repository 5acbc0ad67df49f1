# Island 1, card 4: the island's last and hardest level: ship, cube, ufo, ball, spider and
# wave, tighter than card 3, mirrored for a stretch, the gravity portals in the ball and
# spider, orbs of every kind on the way.
from levelkit import Level, coin, colour, fly, pattern, run, section, sign, zoom

WHITE = (255, 255, 255)

LEVEL = Level("rm_My_Universe", song="s_My_Universe", tinted_ground=True, sections=[
    section("cube", beats=16, look=2, items=[
        colour(*WHITE, s=10), zoom(5, 4), sign("Hi! =)"), run(2), pattern("spikes", 2, 4), colour(200, 230, 255),
        pattern("pad.amarillo", 2, 4), zoom(9, 5), pattern("spikes", 2, 4),
        colour(*WHITE), sign("Ship")]),
    section("ship", beats=16, look=0, gap=320, items=[
        colour(150, 120, 255), zoom(6, 6, later=1), run(1), pattern("pillars", 2, 4), colour(*WHITE),
        pattern("pillars", 2, 4, coin=coin(3)), colour(120, 100, 230), zoom(6, 5), pattern("pillars", 3, 4),
        sign("Cube")]),
    section("cube", beats=16, look=2, items=[
        colour(*WHITE), zoom(4, 3, later=1), run(2), pattern("spikes", 2, 4), colour(255, 200, 240),
        pattern("platform", 2, 4), zoom(6, 6), pattern("orb.amarillo", 2, 4), sign("UFO")]),
    section("ufo", beats=16, look=1, gap=320, items=[
        colour(180, 140, 255), fly(1), zoom(7, 5, later=1), run(1), pattern("ufo.hops", 2, 4), sign("^u^"), colour(*WHITE),
        zoom(6, 4), pattern("ufo.hops", 3, 4), colour(160, 120, 240), zoom(5, 3), pattern("pillars", 3, 4),
        sign("D:")]),
    section("cube", beats=16, look=2, items=[
        colour(*WHITE), fly(1), zoom(6, 2, later=1), run(2), pattern("spikes", 2, 4), colour(230, 180, 255),
        pattern("orb.rosa", 2, 4), zoom(2, 12), pattern("spikes", 2, 2), zoom(5, 6),
        run(2), sign("Ball")]),
    section("ball", beats=16, look=3, gap=300, portals=["obj_portal_amarillo"], items=[
        colour(140, 200, 255), zoom(6, 5, later=1), pattern("flips", 2, 6), colour(*WHITE), zoom(7, 3),
        pattern("orb.azul", 2, 4), pattern("flips", 3, 4, coin=coin(2)), sign("Spider")]),
    section("spider", beats=16, look=0, gap=320, portals=["obj_portal_azul"], items=[
        colour(120, 160, 255), zoom(5, 10, later=1), pattern("flips", 2, 6), colour(100, 130, 240), zoom(6, 1),
        pattern("pad.azul", 2, 4), pattern("flips", 3, 4), sign("Cube")]),
    section("cube", beats=16, look=2, portals=["obj_portal_flip_a"], items=[
        colour(*WHITE), fly(0), zoom(5, 5, later=1), run(2), pattern("spikes", 3, 4), sign("GG"), colour(255, 220, 250),
        zoom(4, 6), pattern("platform", 3, 4), pattern("orb.naranja", 2, 4), colour(240, 200, 255)]),
    section("wave", beats=16, look=1, gap=360, items=[
        colour(*WHITE), fly(1), zoom(7, 4, later=1), run(1), pattern("wave.zigzag", 2, 4), sign("Ez"), colour(130, 110, 250),
        zoom(6, 5), run(1), pattern("pillars", 3, 4), colour(160, 140, 255), pattern("wave.zigzag", 3, 4)]),
    section("cube", beats=16, look=2, portals=["obj_portal_flip_b"], items=[
        colour(*WHITE), zoom(6, 6), run(2), pattern("spikes", 3, 4), colour(*WHITE), zoom(4, 4),
        pattern("pad.morado", 2, 4), pattern("spikes", 3, 4), sign("Ball")]),
    section("ball", beats=16, look=3, gap=300, items=[
        colour(150, 190, 255), zoom(5, 3, later=1), pattern("flips", 3, 6, coin=coin(1)), sign(":v"), colour(*WHITE),
        zoom(6, 8), pattern("pad.verde", 2, 4), pattern("flips", 2, 4), colour(130, 170, 250)]),
    section("cube", beats=16, look=2, items=[
        colour(*WHITE), zoom(5, 5, later=1), sign("GO!"), run(2), pattern("spikes", 3, 4), colour(220, 200, 255),
        zoom(3, 3), pattern("orb.amarillo", 2, 4), colour(*WHITE), zoom(6, 4), pattern("spikes", 3, 4),
        colour(250, 240, 255)]),
])
