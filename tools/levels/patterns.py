"""The pattern library: hand-designed chunks per mode family, at difficulties 1 (forgiving)
to 3 (tight). Each pattern starts on a beat and puts the moment the player must act on its
first beat (and, for the longer ones, on the beats after). A pattern may carry a coin, which
it stands off the easy line: taking it needs an extra press or a different path.

Families: `ground` (cube, robot, leon), `flyer` (ship, ufo, wave, swing, jetpack, voider,
moush: a corridor of ground and ceiling with pillars, and patterns named after one flying mode,
`ufo.hops` ..., that follow its own motion), `track` (ball, spider: ground and ceiling with
spikes to flip away from).
"""
import math

from geometry import BLOCK, CUBE_Y, FLOOR, FLYERS, TRACKS

# Looks: the block kind, the hazard on the ground, the hanging hazard, the decoration.
LOOKS = [
    ("obj_piso_01", "obj_enemigo", "obj_enemigo_07", ["dec_frozen_03", "dec_frozen_04", "dec_frozen_06"]),
    ("obj_piso_03", "obj_enemigo_06", "obj_enemigo_07", ["dec_frozen_08", "dec_frozen_10", "deco_normal_02"]),
    ("obj_piso_05", "obj_enemigo", "obj_enemigo_07", ["dec_stiky_03", "dec_stiky_04", "dec_stiky_07"]),
    ("obj_piso_07", "obj_enemigo_06", "obj_enemigo_07", ["dec_desert_01", "dec_desert_03", "dec_desert_07"]),
]

# Corridor height (between the ground's top and the ceiling's underside) by difficulty.
CORRIDOR = {1: 360, 2: 320, 3: 280}
# The opening left between two pillars, by difficulty.
OPENING = {1: 190, 2: 160, 3: 130}


def family(mode):
    if mode in FLYERS:
        return "flyer"
    if mode in TRACKS:
        return "track"
    return "ground"


class Context:
    def __init__(self, layout, section, x0, px_beat):
        self.layout, self.section, self.x0, self.px_beat = layout, section, x0, px_beat
        self.speed = px_beat / layout.frames_per_beat  # pixels a frame
        self.block, self.spike, self.hanging, self.decor = LOOKS[section.look % len(LOOKS)]
        self.family = family(section.mode)
        self.gap = section.gap or CORRIDOR[2]
        self.ceiling = FLOOR - self.gap  # underside of the ceiling
        self.decor_i = 0
        self.lost = 0  # beats spent going back and forth (direction portals)
        self.shift = 0  # pixels a teleport jumps ahead of the run
        self.drop = section.drop  # a section in a pit lays everything this much lower

    def x(self, beat):
        return self.x0 + (beat - self.lost) * self.px_beat + self.shift

    def add(self, kind, x, y, **values):
        self.layout.add(kind, round(x, 1), round(y + self.drop, 1), **values)

    def coin(self, c, x, y):
        if c is not None:
            self.layout.param(c, round(x, 1), round(y + self.drop, 1))

    def blocks(self, x, y, n, rows=1):
        for r in range(rows):
            for k in range(n):
                self.add(self.block, x + BLOCK * k, y + BLOCK * r)

    def lay_run(self, beat, beats):
        # Decoration on the ground every two beats; halos in the corridor's sky.
        for b in range(beat, beat + beats, 2):
            x = self.x(b) + 40
            if self.family == "ground":
                self.add(self.decor[self.decor_i % len(self.decor)], x, FLOOR - 50)
            else:
                self.add("deco_normal_00", x, (FLOOR + self.ceiling) / 2)
            self.decor_i += 1

    def finish(self):
        # The corridor's ceiling, from just after the section's portals to its end: a double row
        # of blocks, so its face reads as a wall.
        if self.family != "ground":
            start = self.x0 - 100
            end = self.x(self.section.beats) + 250
            n = max(0, int((end - start) // BLOCK))
            self.blocks(start, self.ceiling - 2 * BLOCK, n, rows=2)
            # A funnel at the end: the body leaves low, so the next mode's body is made well
            # under the ceiling (a body made inside it is pushed out on top).
            rows = int((FLOOR - 200 - self.ceiling) // BLOCK)
            self.blocks(self.x(self.section.beats) - 200, self.ceiling, 1, rows)


# ---------------------------------------------------------------- ground patterns

def takeoff_spikes(ctx, beat, n):
    """Spikes a press on `beat` jumps: the cube clears them in the middle of its jump."""
    centre = ctx.x(beat) + 13.5 * ctx.speed
    x = centre - BLOCK * n / 2
    for k in range(n):
        ctx.add(ctx.spike, x + BLOCK * k, FLOOR - BLOCK)
    return centre


def g_spikes(ctx, p, beat):
    # d1: one spike a bar; d2: two spikes, twice a bar; d3: three spikes on every other beat;
    # d4 and d5: four and five, the jump's whole reach at speed x3 and x4.
    every = {1: 4, 2: 2, 3: 2, 4: 2, 5: 2}[p.difficulty]
    n = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5}[p.difficulty]
    for b in range(0, p.beats, every):
        centre = takeoff_spikes(ctx, beat + b, n)
        if b == 0 and p.coin is not None:
            # A yellow orb at the jump's top; pressing it again reaches the coin above.
            ctx.add("orb_look_amarillo", centre, CUBE_Y - 122)
            ctx.coin(p.coin, centre + 13 * ctx.speed, CUBE_Y - 240)


# A ground body's jump pressed on the beat: the frames of its run it clears a spike row for
# (measured with the automatic player's windows), and the frame of its top.
JUMP_CLEAR = {"cube": 24, "robot": 24, "leon": 30}
JUMP_TOP = {"cube": 13.5, "robot": 13.5, "leon": 16.8}
# The frames a pit leaves the press, by difficulty.
PIT_SLACK = {1: 15, 2: 12, 3: 9}


def g_pit(ctx, p, beat):
    # A spike row as long as the body's jump clears, less the difficulty's slack, so the timing
    # asked is the same at every speed and in every ground mode (the leon's long jump gets a
    # long pit); one a bar at d1, every other beat from d2.
    mode = ctx.section.mode
    n = max(1, round((JUMP_CLEAR[mode] - PIT_SLACK[p.difficulty]) * ctx.speed / BLOCK))
    every = 4 if p.difficulty == 1 else 2
    for b in range(0, p.beats, every):
        centre = ctx.x(beat + b) + JUMP_TOP[mode] * ctx.speed
        for k in range(n):
            ctx.add(ctx.spike, centre - BLOCK * n / 2 + BLOCK * k, FLOOR - BLOCK)
        if b == 0 and p.coin is not None:
            # High over the pit's middle: a yellow orb at the jump's top throws the body there.
            ctx.add("orb_look_amarillo", centre, CUBE_Y - 122)
            ctx.coin(p.coin, centre + 13 * ctx.speed, CUBE_Y - 240)


def g_platform(ctx, p, beat):
    # Jump onto a one-block platform on the beat, run along it, drop off with spikes after.
    x = ctx.x(beat) + 9 * ctx.speed
    n = int(ctx.px_beat * min(p.beats - 1, 3) // BLOCK)
    ctx.blocks(x, FLOOR - BLOCK, n)
    if p.difficulty >= 2:
        for k in range(2):
            ctx.add(ctx.spike, x - 2 * BLOCK + BLOCK * k, FLOOR - BLOCK)
    if p.coin is not None:
        ctx.coin(p.coin, x + BLOCK * n - 30, CUBE_Y - BLOCK - 150)
    if p.difficulty >= 3:
        ctx.add(ctx.spike, x + BLOCK * n + 4 * ctx.speed, FLOOR - BLOCK)


def g_hidden_block(ctx, p, beat):
    # A platform to jump onto on the beat whose middle block is there but not seen: the body
    # runs on over what reads as a gap. Nothing is asked beyond the jump onto it.
    x = ctx.x(beat) + 9 * ctx.speed
    n = int(ctx.px_beat * min(p.beats - 1, 3) // BLOCK)
    for k in range(n):
        ctx.add(ctx.block, x + BLOCK * k, FLOOR - BLOCK, **({"image_alpha": 0} if k == n // 2 else {}))
    if p.coin is not None:
        ctx.coin(p.coin, x + BLOCK * (n // 2) + 25, CUBE_Y - BLOCK - 150)


def g_pad(ctx, p, beat, look="pad_look_amarillo"):
    # A pad on the beat throws the body over a long row of spikes.
    x = ctx.x(beat)
    ctx.add(look, x, FLOOR - BLOCK)
    n = {1: 3, 2: 4, 3: 5}[p.difficulty]
    if look.startswith("pad_look_rosa"):
        n = 0  # the pink pad throws low: a bounce on the beat, nothing to clear
    for k in range(n):
        ctx.add(ctx.spike, x + 3 * BLOCK + BLOCK * k, FLOOR - BLOCK)
    ctx.coin(p.coin, x + 5 * BLOCK, CUBE_Y - 330)


def g_orb(ctx, p, beat, look="orb_look_amarillo"):
    if look.startswith("orb_look_negro"):
        return g_black_orb(ctx, p, beat, look)
    # Jump on the beat; an orb on the way up asks a second press over a long spike pit.
    centre = ctx.x(beat) + 12 * ctx.speed
    n = {1: 4, 2: 5, 3: 6}[p.difficulty]
    start = ctx.x(beat) + 6 * ctx.speed
    for k in range(n):
        ctx.add(ctx.spike, start + BLOCK * k, FLOOR - BLOCK)
    ctx.add(look, centre, CUBE_Y - 100)
    ctx.coin(p.coin, centre + 16 * ctx.speed, CUBE_Y - 300)


def g_black_orb(ctx, p, beat, look):
    # The black orb throws down: it hangs over the far end of a jump, where a press lands the
    # body early and safely; the spikes are cleared by the jump itself.
    centre = takeoff_spikes(ctx, beat, p.difficulty)
    ctx.add(look, centre + 8 * ctx.speed, CUBE_Y - 80)
    ctx.coin(p.coin, centre, CUBE_Y - 200)


def g_teleport(ctx, p, beat):
    # A teleport entry on the ground takes the body onto a raised run a little ahead; spikes
    # on the ground under it punish the skipped entry.
    x = ctx.x(beat)
    ctx.add("obj_portal_tele_a", x + 60, FLOOR - 80)
    exit_x = x + 300
    ctx.add("obj_portal_tele_b", exit_x, FLOOR - 3 * BLOCK - 80)
    n = int((ctx.px_beat * (p.beats - 1)) // BLOCK)
    ctx.blocks(exit_x - 60, FLOOR - 3 * BLOCK, n)
    for k in range(0, n, 2):
        ctx.add(ctx.spike, exit_x - 60 + BLOCK * k, FLOOR - BLOCK)
    ctx.coin(p.coin, exit_x + BLOCK * n / 2, FLOOR - 5 * BLOCK - 100)


def g_turn(ctx, p, beat):
    # A direction portal on the beat turns the run left; a jump at once takes the body into a
    # teleport hanging behind, whose exit, a little ahead of the first portal, stands in a
    # portal that turns the run right again. Without the jump the body runs back the way it came.
    reach = 43  # half the portal's mask and half the body
    x = ctx.x(beat) + ctx.px_beat / 2
    ctx.add("obj_portal_flip_c", x, FLOOR - 70)
    ctx.add("obj_portal_tele_a", x - 150, FLOOR - 150)
    ctx.add("obj_portal_tele_b", x + 200, FLOOR - 80)
    ctx.add("obj_portal_flip_d", x + 200, FLOOR - 70)
    # The body comes out ahead of where the run alone would have it.
    ctx.shift += (x + 200) - (ctx.x(beat) + ctx.px_beat / 2 + reach - 2 * reach + 64)
    ctx.coin(p.coin, x - 150, FLOOR - 280)


# ---------------------------------------------------------------- flying patterns

def f_pillars(ctx, p, beat):
    # A pillar every beat (d3), every other (d1, d2), alternately from the ground and from the
    # ceiling, leaving an opening that moves between low and high.
    opening = OPENING[p.difficulty]
    every = 1 if p.difficulty == 3 else 2
    space = ctx.gap - opening
    for i, b in enumerate(range(0, p.beats, every)):
        x = ctx.x(beat + b) + ctx.px_beat * 0.5
        if i % 2 == 0:
            h = space  # from the ground: the opening is at the top
            rows = max(1, int(h // BLOCK))
            ctx.blocks(x, FLOOR - rows * BLOCK, 1, rows)
        else:
            rows = max(1, int(space // BLOCK))
            ctx.blocks(x, ctx.ceiling, 1, rows)
        if p.coin is not None and i == 1:
            # In the pocket behind the hanging pillar, close to the ground: a dive off the line.
            ctx.coin(p.coin, x + ctx.px_beat * 0.6, FLOOR - 45)
    if p.coin is not None and p.beats < 4:
        raise ValueError("a flyer coin needs two pillars")


def f_spikes(ctx, p, beat):
    # Spike rows on the ground and hanging from the ceiling, alternating every other beat.
    n = {1: 2, 2: 3, 3: 4}[p.difficulty]
    for i, b in enumerate(range(0, p.beats, 2)):
        x = ctx.x(beat + b)
        for k in range(n):
            if i % 2 == 0:
                ctx.add(ctx.spike, x + BLOCK * k, FLOOR - BLOCK)
            else:
                ctx.add(ctx.hanging, x + BLOCK * k, ctx.ceiling)
        if p.coin is not None and i == 0:
            ctx.coin(p.coin, x + BLOCK * n / 2, ctx.ceiling + 45)


# ---------------------------------------------------------------- track patterns

def t_flips(ctx, p, beat, every=2):
    # A row of spikes on the side the body runs on, on each beat it must flip: the ground on
    # even, the ceiling on odd ones. `flips.beat` puts a row on every beat, for the spider (it
    # crosses at once); the ball takes most of a beat to cross.
    n = {1: 2, 2: 3, 3: 4}[p.difficulty]
    for i, b in enumerate(range(every, p.beats + 1, every)):
        x = ctx.x(beat + b) - BLOCK * n / 2
        for k in range(n):
            if i % 2 == 0:
                ctx.add(ctx.spike, x + BLOCK * k, FLOOR - BLOCK)
            else:
                ctx.add(ctx.hanging, x + BLOCK * k, ctx.ceiling)
        if p.coin is not None and i == 0:
            ctx.coin(p.coin, x + BLOCK * n + ctx.px_beat * 0.5, FLOOR - 45)


def t_pad(ctx, p, beat, look):
    # A pad or orb on the ground on the beat, spikes on the ground after it: the blue and green
    # ones turn the body's gravity over; on the ceiling, the body passes over both.
    x = ctx.x(beat)
    if look.startswith("pad"):
        ctx.add(look, x, FLOOR - BLOCK)
    else:
        ctx.add(look, x + 25, FLOOR - 45)
    n = {1: 2, 2: 3, 3: 4}[p.difficulty]
    for k in range(n):
        ctx.add(ctx.spike, x + ctx.px_beat + BLOCK * k, FLOOR - BLOCK)
    ctx.coin(p.coin, x + ctx.px_beat, ctx.ceiling + 45)


LIBRARY = {
    "ground": {"spikes": g_spikes, "platform": g_platform, "pad": g_pad, "orb": g_orb, "teleport": g_teleport,
               "turn": g_turn, "hidden_block": g_hidden_block, "pit": g_pit},
    "flyer": {"pillars": f_pillars, "spikes": f_spikes},
    "track": {"flips": t_flips, "flips.beat": lambda c, p, b: t_flips(c, p, b, every=1)},
}
for look in ["pad_look_azul", "pad_look_verde", "orb_look_azul", "orb_look_verde"]:
    LIBRARY["track"][look.replace("_look_", ".")] = (lambda lk: lambda c, p, b: t_pad(c, p, b, lk))(look)

# Pads and orbs in every colour: `pad.rosa`, `orb.azul`, `orb.dash_1` ...
for colour_name in ["amarillo", "rosa", "naranja", "morado", "azul", "verde",
                    "amarillo_black", "rosa_black", "naranja_black", "morado_black", "azul_black", "verde_black"]:
    LIBRARY["ground"]["pad." + colour_name] = (lambda look: lambda c, p, b: g_pad(c, p, b, look))(
        "pad_look_" + colour_name)
for colour_name in ["amarillo", "rosa", "naranja", "morado", "azul", "verde", "negro", "amarillo_black",
                    "rosa_black", "naranja_black", "morado_black", "azul_black", "verde_black", "negro_black",
                    "dash_1", "dash_2", "dash_3", "dash_4"]:
    LIBRARY["ground"]["orb." + colour_name] = (lambda look: lambda c, p, b: g_orb(c, p, b, look))(
        "orb_look_" + colour_name)


def portal(ctx, p, beat, kind):
    # A portal standing alone on the beat (size, gravity, mirror), tall as the corridor.
    ctx.add(kind, ctx.x(beat) + ctx.px_beat / 2, FLOOR - 150, image_yscale=3.3)


for fam in LIBRARY.values():
    for suffix in ["amarillo", "azul", "rosa", "verde", "rojo", "naranja", "flip_a", "flip_b"]:
        fam["portal." + suffix] = (lambda k: lambda c, p, b: portal(c, p, b, k))("obj_portal_" + suffix)


# ---------------------------------------------------------------- patterns of one flying mode each
# The flyer family's `pillars` and `spikes` suit any flyer; these follow one mode's own motion,
# and a level that uses one in another mode's section does not compile.

def roof(ctx, x0, x1, rows):
    """Blocks hanging from the corridor's ceiling over [x0, x1): a lower roof."""
    n = max(1, int((x1 - x0) // BLOCK))
    ctx.blocks(x0, ctx.ceiling, n, rows)


def carpet(ctx, x0, x1, hanging=False):
    """A row of spikes on the ground (or hanging from the ceiling) over [x0, x1)."""
    n = max(1, int((x1 - x0) // BLOCK))
    for k in range(n):
        if hanging:
            ctx.add(ctx.hanging, x0 + BLOCK * k, ctx.ceiling)
        else:
            ctx.add(ctx.spike, x0 + BLOCK * k, FLOOR - BLOCK)


def ufo_hops(ctx, p, beat):
    # Spikes all along the ground under a lowered roof: the ufo falls back to them in about a
    # beat, so it hops on every beat; from d2 a low block on the spikes every other beat is
    # hopped over on its beat, at d3 on every beat.
    space = {1: 250, 2: 220, 3: 200}[p.difficulty]
    rows = max(0, int((ctx.gap - space) // BLOCK))
    x0, x1 = ctx.x(beat), ctx.x(beat + p.beats)
    if rows:
        roof(ctx, x0 - BLOCK, x1, rows)
    carpet(ctx, x0 + ctx.px_beat * 0.4, x1)
    every = {1: 0, 2: 2, 3: 1}[p.difficulty]
    if every:
        for b in range(1, p.beats, every):
            ctx.add(ctx.block, ctx.x(beat + b) + ctx.px_beat * 0.55, FLOOR - 2 * BLOCK)
    if p.coin is not None:
        # Up under the roof between two hops: a second press reaches it.
        ctx.coin(p.coin, ctx.x(beat + 1.5), ctx.ceiling + rows * BLOCK + 30)


def wave_zigzag(ctx, p, beat):
    # A tunnel that climbs for half a beat and falls for the next, at the wave's own slope:
    # press on the beat, release on the half beat. Its height narrows with the difficulty.
    width = {1: 160, 2: 130, 3: 105}[p.difficulty]
    half = ctx.px_beat / 2
    rise = min(half, ctx.gap - width - 20)  # the wave climbs as far as it runs
    low = FLOOR - width / 2  # the tunnel's centre at its low turns: on the ground
    x0 = ctx.x(beat)
    x1 = ctx.x(beat + p.beats)
    x = x0
    while x < x1:
        phase = ((x + BLOCK / 2 - x0) / half) % 2
        centre = low - rise * (phase if phase < 1 else 2 - phase)
        top, bottom = centre - width / 2, centre + width / 2
        # Walls from the ceiling down to the tunnel and from the ground up to it.
        # (whole rows from the ceiling and the ground, and one more flush with the tunnel).
        up = int((top - ctx.ceiling) // BLOCK)
        if up:
            ctx.blocks(x, ctx.ceiling, 1, up - 1)
            ctx.add(ctx.block, x, top - BLOCK)
        down = int((FLOOR - bottom) // BLOCK)
        if down:
            ctx.add(ctx.block, x, bottom)
            ctx.blocks(x, FLOOR - (down - 1) * BLOCK, 1, down - 1)
        x += BLOCK
    if p.coin is not None:
        # Above the tunnel's first peak, through a gap in its roof: a longer climb reaches it.
        ctx.coin(p.coin, x0 + half, max(ctx.ceiling + 30, low - rise - width / 2 - 40))


def jetpack_bursts(ctx, p, beat):
    # Hurdles from the ground over spikes: a short burst on the beat clears each one, and the
    # jetpack falls back between them. From d2 one every beat, at d3 under hanging spikes.
    every = 2 if p.difficulty == 1 else 1
    height = {1: 2, 2: 3, 3: 3}[p.difficulty]
    x0, x1 = ctx.x(beat), ctx.x(beat + p.beats)
    carpet(ctx, x0 + ctx.px_beat * 0.3, x1)
    for i, b in enumerate(range(0, p.beats, every)):
        x = ctx.x(beat + b) + ctx.px_beat * 0.6
        ctx.blocks(x, FLOOR - (height + 1) * BLOCK, 1, height)
        if p.difficulty == 3:
            ctx.add(ctx.hanging, x, ctx.ceiling)
        if p.coin is not None and i == 0:
            ctx.coin(p.coin, x + BLOCK / 2, ctx.ceiling + 40)


def swing_sway(ctx, p, beat):
    # Spikes on the ground for a beat, then hanging from the ceiling for the next: a press on
    # each beat turns the swing's pull away from the side that bites. Rows grow with the
    # difficulty; at d3 a block stands in the middle between them.
    length = {1: 0.6, 2: 0.8, 3: 1.0}[p.difficulty]
    for i, b in enumerate(range(0, p.beats)):
        x = ctx.x(beat + b) + ctx.px_beat * 0.35
        carpet(ctx, x, x + ctx.px_beat * length, hanging=i % 2 == 1)
        if p.difficulty == 3 and i % 2 == 1:
            ctx.add(ctx.block, x + ctx.px_beat * 0.4, (FLOOR + ctx.ceiling) / 2 - BLOCK / 2)
        if p.coin is not None and i == 0:
            ctx.coin(p.coin, x + ctx.px_beat * 0.5, ctx.ceiling + 45)


def voider_warps(ctx, p, beat):
    # A bridge of one block row over the corridor's floor: a gravity portal lifts the voider
    # against its underside, and on each beat it warps through to the face without spikes
    # (the spikes change faces every beat, from d2 on every beat, at d1 every other one).
    # A second portal at the end lets it fall back to the ground.
    # High enough that a warp down from its top lands between it and the ground; the spikes
    # under it stand on the ground too, so no way leads below them.
    top = FLOOR - 130
    x0, x1 = ctx.x(beat), ctx.x(beat + p.beats)
    n = int((x1 - x0 + ctx.px_beat * 0.5) // BLOCK)
    ctx.blocks(x0 - BLOCK, top, n + 1)
    ctx.add("obj_portal_amarillo", x0, FLOOR - 150, image_yscale=3.3)
    every = 2 if p.difficulty == 1 else 1
    length = {1: 0.5, 2: 0.6, 3: 0.75}[p.difficulty]
    for i, b in enumerate(range(1, p.beats, every)):
        x = ctx.x(beat + b) + ctx.px_beat * 0.3
        k = int(ctx.px_beat * length // BLOCK)
        for j in range(k):
            if i % 2 == 0:  # under the bridge first: the voider starts there
                ctx.add(ctx.hanging, x + BLOCK * j, top + BLOCK)
                ctx.add(ctx.spike, x + BLOCK * j, FLOOR - BLOCK)
            else:
                ctx.add(ctx.spike, x + BLOCK * j, top - BLOCK)
        if p.coin is not None and i == 0:
            ctx.coin(p.coin, x + BLOCK * k / 2, top - 90)
    ctx.add("obj_portal_azul", x1 - ctx.px_beat * 0.25, FLOOR - 150, image_yscale=3.3)


def moush_glide(ctx, p, beat):
    # A hold draws the moush toward the pointer's line and stops it as soon as its box meets
    # the pointer's marker: coming from above it rests about 45 px over the line, from below
    # as far under it, and the moush portal leaves it on the upper of the two. Beat 0: a black
    # orb there throws it down to the ground, under a wall from the roof; beat 1: a hold lifts
    # it to the lower rest, over low spikes; beat 2: a yellow orb there throws it up to the
    # roof, over a wall from the ground; beat 3: a hold brings it back to the upper rest, under
    # a wall from the roof. Harder: the walls come closer.
    upper, lower = FLOOR - 150, FLOOR - 59
    near = {1: 0, 2: 5, 3: 10}[p.difficulty]
    for i, b in enumerate(range(0, p.beats)):
        x = ctx.x(beat + b) + ctx.px_beat * 0.6
        at = ctx.x(beat + b) + 2 * ctx.speed
        step = i % 4
        if step == 0:
            ctx.add("orb_look_negro", at, upper)
            rows = math.ceil((upper + 60 + near - ctx.ceiling) / BLOCK)
            ctx.blocks(x, upper + 60 + near - rows * BLOCK, 1, rows)
        elif step == 1:
            for k in range(2):
                ctx.add("obj_enemigo_12", x + BLOCK * k, FLOOR - BLOCK)
        elif step == 2:
            ctx.add("orb_look_amarillo", at, lower)
            rows = math.ceil((FLOOR - (lower - 50 - near)) / BLOCK)
            ctx.blocks(x, lower - 50 - near, 1, rows)
        else:
            rows = math.ceil((upper - 45 + near - ctx.ceiling) / BLOCK)
            ctx.blocks(x, upper - 45 + near - rows * BLOCK, 1, rows)
        if p.coin is not None and i == 2:
            ctx.coin(p.coin, x + ctx.px_beat * 0.3, ctx.ceiling + 40)


def moush_line(ctx, p, beat):
    # Walls from the ground and from the roof in turn, one a beat, leaving open only the line
    # the moush portal leaves it on: the moush holds its height through them, and a hold,
    # which draws it to the pointer's line a few pixels lower, keeps it there too.
    centre = FLOOR - 145
    half = {1: 60, 2: 50, 3: 42}[p.difficulty]
    for i, b in enumerate(range(0, p.beats)):
        x = ctx.x(beat + b) + ctx.px_beat * 0.5
        # Each wall stands flush with the opening's edge and reaches into the ground or roof.
        if i % 2 == 0:
            rows = math.ceil((FLOOR - centre - half) / BLOCK)
            ctx.blocks(x, centre + half, 1, rows)
        else:
            rows = math.ceil((centre - half - ctx.ceiling) / BLOCK)
            ctx.blocks(x, centre - half - rows * BLOCK, 1, rows)
        if p.coin is not None and i == 1:
            ctx.coin(p.coin, x + ctx.px_beat * 0.5, FLOOR - 45)


OWN_MODE = {"moush.line": ("moush", moush_line), "ufo.hops": ("ufo", ufo_hops), "wave.zigzag": ("wave", wave_zigzag),
            "jetpack.bursts": ("jetpack", jetpack_bursts), "swing.sway": ("swing", swing_sway),
            "voider.warps": ("voider", voider_warps), "moush.glide": ("moush", moush_glide)}


def own_mode(name, mode, fn):
    def lay_own(ctx, p, beat):
        if ctx.section.mode != mode:
            ctx.layout.errors.append(f"{ctx.layout.level.room}: {name} is a {mode} pattern, not a "
                                     f"{ctx.section.mode} one")
            return
        fn(ctx, p, beat)
    return lay_own


for _name, (_mode, _fn) in OWN_MODE.items():
    LIBRARY["flyer"][_name] = own_mode(_name, _mode, _fn)


def lay(ctx, p, beat):
    table = LIBRARY[ctx.family]
    if p.name not in table:
        ctx.layout.errors.append(f"{ctx.layout.level.room}: no {ctx.family} pattern named {p.name}")
        return
    table[p.name](ctx, p, beat)
