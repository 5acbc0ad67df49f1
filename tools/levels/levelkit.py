"""The level compiler: a level source (levels/rm_*.py) lists its sections in order, each with
its mode, speed step, length in beats, and what the player meets there (patterns from the
library below, and the level's parameterised instances where they stand). The compiler lays
them out along the song's beat grid and writes the room.

Positions come from time: beat b of the song is where the body is b beats after the start,
so a pattern whose press falls on its first beat is pressed on the beat. The song's tempo
and length come from the game itself (`isles-autoplay --song NAME`).
"""
import subprocess

from geometry import BLOCK, CUBE_Y, CULL_TOP, END_MARGIN, FLOOR, FLYERS, FPS, MODE_PORTAL, PHRASE, SPEED_LOOK, START_X, STEP_SPEED, TALL, TELEPORT_REACH, TRACKS  # noqa: E501
import patterns

def song_info(autoplay, song):
    out = subprocess.run([autoplay, "--song", song], check=True, capture_output=True, text=True).stdout.split()
    return float(out[1]), float(out[3])


def fmt(v):
    if isinstance(v, float):
        text = repr(round(v, 6))
        return text[:-2] if text.endswith(".0") else text
    if isinstance(v, str) and not v.replace(".", "").replace("-", "").isdigit():
        return '"' + v.replace("\\", "\\\\").replace('"', '\\"') + '"'
    return str(v)


# ---------------------------------------------------------------- parameterised instances

class Param:
    """A parameterised instance: stands at the current beat; `y` None means a tall trigger."""

    def __init__(self, kind, values, y=None, dx=0):
        self.kind, self.values, self.y, self.dx = kind, values, y, dx


def zoom(valor, rate):
    return Param("tri_zoom", {"valor": valor, "velocidad": rate, "distancia1": valor * 192, "distancia2": valor * 108})


def colour(r, g, b, s=1):
    return Param("tri_color", {"r": r, "g": g, "b": b, "s": s, "v": s / 25})


def fly(value):
    return Param("tri_fly", {"fly": value})


def rotation(code, rate):
    return Param("tri_rotacion", {"rota": code, "velocidad": rate})


def shake(intensity, frames):
    return Param("tri_temblor", {"intensidad": intensity, "tiempo": frames})


def sequence(number):
    return Param("tri_secuencia", {"secuencia": number})


def sign(text):
    # Signs stand on the ground a little before their beat, so one at a section's end stands
    # before the next section's portals.
    return Param("dec_frozen_05", {"hola": text}, y=FLOOR - 100, dx=-100)


class Coin(Param):
    """A coin; where it stands is the pattern's business (`place` in a pattern's coin spot)."""

    def __init__(self, slot):
        super().__init__("obj_coin", {"coin": slot})


def coin(slot):
    return Coin(slot)


# ---------------------------------------------------------------- sections and layout

class Run:
    """Empty beats: ground (or corridor) only, with decoration."""

    def __init__(self, beats):
        self.beats = beats


class Pattern:
    def __init__(self, name, difficulty, beats, coin=None):
        self.name, self.difficulty, self.beats, self.coin = name, difficulty, beats, coin


def run(beats):
    return Run(beats)


def pattern(name, difficulty=1, beats=4, coin=None):
    return Pattern(name, difficulty, beats, coin)


class Section:
    def __init__(self, mode, speed, beats, items, gap=None, portal=None, look=0):
        self.mode, self.speed, self.beats, self.items = mode, speed, beats, items
        self.gap = gap          # corridor height for the flying and track modes
        self.portal = portal    # extra portals at the section's start (gravity, size, mirror...)
        self.look = look        # block and decoration set


def section(mode, speed=1, beats=PHRASE, items=(), gap=None, portals=(), look=0):
    return Section(mode, speed, beats, list(items), gap, list(portals), look)


class Level:
    def __init__(self, room, song, sections, backdrop="bg_level", end="obj_meta", placement=None):
        self.room, self.song, self.sections, self.backdrop = room, song, sections, backdrop
        self.end = end  # the level-end marker, or the challenge goal in a stage
        # For a room that places its parameterised instances kind by kind rather than along the
        # run: runs of (kind, count); each run takes the next instances of its kind in the
        # source's order.
        self.placement = placement


class Layout:
    """Lays a level out: instances in placement order, with the checks a level must pass."""

    def __init__(self, level, bpm, seconds):
        self.level, self.bpm = level, bpm
        self.frames_per_beat = FPS * 60 / bpm
        self.geometry, self.params, self.errors = [], [], []
        self.x = START_X
        self.top = FLOOR
        self.beat = 0
        self.speed, self.mode = 1, "cube"
        total = sum(s.beats for s in level.sections)
        self.total_beats = total
        self.song_seconds = seconds
        run_seconds = total * 60 / bpm
        if abs(run_seconds - seconds) > 2:
            self.errors.append(f"{level.room}: the sections last {run_seconds:.1f} s, the song {seconds:.1f} s")

    def add(self, kind, x, y, **values):
        self.geometry.append((kind, x, y, values))
        if kind not in ("obj_meta", "obj_meta_challenge"):
            self.top = min(self.top, y)

    def param(self, p, x, y):
        self.params.append((p.kind, x, y, p.values))

    def lay(self):
        for s in self.level.sections:
            if self.beat % PHRASE:
                self.errors.append(f"{self.level.room}: the {s.mode} section at beat {self.beat} is off a phrase start")
            self.section(s)
        end_x = self.x
        self.add(self.level.end, end_x, -1000, image_yscale=TALL)
        self.width = int(end_x + END_MARGIN)
        if self.level.placement:
            self.place_by_kind(self.level.placement)
        self.check()

    def place_by_kind(self, runs):
        left = {}
        for p in self.params:
            left.setdefault(p[0], []).append(p)
        placed = []
        for kind, n in runs:
            taken = left.get(kind, [])[:n]
            if len(taken) < n:
                self.errors.append(f"{self.level.room}: the placement asks {n} {kind} where {len(taken)} are left")
            placed += taken
            left[kind] = left.get(kind, [])[n:]
        rest = sum(len(v) for v in left.values())
        if rest:
            self.errors.append(f"{self.level.room}: {rest} parameterised instances stand outside the placement")
        self.params = placed

    def section(self, s):
        speed = STEP_SPEED[s.speed] * (2 if s.mode == "leon" else 1)
        px_beat = speed * self.frames_per_beat
        x0 = self.x
        # Portals at the section's start, tall enough to meet the body anywhere in a corridor:
        # the speed (when it changes), then the extras, then the mode (when it changes).
        if s.speed != self.speed:
            self.add(SPEED_LOOK[s.speed], x0 + 10, FLOOR - 150, image_yscale=4.4)
        for i, kind in enumerate(s.portal):
            self.add(kind, x0 + 60 + 90 * i, FLOOR - 150, image_yscale=3.3)
        if s.mode != self.mode:
            self.add(MODE_PORTAL[s.mode], x0 + 60 + 90 * len(s.portal), FLOOR - 150, image_yscale=3.3)
        self.speed, self.mode = s.speed, s.mode
        ctx = patterns.Context(self, s, x0, px_beat)
        used = 0
        for item in s.items:
            at = x0 + used * px_beat
            if isinstance(item, Param):
                if isinstance(item, Coin):
                    self.errors.append(f"{self.level.room}: a coin stands in a pattern (coin=...), not alone")
                    continue
                self.param(item, at + item.dx, item.y if item.y is not None else -1000)
                if item.y is None:
                    self.params[-1][3]["image_yscale"] = TALL
            elif isinstance(item, Run):
                ctx.lay_run(used, item.beats)
                used += item.beats
            else:
                patterns.lay(ctx, item, used)
                used += item.beats
        if used > s.beats:
            self.errors.append(f"{self.level.room}: the {s.mode} section holds {used} beats of {s.beats}")
        if used < s.beats:
            ctx.lay_run(used, s.beats - used)
        ctx.finish()
        self.x = ctx.x(s.beats)
        self.beat += s.beats

    def check(self):
        if self.top < CULL_TOP + 100:
            self.errors.append(f"{self.level.room}: geometry at y {self.top} reaches where the culling sleeps")
        entries = [g for g in self.geometry if g[0] == "obj_portal_tele_a"]
        exits = [g for g in self.geometry if g[0] == "obj_portal_tele_b"]
        for a, b in zip(entries, exits):
            if not 0 < b[1] - a[1] <= TELEPORT_REACH:
                self.errors.append(f"{self.level.room}: the teleport at x {a[1]:.0f} lands {b[1] - a[1]:.0f} px ahead")

    def text(self):
        lines = [f"# {self.level.room}: compiled from levels/{self.level.room}.py by tools/make_rooms.py;"
                 " do not edit by hand.",
                 f"size {self.width} 1000", f"view {START_X - 889 / 2:g} {CUBE_Y - 500 / 2:g} 889 500",
                 f"background 0 sprite={self.level.backdrop} visible=1 tiled=1",
                 "inst obj_valores_lvls 0 0"]
        # The ground strip is 25000 px long; lay as many as the level needs.
        gx = -1000
        while gx < self.width:
            lines.append(f"inst obj_piso_real {gx} {FLOOR}")
            gx += 25000
        lines += [f"inst obj_cubo {START_X} {CUBE_Y}", f"inst tri_musica {START_X} -1000 image_yscale={TALL}"]
        for kind, x, y, values in self.params + self.geometry:
            parts = [f"inst {kind} {fmt(float(x))} {fmt(float(y))}"] + [f"{k}={fmt(v)}" for k, v in values.items()]
            lines.append(" ".join(parts))
        return "\n".join(lines) + "\n"


def compile_level(level, autoplay):
    bpm, seconds = song_info(autoplay, level.song)
    layout = Layout(level, bpm, seconds)
    layout.lay()
    return layout
