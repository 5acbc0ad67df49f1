#!/usr/bin/env python3
"""Draws a whole level room as one overview picture, scaled down and folded into strips, so
a designer sees the level at a glance: blocks, hazards, pads, orbs, portals, coins, signs,
colour triggers (as a band in their colour along the top) and, when given, the automatic
player's path.

    tools/levels/overview.py rooms/rm_Flower_Bazooka.room OUT.png [--path PATH] [--scale 6]
"""
import argparse
import pathlib
import shlex
import struct
import zlib

TOP, BOTTOM = -150, 520  # the playable band of the rooms
STRIP = 6000             # room pixels per strip


def png(path, w, h, rows):
    raw = b"".join(b"\0" + bytes(r) for r in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(data)


def style(kind):
    """Colour and box (dx, dy, w, h) of an instance in room pixels, or None to skip it."""
    if kind.startswith("obj_piso_") and kind != "obj_piso_real":
        return (90, 110, 160), (0, 0, 50, 50)
    if kind == "obj_piso_real":
        return (70, 80, 110), (0, 0, 50, 10)  # the ground strip, 500 times as wide unless scaled
    if kind.startswith("obj_enemigo"):
        return (230, 40, 40), (4, 10, 42, 40)
    if kind.startswith("pad_look_"):
        return (255, 200, 0), (0, 36, 50, 14)
    if kind.startswith("orb_look_"):
        return (255, 230, 60), (-22, -22, 44, 44)
    if kind.startswith("obj_portal") or kind.startswith("speed_look"):
        return (0, 230, 255), (-20, -160, 40, 320)
    if kind == "obj_coin":
        return (255, 215, 0), (-30, -30, 60, 60)
    if kind == "dec_frozen_05":
        return (255, 255, 255), (10, 30, 30, 20)
    if kind in ("obj_meta", "obj_meta_challenge"):
        return (0, 255, 0), (0, -2000, 20, 4000)
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("room")
    ap.add_argument("out")
    ap.add_argument("--path", help="the automatic player's path (isles-autoplay --path)")
    ap.add_argument("--scale", type=int, default=6, help="room pixels per picture pixel")
    a = ap.parse_args()
    insts, width, height = [], 0, 1000
    for line in pathlib.Path(a.room).read_text().splitlines():
        words = shlex.split(line, comments=True)
        if not words:
            continue
        if words[0] == "size":
            width, height = int(words[1]), int(words[2])
        if words[0] == "inst":
            fields = dict(w.split("=", 1) for w in words[4:] if "=" in w)
            insts.append((words[1], float(words[2]), float(words[3]), fields))
    sc = a.scale
    # A room with a pit runs lower: the band reaches down to its floor.
    bottom = max(BOTTOM, height - 480)
    strips = (width + STRIP - 1) // STRIP
    sw, sh = STRIP // sc, (bottom - TOP) // sc + 6
    h = strips * sh
    img = [[20, 20, 28] * sw for _ in range(h)]

    def put(rx, ry, col):
        s = int(rx // STRIP)
        if not 0 <= s < strips or not TOP <= ry < bottom:
            return
        px, py = int((rx - s * STRIP) / sc), int((ry - TOP) / sc) + s * sh + 6
        if 0 <= px < sw and 0 <= py < h:
            img[py][3 * px:3 * px + 3] = col

    def box(x0, y0, w, hh, col):
        for yy in range(int(y0), int(y0 + hh), sc):
            for xx in range(int(x0), int(x0 + w), sc):
                put(xx, yy, col)

    for kind, x, y, f in insts:
        if kind == "tri_color":
            col = (int(float(f["r"])), int(float(f["g"])), int(float(f["b"])))
            s = int(x // STRIP)
            for k in range(0, 400, sc):
                px = int((x + k - s * STRIP) / sc)
                for py in range(s * sh, s * sh + 5):
                    if 0 <= px < sw:
                        img[py][3 * px:3 * px + 3] = col
            continue
        st = style(kind)
        if not st:
            continue
        col, (dx, dy, w, hh) = st
        w *= float(f.get("image_xscale", 500 if kind == "obj_piso_real" else 1))
        hh *= float(f.get("image_yscale", 1))
        dy *= float(f.get("image_yscale", 1))
        box(x + dx, y + dy, min(w, width - x), hh, col)
    if a.path:
        for line in pathlib.Path(a.path).read_text().splitlines():
            _, x, y, _ = line.split()
            put(float(x), float(y), (255, 255, 255))
    png(a.out, sw, h, img)


if __name__ == "__main__":
    main()
