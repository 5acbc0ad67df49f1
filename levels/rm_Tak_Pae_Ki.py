# Island 3, card 2: the leon's level: it runs three phrases over long pits at its double
# speed, between cube, robot, spider, ship, swing and jetpack. One cube phrase sways the view
# right, back left and snaps it upright on the next phrase; the last phrase leans it slowly
# away.
from levelkit import Level, coin, colour, fly, pattern, rotation, run, section, zoom

ROSE = (231, 116, 168)

LEVEL = Level("rm_Tak_Pae_Ki", song="s_Tak_Pae_Ki", sections=[
    section("cube", beats=16, look=1, items=[
        colour(*ROSE, s=10), zoom(6, 5), run(2), pattern("spikes", 2, 4), colour(210, 100, 150),
        pattern("platform", 2, 4), pattern("spikes", 2, 4), run(2)]),
    section("leon", beats=16, look=2, items=[
        colour(190, 80, 140), zoom(7, 4, later=1), run(2), pattern("pit", 1, 4), pattern("pit", 2, 4),
        colour(170, 70, 130), pattern("pit", 1, 4, coin=coin(3)), run(2)]),
    section("robot", beats=16, look=0, items=[
        colour(240, 140, 180), zoom(5, 3, later=1), run(2), pattern("spikes", 2, 4), zoom(4, 1),
        pattern("platform", 2, 4), colour(220, 120, 170), pattern("pad.morado", 1, 4), run(2)]),
    # The view sways: right, back through upright to the left, and snaps upright at the next
    # phrase; the patterns under it are the easiest.
    section("cube", beats=16, look=1, items=[
        colour(250, 170, 200), rotation(500, 0.4), run(1), rotation(500, 0.1), pattern("spikes", 1, 4),
        rotation(500, 0.2), run(1), rotation(500, 0.2), run(1), rotation(1000, 0.2), colour(255, 190, 215),
        pattern("spikes", 1, 4), run(2), rotation(1000, 0.2), zoom(6, 2, later=-1), run(2), rotation(1000, 0.4), run(1)]),
    section("spider", beats=16, look=3, gap=320, items=[
        rotation(0, 0.1), colour(150, 60, 120), fly(1), zoom(6, 6, later=1), pattern("flips", 1, 6),
        colour(130, 50, 110), zoom(5, 3), pattern("flips", 2, 6, coin=coin(2))]),
    section("ship", beats=16, look=2, gap=320, items=[
        colour(110, 40, 100), fly(1), zoom(10, 8, later=1), run(2), pattern("pillars", 2, 4), colour(140, 60, 120),
        zoom(8, 4), pattern("pillars", 2, 4), colour(160, 70, 130), pattern("pillars", 1, 4)]),
    section("leon", speed=0.5, beats=16, look=0, items=[
        colour(230, 110, 160), fly(0), zoom(7, 10, later=1), run(2), pattern("pit", 1, 4), colour(250, 150, 190),
        pattern("orb.dash_1", 1, 4), pattern("pit", 2, 4)]),
    section("swing", beats=16, look=3, gap=360, items=[
        colour(160, 70, 150), zoom(6, 3, later=1), run(2), pattern("pillars", 1, 4), colour(180, 80, 160),
        pattern("pillars", 2, 4), pattern("spikes", 2, 4)]),
    section("robot", beats=16, look=1, items=[
        colour(240, 130, 175), zoom(5, 5, later=1), run(2), pattern("spikes", 2, 4), colour(220, 110, 160),
        pattern("platform", 2, 4), zoom(3, 2), pattern("orb.dash_1", 2, 4)]),
    section("jetpack", beats=16, look=2, gap=360, items=[
        colour(120, 50, 120), zoom(7, 6, later=1), run(2), pattern("pillars", 2, 4), colour(150, 70, 140),
        pattern("pillars", 2, 4), pattern("pillars", 1, 4)]),
    section("cube", beats=16, look=0, items=[
        colour(245, 140, 185), zoom(5, 4, later=1), run(2), pattern("spikes", 2, 4), colour(225, 120, 170),
        pattern("pad.rosa", 2, 4), pattern("spikes", 2, 4, coin=coin(1))]),
    section("leon", beats=16, look=1, items=[
        colour(*ROSE), zoom(6, 7, later=1), run(2), pattern("pit", 2, 4), colour(240, 150, 190),
        rotation(1000, 0.1), pattern("pit", 1, 4), colour(250, 190, 215), run(4)]),
])
