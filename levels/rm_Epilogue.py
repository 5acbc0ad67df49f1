# Island 3, card 4: the island's last and hardest level, at double and triple speed: cube,
# robot and leon over the tightest spike grids and pits, with two waves, a ship, a ufo and a
# ball between them; gravity and size portals, a dash orb. Its green opens, closes and
# returns at the hardest phrases.
from levelkit import Level, coin, colour, fly, pattern, run, section, zoom

LIME = (184, 255, 113)

LEVEL = Level("rm_Epilogue", song="s_Epilogue", sections=[
    section("cube", speed=2, beats=16, look=0, items=[
        colour(*LIME, s=10), zoom(6, 5), run(2), pattern("spikes", 2, 4), colour(150, 220, 90),
        pattern("platform", 3, 4), pattern("spikes", 3, 4), run(2)]),
    section("robot", speed=2, beats=16, look=2, items=[
        colour(120, 200, 80), zoom(5, 2, later=1), run(2), pattern("spikes", 3, 4), pattern("orb.naranja", 2, 4),
        colour(100, 180, 70), pattern("spikes", 3, 4), run(2)]),
    section("wave", speed=2, beats=16, look=1, gap=320, items=[
        colour(60, 120, 50), fly(1), zoom(7, 6, later=1), run(2), pattern("pillars", 2, 4), colour(40, 100, 40),
        pattern("pillars", 3, 4), colour(30, 90, 35), pattern("pillars", 2, 4), run(2)]),
    section("leon", beats=16, look=3, items=[
        colour(170, 240, 100), zoom(6, 2, later=1), run(2), pattern("pit", 3, 4), pattern("pit", 3, 4, coin=coin(3)),
        colour(150, 230, 90), pattern("pit", 2, 4), run(2)]),
    section("ball", speed=2, beats=16, look=0, gap=300, portals=["obj_portal_amarillo"], items=[
        colour(70, 140, 60), zoom(7, 4, later=1), pattern("flips", 3, 6), colour(50, 120, 50),
        pattern("orb.verde", 2, 4), pattern("flips", 3, 6)]),
    section("cube", speed=3, beats=16, look=2, portals=["obj_portal_azul"], items=[
        colour(160, 235, 100), zoom(5, 2, later=1), run(2), pattern("pit", 3, 4), colour(140, 220, 90),
        pattern("orb.dash_1", 3, 4), pattern("platform", 3, 4), run(2)]),
    section("ship", speed=2, beats=16, look=1, gap=320, items=[
        colour(50, 110, 45), zoom(8, 3, later=1), run(2), pattern("pillars", 2, 4), colour(70, 130, 55),
        pattern("pillars", 2, 4, coin=coin(2)), zoom(8, 6), pattern("pillars", 2, 4), run(2)]),
    section("robot", speed=3, beats=16, look=3, items=[
        colour(175, 245, 110), zoom(4, 2, later=1), run(2), pattern("spikes", 3, 4), colour(155, 230, 95),
        pattern("platform", 3, 4), pattern("orb.amarillo", 3, 4), run(2)]),
    section("wave", speed=2, beats=16, look=0, gap=320, items=[
        colour(60, 130, 60), zoom(6, 8, later=1), run(2), pattern("pillars", 3, 4), colour(40, 110, 40),
        pattern("pillars", 2, 4), pattern("pillars", 3, 4), run(2)]),
    section("ufo", speed=2, beats=16, look=2, gap=320, items=[
        colour(80, 150, 60), zoom(7, 2, later=1), run(2), pattern("pillars", 3, 4), colour(60, 130, 50),
        pattern("pillars", 3, 4), colour(90, 160, 70), pattern("pillars", 2, 4), run(2)]),
    section("leon", speed=2, beats=16, look=1, items=[
        colour(180, 250, 110), zoom(5, 10, later=1), run(2), pattern("pit", 2, 4), colour(160, 240, 100),
        pattern("pit", 2, 4), zoom(7, 5), pattern("pit", 2, 4), run(2)]),
    section("cube", speed=3, beats=16, look=3, portals=["obj_portal_rosa"], items=[
        colour(140, 225, 90), zoom(9, 1, later=1), run(2), pattern("spikes", 3, 4), colour(120, 210, 80),
        pattern("orb.rosa", 3, 4), pattern("spikes", 3, 4), run(2)]),
    section("cube", speed=3, beats=16, look=0, portals=["obj_portal_verde"], items=[
        colour(*LIME), zoom(6, 2), run(2), pattern("pit", 2, 4, coin=coin(1)), colour(200, 255, 150),
        pattern("platform", 2, 4), colour(220, 255, 180), run(6)]),
])
