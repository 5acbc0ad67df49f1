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

# The body meets a mode portal this many pixels before the portal's x, a tall trigger at its x
# (measured in play).
PORTAL_LEAD = 35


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
    """A parameterised instance: stands at the current beat, or `later` beats past it (leaving
    the run as it is); `y` None means a tall trigger."""

    def __init__(self, kind, values, y=None, dx=0, later=0):
        self.kind, self.values, self.y, self.dx, self.later = kind, values, y, dx, later


def zoom(valor, rate, later=0):
    return Param("tri_zoom", {"valor": valor, "velocidad": rate, "distancia1": valor * 192, "distancia2": valor * 108},
                 later=later)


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
    def __init__(self, mode, speed, beats, items, gap=None, portal=None, look=0, drop=0):
        self.mode, self.speed, self.beats, self.items = mode, speed, beats, items
        self.gap = gap          # corridor height for the flying and track modes
        self.portal = portal    # extra portals at the section's start (gravity, size, mirror...)
        self.look = look        # block and decoration set
        self.drop = drop        # a ground section run this much lower, in a pit (see Layout.pit)


def section(mode, speed=1, beats=PHRASE, items=(), gap=None, portals=(), look=0, drop=0):
    return Section(mode, speed, beats, list(items), gap, list(portals), look, drop)


# Tints of the ground strip by section look, for levels that tint their ground: a dark and a
# light one each; a section takes the one that stands further from every background colour
# it blends to (by brightness), so its ground reads against white and black alike.
GROUND_TINTS = [((35, 45, 95), (200, 210, 245)), ((50, 28, 85), (220, 200, 245)),
                ((25, 70, 80), (190, 235, 235)), ((90, 50, 30), (245, 215, 190))]
GROUND_SHADE = 0.92  # the ground picture's top is this light: the tint shows at that shade


def brightness(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def ground_tint(look, backgrounds):
    def distance(tint):
        return min(abs(brightness(c) - GROUND_SHADE * brightness(tint)) for c in backgrounds)
    return max(GROUND_TINTS[look % len(GROUND_TINTS)], key=distance)


class Level:
    def __init__(self, room, song, sections, backdrop="bg_level", end="obj_meta", width=None, placement=None,
                 tinted_ground=False):
        self.room, self.song, self.sections, self.backdrop = room, song, sections, backdrop
        self.end = end  # the level-end marker, or the challenge goal in a stage
        # A room whose start code sets its width (island 5): the level end stands at that
        # width, where the progress bar reads 100 %, and the song lasts the run to it.
        self.width = width
        # The parameterised instances in the room's placement order, when it differs from the
        # order along the level: a list of instances, each taking the first laid one of its kind
        # and values, or of runs (kind, count), each taking the next laid ones of its kind.
        self.placement = placement
        # One ground strip a section, tinted after its look (the plain strip is white).
        self.tinted_ground = tinted_ground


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
        self.pits = []  # (from x, to x, drop): where the ground opens onto a lower floor
        self.grounds = []  # (x from, x to, tint) of each section, for a tinted ground
        self.background = (0, 0, 0)  # the colour the last colour trigger placed blends to
        self.zooms = []  # (beat the body meets it, x, values) of each zoom trigger
        self.mode_portals = []  # (beat the body meets it, x, kind)
        total = sum(s.beats for s in level.sections)
        self.total_beats = total
        self.song_seconds = seconds
        # A stage is short and plays inside the challenge track, which loops on through all the
        # stages: it follows the track's beat, not its length. An island-5 room's song follows
        # its run to the width its code sets (checked once the run is laid).
        if level.width is None and level.end != "obj_meta_challenge":
            self.check_song(total)

    def add(self, kind, x, y, **values):
        self.geometry.append((kind, x, y, values))
        if kind not in ("obj_meta", "obj_meta_challenge"):
            self.top = min(self.top, y)

    def param(self, p, x, y):
        self.params.append((p.kind, x, y, p.values))
        if p.kind == "tri_color":
            self.background = (p.values["r"], p.values["g"], p.values["b"])
            self.backgrounds.append(self.background)

    def check_song(self, beats):
        run_seconds = beats * 60 / self.bpm
        if abs(run_seconds - self.song_seconds) > 2:
            self.errors.append(f"{self.level.room}: the run lasts {run_seconds:.1f} s, the song {self.song_seconds:.1f} s")

    def lay(self):
        for s in self.level.sections:
            if self.beat % PHRASE:
                self.errors.append(f"{self.level.room}: the {s.mode} section at beat {self.beat} is off a phrase start")
            self.section(s)
        end_x = self.x
        if self.level.width is not None:
            # The last section runs on to at most a bar past the width, where the end stands.
            end_x = self.level.width
            ctx = self.last
            over = self.x - end_x
            if not 0 <= over < 4 * ctx.px_beat:
                self.errors.append(f"{self.level.room}: the sections end {over:.0f} px past the width {end_x}")
            self.check_song(self.beat - over / ctx.px_beat)
        self.add(self.level.end, end_x, -1000, image_yscale=TALL)
        self.width = int(end_x + END_MARGIN)
        self.check()
        self.check_zooms()
        self.order_params()

    def order_params(self):
        wanted = self.level.placement
        if wanted is None:
            return
        laid, ordered = list(self.params), []
        for p in wanted:
            if isinstance(p, tuple):
                kind, n = p
                same = [q for q in laid if q[0] == kind][:n]
                if len(same) < n:
                    self.errors.append(f"{self.level.room}: the placement asks {n} {kind} where {len(same)} are left")
            else:
                same = [q for q in laid if q[0] == p.kind and all(q[3].get(k) == v for k, v in p.values.items())][:1]
                if not same:
                    self.errors.append(f"{self.level.room}: {p.kind} {p.values} of the placement is not laid")
            for q in same:
                laid.remove(q)
            ordered += same
        for q in laid:
            self.errors.append(f"{self.level.room}: {q[0]} {q[3]} is laid but not in the placement")
        self.params = ordered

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
            px = x0 + 60 + 90 * len(s.portal)
            self.add(MODE_PORTAL[s.mode], px, FLOOR - 150, image_yscale=3.3)
            self.mode_portals.append((self.beat + (px - PORTAL_LEAD - x0) / px_beat, px, MODE_PORTAL[s.mode]))
        if s.mode == "moush" and not any(g[0] == "obj_fail_moush" for g in self.geometry):
            # The moush steers by the pointer's marker, which a room holds; it follows the body
            # from the moment the view first wakes it.
            self.add("obj_fail_moush", x0, FLOOR - 150)
        self.speed, self.mode = s.speed, s.mode
        ctx = patterns.Context(self, s, x0, px_beat)
        self.backgrounds = [self.background]  # the colour carried in, then the section's own
        used = 0
        for item in s.items:
            at = x0 + used * px_beat
            if isinstance(item, Param):
                if isinstance(item, Coin):
                    self.errors.append(f"{self.level.room}: a coin stands in a pattern (coin=...), not alone")
                    continue
                at += item.later * px_beat
                self.param(item, at + item.dx, (item.y if item.y is not None else -1000) + s.drop)
                if item.kind == "tri_zoom":
                    # A teleport before it puts the body there sooner.
                    self.zooms.append((self.beat + (at - x0 - ctx.shift) / px_beat, at, item.values))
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
        self.last = ctx
        if s.drop:
            self.pit(s, x0, ctx.x(s.beats))
        self.grounds.append((x0, ctx.x(s.beats), ground_tint(s.look, self.backgrounds)))
        self.x = ctx.x(s.beats)
        self.beat += s.beats

    def pit(self, s, x0, x1):
        """A section in a pit: the ground opens past the section's portals, the body falls onto
        the lower floor, and a teleport near the section's end brings it back up onto the
        ground, before the next section's portals."""
        if s.mode not in ("cube", "robot"):
            # The view follows only a cube or robot down.
            self.errors.append(f"{self.level.room}: a {s.mode} section cannot run in a pit")
        edge = x0 + 60 + 90 * (len(s.portal) + 1) + 100
        self.pits.append((edge, x1 - 400, s.drop))
        # The exit stands straight above the entry (a step ahead), so the run keeps its time.
        self.add("obj_portal_tele_a", x1 - 300, FLOOR + s.drop - 80)
        self.add("obj_portal_tele_b", x1 - 290, FLOOR - 80)

    def ground(self):
        """The ground strips: the ground's top at FLOOR, open over the pits, each pit's floor
        below; a strip is sized to the stretch it covers (its picture is 50 px wide)."""
        out, gx = [], -1000
        for a, b, drop in self.pits + [(self.width, self.width, 0)]:
            out.append((gx, FLOOR, a - gx))
            if b > a:
                out.append((a, FLOOR + drop, b + 400 - a))
            gx = b
        return out

    def check(self):
        if self.top < CULL_TOP + 100:
            self.errors.append(f"{self.level.room}: geometry at y {self.top} reaches where the culling sleeps")
        entries = [g for g in self.geometry if g[0] == "obj_portal_tele_a"]
        exits = [g for g in self.geometry if g[0] == "obj_portal_tele_b"]
        for a, b in zip(entries, exits):
            if not 0 < b[1] - a[1] <= TELEPORT_REACH:
                self.errors.append(f"{self.level.room}: the teleport at x {a[1]:.0f} lands {b[1] - a[1]:.0f} px ahead")

    def check_zooms(self):
        """A mode change stops a zoom in progress where it stands (the new body takes the view's
        size as its targets), so a zoom must have run its course (to within two frames) when the
        body meets the next mode portal. The view is eased as the bodies ease it, from the start
        size, each zoom from wherever the one before left it. A zoom met within a beat after a
        mode portal has its whole stretch: one too slow even for that drifts through the
        section by design."""
        w, h, target_w, target_h, rate, last = 889, 500, 889, 500, 1, None
        now, stretch = 0, None  # the beat of the last mode portal
        events = sorted([(b, 1, x, v) for b, x, v in self.zooms] + [(b, 0, x, k) for b, x, k in self.mode_portals],
                        key=lambda e: (e[0], e[1]))
        for beat, is_zoom, x, what in events:
            frames = (beat - now) * self.frames_per_beat
            now = beat
            w = toward(w, target_w, 1.9 * rate * frames)
            h = toward(h, target_h, rate * frames)
            if is_zoom:
                target_w, target_h, rate = what["distancia1"], what["distancia2"], what["velocidad"]
                last = (beat, x, what)
                continue
            left = max(abs(target_w - w) / (1.9 * rate), abs(target_h - h) / rate)
            if last is not None and left > 2 and (stretch is None or last[0] > stretch + 1):
                zbeat, zx, values = last
                self.errors.append(f"{self.level.room}: the zoom {values['valor']} (rate {values['velocidad']}) "
                                   f"at beat {zbeat:.2f} (x {zx:.0f}) is cut off by the {what} at beat "
                                   f"{beat:.2f} (x {x:.0f}) with {left:.0f} frames to go: stand it past the portal "
                                   "(zoom(..., later=N))")
            target_w, target_h, rate, last, stretch = w, h, 1, None, beat

    def text(self):
        height = max([1000] + [FLOOR + drop + 550 for _, _, drop in self.pits])
        lines = [f"# {self.level.room}: compiled from levels/{self.level.room}.py by tools/make_rooms.py;"
                 " do not edit by hand.",
                 f"size {self.width} {height}", f"view {START_X - 889 / 2:g} {CUBE_Y - 500 / 2:g} 889 500",
                 f"background 0 sprite={self.level.backdrop} visible=1 tiled=1"]
        if self.level.width is not None:
            lines.append(f"code {self.level.room}")
        lines.append("inst obj_valores_lvls 0 0")
        if self.pits:
            for gx, gy, length in self.ground():
                lines.append(f"inst obj_piso_real {fmt(float(gx))} {gy} image_xscale={fmt(length / BLOCK)}")
        elif self.level.tinted_ground:
            # A strip a section, from the room's left edge to its right one.
            for i, (x0, x1, (r, g, b)) in enumerate(self.grounds):
                x0 = -1000 if i == 0 else x0
                x1 = self.width if i == len(self.grounds) - 1 else x1
                lines.append(f"inst obj_piso_real {fmt(float(round(x0, 1)))} {FLOOR} "
                             f"image_xscale={fmt(round((x1 - x0) / BLOCK, 3))} image_blend={b << 16 | g << 8 | r}")
        else:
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


def toward(value, target, step):
    return min(value + step, target) if value < target else max(value - step, target)


def compile_level(level, autoplay):
    bpm, seconds = song_info(autoplay, level.song)
    layout = Layout(level, bpm, seconds)
    layout.lay()
    return layout
