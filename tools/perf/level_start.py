#!/usr/bin/env python3
"""Frame times of the real game as island 1's first level starts, and its resident memory.

Runs build/isles in a virtual X display of its own, drives the menus to rm_Flower_Bazooka by
synthetic X events (xdotool), and logs every presented frame through a preloaded wrapper of
SDL_RenderPresent (present_log.c, built here). The first launch of a build makes the pictures'
file, so it is run once first (its peak memory is reported) and only the launches after it are
measured. See docs/performance.md, "The real game: memory, start-up and a level's first frames".

    tools/perf/level_start.py [--build build] [--runs 5] [--display :71]
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
FRAME_MS = 1000.0 / 60
LATE_MS = 2 * FRAME_MS  # a frame shown this long after the one before it missed a vsync

# The road of tests/fixtures/frontend/road_island1_card1.txt: (frame, room x, room y) in the
# menus' 1920 x 1080 room, each a press held for two frames. The last enters the level.
ROAD = [(140, 960, 560), (190, 1770, 600), (200, 1770, 600), (280, 960, 620), (340, 960, 338)]
ROOM_W, ROOM_H = 1920, 1080
WINDOW_W, WINDOW_H = 1280, 720
AFTER_SONG = 240  # frames logged after the level's song starts


def load():
    return os.getloadavg()[0]


def build_shim(work):
    out = work / "present_log.so"
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", str(out), str(HERE / "present_log.c"), "-ldl"],
                   check=True)
    return out


def start_xvfb(display):
    number = display.lstrip(":")
    if Path(f"/tmp/.X{number}-lock").exists():
        sys.exit(f"display {display} is taken; pick another with --display")
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WINDOW_W}x{WINDOW_H}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return xvfb
        time.sleep(0.05)
    xvfb.terminate()
    sys.exit("Xvfb did not start")


class Memory(threading.Thread):
    """Samples the process's resident set (VmRSS) every 20 ms; VmHWM at the end is its peak."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.path = f"/proc/{pid}/status"
        self.samples = []  # (seconds since start, KiB)
        self.peak_kib = 0
        self.stop = False

    def read(self):
        fields = {}
        with open(self.path) as f:
            for line in f:
                key, _, value = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    fields[key] = int(value.split()[0])
        return fields

    def run(self):
        t0 = time.monotonic()
        while not self.stop:
            try:
                fields = self.read()
            except (OSError, ValueError):
                return
            self.samples.append((time.monotonic() - t0, fields.get("VmRSS", 0)))
            self.peak_kib = max(self.peak_kib, fields.get("VmHWM", 0))
            time.sleep(0.02)


def parse_log(path):
    presents, presses, songs = [], [], []
    try:
        text = path.read_text()
    except OSError:
        return presents, presses, songs
    for line in text.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[0] == "p":
            presents.append((int(parts[1]), int(parts[2]), int(parts[3])))
        elif len(parts) == 3 and parts[0] == "c":
            presses.append(int(parts[1]))
        elif len(parts) == 3 and parts[0] == "s":
            songs.append(int(parts[1]))
    return presents, presses, songs


def frames_shown(path):
    """The number of the last frame presented, from the log's tail."""
    try:
        with open(path, "rb") as f:
            f.seek(0, os.SEEK_END)
            f.seek(max(0, f.tell() - 512))
            tail = f.read().splitlines()
    except OSError:
        return 0
    for line in reversed(tail):
        parts = line.split()
        if len(parts) == 4 and parts[0] == b"p":
            return int(parts[1])
    return 0


def xdo(display, *args):
    subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display}, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def launch(args, work, shim, name, data_dir):
    log = work / f"{name}.frames"
    log.unlink(missing_ok=True)
    env = {**os.environ, "DISPLAY": args.display, "SDL_AUDIODRIVER": "dummy",
           "XDG_CACHE_HOME": str(work / "cache"), "XDG_DATA_HOME": str(data_dir),
           "LD_PRELOAD": str(shim), "PRESENT_LOG": str(log)}
    if args.no_shader_cache:
        env["MESA_SHADER_CACHE_DISABLE"] = "true"
    command = [str(Path(args.build) / "isles")]
    if args.perf and name != "first":
        # Clock stamps on CLOCK_MONOTONIC, the log's clock, so samples can be cut to a frame.
        command = ["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "-F", "4000", "-g", "-o",
                   str(work / f"{name}.perf.data"), "--"] + command
    game = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=open(work / f"{name}.stderr", "w"))
    return game, log


def game_pid(process):
    """The game's own process id (under perf, perf's child)."""
    for _ in range(200):
        try:
            children = Path(f"/proc/{process.pid}/task/{process.pid}/children").read_text().split()
        except OSError:
            children = []
        if children or "perf" not in Path(f"/proc/{process.pid}/comm").read_text():
            return int(children[0]) if children else process.pid
        time.sleep(0.01)
    return process.pid


def finish(game):
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)  # SDL turns it into a quit request
        try:
            game.wait(60)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def wait_frames(game, log, frame, timeout):
    end = time.monotonic() + timeout
    while frames_shown(log) < frame:
        if game.poll() is not None or time.monotonic() > end:
            return False
        time.sleep(0.004)
    return True


def first_launch(args, work, shim):
    """Launches once when the pictures' file may be stale (missing, or older than the game), so
    that the measured launches read it. Returns the launch's peak resident KiB and whether it
    wrote the file, or None when the file is newer than the game."""
    pictures = work / "cache" / "RhythmIsles" / "pictures.bin"
    before = pictures.stat().st_mtime_ns if pictures.exists() else None
    if before is not None and before > (Path(args.build) / "isles").stat().st_mtime_ns:
        return None
    data = Path(tempfile.mkdtemp(dir=work, prefix="data-"))
    game, log = launch(args, work, shim, "first", data)
    mem = Memory(game.pid)
    mem.start()
    ok = wait_frames(game, log, 30, 600)
    mem.stop = True
    mem.join()
    finish(game)
    shutil.rmtree(data, ignore_errors=True)
    if not ok:
        sys.exit("the first launch showed no frames; see " + str(work / "first.stderr"))
    after = pictures.stat().st_mtime_ns if pictures.exists() else None
    return mem.peak_kib, after != before


def one_run(args, work, shim, k):
    data = Path(tempfile.mkdtemp(dir=work, prefix="data-"))  # a fresh profile: the road's frames hold
    load_before = load()
    launched = time.monotonic()
    game, log = launch(args, work, shim, f"run{k}", data)
    pid = game_pid(game)
    mem = Memory(pid)
    mem.start()
    try:
        if not wait_frames(game, log, 1, 120):
            sys.exit(f"run {k}: the game showed no frame; see {work}/run{k}.stderr")
        window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid)],
                                env={**os.environ, "DISPLAY": args.display}, capture_output=True,
                                text=True).stdout.split()[0]
        for frame, rx, ry in ROAD:
            if not wait_frames(game, log, frame, 120):
                sys.exit(f"run {k}: the game stopped before frame {frame}")
            x, y = round(rx * WINDOW_W / ROOM_W), round(ry * WINDOW_H / ROOM_H)
            xdo(args.display, "mousemove", "--window", window, str(x), str(y), "mousedown", "1")
            wait_frames(game, log, frames_shown(log) + 2, 10)
            xdo(args.display, "mouseup", "1")
        # The level's song starts in its first frame; the menu's song started long before.
        end = time.monotonic() + 120
        while time.monotonic() < end:
            _, presses, songs = parse_log(log)
            later = [s for s in songs if presses and s >= presses[-1]]
            if later and frames_shown(log) >= later[0] + AFTER_SONG:
                break
            if game.poll() is not None:
                break
            time.sleep(0.05)
    finally:
        mem.stop = True
        mem.join()
        finish(game)
    presents, presses, songs = parse_log(log)
    shutil.rmtree(data, ignore_errors=True)
    first_shown = presents[0][2] / 1e6 - launched if presents else 0
    return {"presents": presents, "presses": presses, "songs": songs, "memory": mem.samples, "first": first_shown,
            "peak_kib": mem.peak_kib, "load": (load_before, load())}


def report(k, run, around):
    presents, presses, songs = run["presents"], run["presses"], run["songs"]
    if len(presses) < len(ROAD):
        print(f"run {k}: only {len(presses)} of {len(ROAD)} presses reached the game")
        return None
    level_song = [s for s in songs if s >= presses[-1]]
    if not level_song:
        print(f"run {k}: the level's song never started")
        return None
    start = level_song[0] + 1  # the level's first frame: its song starts in it
    shown = {f: after for f, _, after in presents}
    gaps = {f: (shown[f] - shown[f - 1]) / 1000 for f in shown if f - 1 in shown}
    window = [f for f in range(start - around, start + around + 1) if f in gaps]
    late = [(f - start, gaps[f]) for f in window if gaps[f] > LATE_MS]
    worst = max((gaps[f] for f in window), default=0)
    menu_mib = level_mib = 0
    t_level = (shown.get(start, 0) - presents[0][2]) / 1e6 if presents else 0
    for t, kib in run["memory"]:
        if t < t_level - 1:
            menu_mib = kib / 1024
        level_mib = kib / 1024
    print(f"run {k}: load {run['load'][0]:.0f}..{run['load'][1]:.0f}; first frame shown {run['first']:.2f} s after launch; "
          f"level's first frame {start} "
          f"(press in {presses[-1] + 1}); worst frame time in frames {start - around}..{start + around}: "
          f"{worst:.1f} ms; late (> {LATE_MS:.0f} ms): " +
          (", ".join(f"{d:+d}: {ms:.0f} ms" for d, ms in late) or "none"))
    first = " ".join(f"{gaps[f]:.0f}" for f in range(start - 2, start + 4) if f in gaps)
    fade = [gaps[f] for f in range(presses[-1] + 2, start - 2) if f in gaps]
    print(f"        frames -2..+3: {first} ms; the card's fade (from the press): worst {max(fade, default=0):.0f} ms")
    print(f"        resident: menu {menu_mib:.0f} MiB, level {level_mib:.0f} MiB, most {run['peak_kib'] / 1024:.0f} MiB")
    return worst, late


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="the build folder holding isles")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--display", default=":71", help="a free X display number of your own")
    parser.add_argument("--work", help="where the logs and the pictures' file go (default: a new temporary folder)")
    parser.add_argument("--around", type=int, default=30, help="frames either side of the level's first shown")
    parser.add_argument("--no-shader-cache", action="store_true",
                        help="keep Mesa from reusing the programs it compiled in earlier launches (as on a first play)")
    parser.add_argument("--perf", action="store_true",
                        help="record each measured run with perf (runK.perf.data; its clock is the log's)")
    parser.add_argument("--frames", action="store_true", help="print every frame time around the level's start")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xdpyinfo", "cc"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (scripts/install-deps installs it)")
    work = Path(args.work) if args.work else Path(tempfile.mkdtemp(prefix="isles-level-start-"))
    work.mkdir(parents=True, exist_ok=True)
    shim = build_shim(work)
    xvfb = start_xvfb(args.display)
    try:
        first = first_launch(args, work, shim)
        if first is not None:
            peak, wrote = first
            print(f"first launch ({'made the pictures and wrote their file' if wrote else 'the file was current'}): "
                  f"most resident {peak / 1024:.0f} MiB")
        results = []
        for k in range(1, args.runs + 1):
            run = one_run(args, work, shim, k)
            got = report(k, run, args.around)
            if got:
                results.append(got)
            if args.frames and got:
                start = [s for s in run["songs"] if s >= run["presses"][-1]][0] + 1
                shown = {f: a for f, _, a in run["presents"]}
                print("        " + " ".join(f"{f - start:+d}:{(shown[f] - shown[f - 1]) / 1000:.0f}"
                                            for f in range(start - args.around, start + args.around + 1)
                                            if f in shown and f - 1 in shown))
        if results:
            worst = sorted(w for w, _ in results)
            print(f"{len(results)} runs: worst frame time around the level's start, median {worst[len(worst) // 2]:.1f} ms, "
                  f"most {worst[-1]:.1f} ms; runs with a late frame: {sum(1 for _, l in results if l)}")
        print(f"logs in {work}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
