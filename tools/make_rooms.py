#!/usr/bin/env python3
"""Writes every level room: compiles the built levels from their sources in levels/ (see
docs/levels.md and tools/levels/), and writes the short cube levels that stand in for the
level rooms and challenge stages not yet built, each with the input script that beats it.

Every room is a flat run on the ground strip with a few single spikes and low platforms, the
room's parameterised triggers and coins placed along it, the music trigger at its start and
the level's end (the level-end marker, or the challenge goal in a stage room). The jumps are
timed from the cube's motion: 8.5 pixels a frame from x 100, a jump of -17.5 under gravity
1.25 that clears 50 pixels from its 4th to its 23rd airborne frame.

    tools/make_rooms.py            # writes rooms/*.room and tests/fixtures/level_play/*.input
    tools/make_rooms.py --check    # fails when a written file differs from what it would write
    --autoplay PATH                # the automatic player, which knows the songs (build/isles-autoplay)

The rooms are data: edit the tables here and run the tool again.
"""
import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools" / "levels"))
import levelkit  # noqa: E402

SOURCES = ROOT / "levels"
ROOMS = ROOT / "rooms"
INPUTS = ROOT / "tests" / "fixtures" / "level_play"

# ---------------------------------------------------------------- parameter forms


def zoom(valor, rate):
    return ("tri_zoom", {"valor": valor, "velocidad": rate, "distancia1": valor * 192, "distancia2": valor * 108})


def colour(r, g, b, s=1):
    return ("tri_color", {"r": r, "g": g, "b": b, "s": s, "v": s / 25})


def fly(value):
    return ("tri_fly", {"fly": value})


def coins(*slots):
    return [("obj_coin", {"coin": s}) for s in slots]


PLACEHOLDER = [zoom(5, 10), colour(250, 0, 0)]
PLACEHOLDER_LEVEL = PLACEHOLDER + coins(3, 2, 1)

# Level rooms: name, parameterised instances in placement order, start code (island 5).
LEVEL_ROOMS = [
    # Islands 1 to 3 and 5: the full levels come later; until then a short run with the coins.
    ("rm_Flower_Bazooka", coins(1, 3, 2), None),
    ("rm_The_Ice_Pack", coins(3, 1, 2), None),
    ("rm_Frozen_Heart", coins(3, 2, 1), None),
    ("rm_My_Universe", coins(3, 2, 1), None),
    ("rm_Black_Ice", PLACEHOLDER_LEVEL, None),
    ("rm_Holy", coins(3, 2, 1), None),
    ("rm_Rivals", coins(1, 2, 3), None),
    ("rm_Sphere", coins(3, 2, 1), None),
    ("rm_Dimension", coins(1, 2, 3), None),
    ("rm_Holy_War", [], None),
    ("rm_Bass_Knight", PLACEHOLDER_LEVEL, None),
    ("rm_Goodbye", PLACEHOLDER_LEVEL, None),
    ("rm_Show_Down", PLACEHOLDER_LEVEL, None),
    ("rm_Velocity", coins(3, 2, 1), None),
    ("rm_Tak_Pae_Ki", coins(3, 2, 1), None),
    ("rm_Essence", coins(3, 2, 1), None),
    ("rm_Epilogue", coins(3, 2, 1), None),
    ("rm_House_Hill",
     [zoom(8, 10), colour(255, 150, 255, 10)] + coins(3, 2, 1) +
     [colour(200, 200, 255), colour(200, 200, 255), colour(255, 150, 255), colour(200, 255, 200), fly(1)], None),
    ("rm_Omniworld", PLACEHOLDER_LEVEL, None),
    ("rm_Florescence", PLACEHOLDER_LEVEL, None),
    ("rm_Bouncing", PLACEHOLDER_LEVEL, None),
    ("rm_Stardrive", PLACEHOLDER_LEVEL, None),
    ("rm_Quasar", PLACEHOLDER_LEVEL, None),
    ("rm_promise", coins(1, 2, 3), "rm_promise"),
    ("rm_silence", coins(1, 2, 3), "rm_silence"),
    ("rm_halloween", coins(2, 1, 3), "rm_halloween"),
    ("rm_back", coins(1, 2, 3), "rm_back"),
    ("rm_paradice", coins(3, 3, 1, 2), "rm_paradice"),
    ("rm_Valkyrie", PLACEHOLDER_LEVEL, None),
    ("rm_Virus_Attack", PLACEHOLDER_LEVEL, None),
    ("rm_Maledition", PLACEHOLDER_LEVEL, None),
    ("rm_Danque", PLACEHOLDER_LEVEL, None),
    ("rm_Pirates", PLACEHOLDER_LEVEL, None),
    ("rm_Rotten_Core", PLACEHOLDER_LEVEL, None),
    ("rm_Hexennachy", PLACEHOLDER_LEVEL, None),
    ("rm_Nine_Circles", PLACEHOLDER_LEVEL, None),
    ("rm_Reanimate", PLACEHOLDER_LEVEL, None),
    ("rm_Dark_Dragon", PLACEHOLDER_LEVEL, None),
    ("rm_Phantom", PLACEHOLDER_LEVEL, None),
    ("rm_Grim_Grinning", PLACEHOLDER_LEVEL, None),
    ("rm_Carnivores", [zoom(8, 20), colour(230, 115, 0, 10)] + coins(3, 2, 1), None),
    ("rm_pruebas", PLACEHOLDER, None),
]

def stage_rooms():
    """The stage rooms in the room order the challenge goals follow."""
    out = [("rm_challenge_00__0", PLACEHOLDER)]
    # Challenge 1's stages are built levels (levels/); they keep their places in the order.
    for stage in range(1, 11):
        out.append((f"rm_challenge_01_{stage}", None))
    for n in range(2, 11):
        out.append((f"rm_challenge_{n:02d}_1", PLACEHOLDER))
        out.append((f"rm_challenge_{n:02d}_10", PLACEHOLDER))
    return out


# ---------------------------------------------------------------- geometry

FLOOR = 450          # the ground strip's top
CUBE_START = 100     # the cube's x at the room's start
CUBE_Y = FLOOR - 21  # resting on the ground
SPEED = 8.5          # pixels per frame at speed step 1
TAKE_OFF = 90        # a jump starts this far before a spike or a platform
HOLD = 3             # frames a jump is held (released long before landing)
TALL = 40            # triggers and the level end reach from y -1000 to 1000
BLOCK = 50
# Room width past the level end: just past it, so the bar (x / room width) reads near 100 % at
# the finish, with room for the camera's lead of 150 px. The first view is centred on the
# starting cube, where the view's follow puts it, so the fade covers the screen from frame 1.
END_MARGIN = 175
BACKDROP = "background 0 sprite=bg_level visible=1 tiled=1"  # takes the level colour

# Three patterns of hazards, taken in turn; each item is (what, x from the pattern's start).
PATTERNS = [
    [("spike", 0), ("platform", 500, 6), ("spike", 1200)],
    [("platform", 0, 4), ("spike", 600), ("spike", 1000)],
    [("spike", 0), ("spike", 420), ("platform", 850, 8)],
]
PATTERN_START = 700   # room x of a pattern's first item
PATTERN_LENGTH = 1700  # the pattern with its last landing


def fmt(v):
    if isinstance(v, float):
        text = repr(round(v, 6))
        return text[:-2] if text.endswith(".0") else text
    return str(v)


def inst(kind, x, y, **values):
    parts = [f"inst {kind} {fmt(x)} {fmt(y)}"] + [f"{k}={fmt(v)}" for k, v in values.items()]
    return " ".join(parts)


class Level:
    def __init__(self, name, params, code, pattern, goal):
        self.name, self.params, self.code, self.goal = name, params, code, goal
        self.pattern = PATTERNS[pattern % len(PATTERNS)]
        self.hazards, self.jumps, self.coin_spots = [], [], []
        self.lay_hazards()
        triggers = [p for p in params if p[0] != "obj_coin"]
        # Triggers every 120 px from x 300, so long lists still come before the end.
        self.trigger_xs = [300 + 120 * i for i in range(len(triggers))]
        last = max([PATTERN_START + PATTERN_LENGTH] + [x + 200 for x in self.trigger_xs])
        self.end_x = last + 200
        # The progress bar reads x / room width: ending just past the end marker makes the
        # finish read about 100 %.
        self.width = self.end_x + END_MARGIN

    def jump_before(self, x):
        self.jumps.append(round((x - TAKE_OFF - CUBE_START) / SPEED))

    def lay_hazards(self):
        for item in self.pattern:
            x = PATTERN_START + item[1]
            self.jump_before(x)
            if item[0] == "spike":
                self.hazards.append(inst("obj_enemigo", x, FLOOR - BLOCK))
                # Over the spike the jump passes about 115 px above the ground.
                self.coin_spots.append((x + 25, CUBE_Y - 110))
            else:
                for k in range(item[2]):
                    self.hazards.append(inst("obj_piso_01", x + BLOCK * k, FLOOR - BLOCK))
                self.coin_spots.append((x + BLOCK * item[2] - 40, CUBE_Y - BLOCK))
        # A spare spot on the ground before the end, for a level with a fourth coin.
        self.coin_spots.append((PATTERN_START + PATTERN_LENGTH + 100, CUBE_Y))

    def room_text(self):
        lines = [f"# {self.name}: a short cube level made by tools/make_rooms.py (do not edit by hand).",
                 f"size {self.width} 1000", f"view {CUBE_START - 889 / 2:g} {CUBE_Y - 500 / 2:g} 889 500",
                 BACKDROP]
        if self.code:
            lines.append(f"code {self.code}")
        lines += [inst("obj_valores_lvls", 0, 0), inst("obj_piso_real", -1000, FLOOR),
                  inst("obj_cubo", CUBE_START, CUBE_Y), inst("tri_musica", 100, -1000, image_yscale=TALL)]
        lines += self.hazards
        # The parameterised instances, in the placement order the room's list gives.
        triggers = iter(self.trigger_xs)
        spots = iter(self.coin_spots)
        for kind, values in self.params:
            if kind == "obj_coin":
                x, y = next(spots)
                lines.append(inst(kind, x, y, **values))
            else:
                lines.append(inst(kind, next(triggers), -1000, image_yscale=TALL, **values))
        lines.append(inst(self.goal, self.end_x, -1000, image_yscale=TALL))
        return "\n".join(lines) + "\n"

    def input_text(self):
        lines = [f"# Beats {self.name}: one held press before each spike and platform.",
                 "# Made by tools/make_rooms.py with the room."]
        lines += [f"{f} hold {HOLD} left window 400 300" for f in self.jumps]
        return "\n".join(lines) + "\n"

    def frames_to_end(self):
        return round((self.end_x - CUBE_START) / SPEED)


def levels():
    out = []
    for i, (name, params, code) in enumerate(LEVEL_ROOMS):
        out.append(Level(name, params, code, i, "obj_meta"))
    for i, (name, params) in enumerate(stage_rooms()):
        if params is not None:
            out.append(Level(name, params, None, i, "obj_meta_challenge"))
    return out


def room_order_block(all_levels):
    return "\n".join(level.name for level in all_levels) + "\n"


def load_source(path):
    namespace = {}
    exec(compile(path.read_text(), str(path), "exec"), namespace)
    return namespace["LEVEL"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="report files that differ instead of writing")
    ap.add_argument("--autoplay", default=str(ROOT / "build" / "isles-autoplay"))
    args = ap.parse_args()
    INPUTS.mkdir(parents=True, exist_ok=True)
    stale, errors = [], []
    built = set()
    for source in sorted(SOURCES.glob("rm_*.py")):
        layout = levelkit.compile_level(load_source(source), args.autoplay)
        errors += layout.errors
        built.add(layout.level.room)
        path = ROOMS / f"{layout.level.room}.room"
        if args.check:
            if not path.exists() or path.read_text() != layout.text():
                stale.append(str(path.relative_to(ROOT)))
        else:
            path.write_text(layout.text())
    if errors:
        print("level errors:", *errors, sep="\n  ")
        return 1
    for level in levels():
        if level.name in built:
            continue
        for path, text in ((ROOMS / f"{level.name}.room", level.room_text()),
                           (INPUTS / f"{level.name}.input", level.input_text())):
            if args.check:
                if not path.exists() or path.read_text() != text:
                    stale.append(str(path.relative_to(ROOT)))
            else:
                path.write_text(text)
    if stale:
        print("out of date:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
