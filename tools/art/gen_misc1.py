#!/usr/bin/python3
"""Sheet misc1: the field's three backgrounds, the garden plots, the vegetables, the two walls,
the bullets, the wave-commander marker and the physics gadgets (gadgets.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E401,F403
import style as S
import gadgets

SHEET = "misc1"
VEGETABLES = ["carrot", "cabbage", "nut", "mushroom", "berry"]


# --- backgrounds ---------------------------------------------------------------------------
BG_MOODS = {
    # sky bands top to bottom, hills far/near, grass base/stripe, celestial body, tint of trees
    "dawn": dict(sky=["ffd9a8", "ffe6bd", "fff0d2", "fff6e2"], far="a7cf8a", near="86bf63",
                 grass="86cc55", stripe="7cc44e", trees="4f9a3a", body=("sun", 150, 118),
                 path="d9b07a", dark=0.0),
    "dusk": dict(sky=["7b5aa6", "c36d8e", "ee8f7a", "f9b97c"], far="8c9a6e", near="6f9a50",
                 grass="74b24a", stripe="69a843", trees="3f7a35", body=("sun", 640, 128),
                 path="c79a68", dark=0.0),
    "midnight": dict(sky=["16204a", "1e2b5c", "27386e", "2f4478"], far="2f5a55", near="284d44",
                     grass="3d7048", stripe="386843", trees="1f3d33", body=("moon", 610, 62),
                     path="6f6a63", dark=1.0),
}


def tree(ctx, x, y, r, col, seed):
    ctx.rectangle(x - r * 0.12, y - r * 0.2, r * 0.24, r * 0.9)
    fill_stroke(ctx, shade(hexc("8a5a3b")), OUTLINE, 2.5)
    pts = wobbly_circle(x, y - r * 0.6, r, 10, 0.12, seed)
    shaded(ctx, lambda c: blob(c, pts), col, r * 0.25, -r * 0.2, lw=2.5)


def bush(ctx, x, y, r, col, seed, berries=None):
    pts = wobbly_circle(x, y, r, 8, 0.15, seed)
    pts = [(px, min(py, y + r * 0.35)) for px, py in pts]
    shaded(ctx, lambda c: blob(c, pts), col, r * 0.2, -r * 0.25, lw=2.5)
    if berries:
        rnd = random.Random(seed)
        for _ in range(4):
            circle(ctx, x + rnd.uniform(-r * 0.6, r * 0.6), y + rnd.uniform(-r * 0.5, r * 0.1), 2.6)
            fill_stroke(ctx, berries, OUTLINE, 1.2)


def flower(ctx, x, y, col, r=4.0):
    for k in range(5):
        a = k * 2 * math.pi / 5
        circle(ctx, x + math.cos(a) * r, y + math.sin(a) * r, r * 0.75)
        fill_stroke(ctx, col, OUTLINE, 1.2)
    circle(ctx, x, y, r * 0.6)
    fill_stroke(ctx, FLOWER_YELLOW, OUTLINE, 1.2)


def grass_tuft(ctx, x, y, col, s=1.0):
    poly(ctx, [(x - 6 * s, y), (x - 4 * s, y - 9 * s), (x - 1 * s, y - 2 * s), (x + 1 * s, y - 12 * s),
               (x + 3 * s, y - 2 * s), (x + 6 * s, y - 8 * s), (x + 7 * s, y)])
    fill_stroke(ctx, col, OUTLINE, 1.5)


def background(mood):
    m = BG_MOODS[mood]
    surf, ctx = new_frame(800, 500)
    night = m["dark"] > 0
    # sky: flat bands, no gradient
    bands = [hexc(c) for c in m["sky"]]
    for i, c in enumerate(bands):
        ctx.rectangle(0, i * 40, 800, 500)
        fill(ctx, c)
    rnd = random.Random(mood)
    kind, bx, by = m["body"]
    if kind == "sun":
        for k in range(12):
            a = k * math.pi / 6
            poly(ctx, [(bx + math.cos(a - 0.09) * 40, by + math.sin(a - 0.09) * 40),
                       (bx + math.cos(a) * 60, by + math.sin(a) * 60),
                       (bx + math.cos(a + 0.09) * 40, by + math.sin(a + 0.09) * 40)])
            fill(ctx, alpha(SUN, 0.55))
        circle(ctx, bx, by, 34)
        fill_stroke(ctx, SUN, shade(GOLD_DARK, 0.9), 3)
        circle(ctx, bx - 10, by - 10, 9)
        fill(ctx, light(SUN, 0.6))
    else:
        for _ in range(60):
            x, y = rnd.uniform(0, 800), rnd.uniform(0, 140)
            r = rnd.choice([1.0, 1.3, 1.8])
            circle(ctx, x, y, r)
            fill(ctx, hexc("fff6cf", rnd.uniform(0.5, 1.0)))
        for x, y in [(90, 40), (300, 25), (480, 70), (720, 110), (200, 95)]:
            poly(ctx, star_points(x, y, 6, 2.4, 4))
            fill(ctx, hexc("fff6cf"))
        circle(ctx, bx, by, 30)
        fill_stroke(ctx, MOON, hexc("c9b98a"), 3)
        for dx, dy, r in [(-8, -6, 6), (10, 8, 4), (4, -14, 3)]:
            circle(ctx, bx + dx, by + dy, r)
            fill(ctx, hexc("eadfb0"))
    # clouds
    cloud_col = hexc("ffffff") if mood == "dawn" else (hexc("f6c6b0") if mood == "dusk" else hexc("3b4d83"))
    for cx, cy, s in [(330, 45, 1.0), (520, 30, 0.7), (60, 80, 0.8), (760, 60, 0.9)]:
        pts = []
        for k, (dx, dy, r) in enumerate([(-30, 4, 16), (-12, -8, 20), (10, -12, 22), (30, -2, 17), (44, 6, 12)]):
            pts.append((cx + dx * s, cy + dy * s, r * s))
        for x, y, r in pts:
            circle(ctx, x, y, r)
        ctx.rectangle(cx - 30 * s, cy, 76 * s, 14 * s)
        fill(ctx, cloud_col)
        ctx.rectangle(cx - 32 * s, cy + 10 * s, 80 * s, 4 * s)
        fill(ctx, shade(cloud_col, 0.93))
    # far hills and tree line
    far, near = hexc(m["far"]), hexc(m["near"])
    blob(ctx, [(-40, 170), (-20, 120), (90, 100), (200, 128), (300, 108), (420, 96), (540, 122),
               (650, 100), (760, 112), (840, 130), (840, 170)], 0.4)
    fill_stroke(ctx, far, shade(far, 0.8), 2.5)
    for i, x in enumerate(range(-10, 830, 46)):
        tree(ctx, x + rnd.uniform(-8, 8), 150 + rnd.uniform(-6, 4), 24 + rnd.uniform(-4, 6),
             hexc(m["trees"]), i + 3)
    # grass field with mowing stripes (flat tones)
    grass, stripe = hexc(m["grass"]), hexc(m["stripe"])
    ctx.rectangle(0, 158, 800, 342)
    fill(ctx, grass)
    for i in range(6):
        y0 = 175 + i * 56
        ctx.rectangle(0, y0, 800, 28)
        fill(ctx, stripe)
    ctx.move_to(0, 158)
    ctx.line_to(800, 158)
    stroke(ctx, shade(grass, 0.7), 3)
    # hedge along the top of the field
    for i, x in enumerate(range(-20, 840, 34)):
        bush(ctx, x, 166, 22, shade(hexc(m["near"]), 0.95), 40 + i)
    # the bunny's path on the left, where it walks
    path = hexc(m["path"])
    blob(ctx, [(-30, 175), (62, 172), (78, 260), (70, 360), (84, 460), (70, 520), (-30, 520)], 0.5)
    fill_stroke(ctx, path, shade(path, 0.75), 2.5)
    for _ in range(26):
        x, y = rnd.uniform(4, 64), rnd.uniform(185, 495)
        ellipse(ctx, x, y, rnd.uniform(2, 4), rnd.uniform(1.5, 2.5))
        fill_stroke(ctx, light(path, 0.3), shade(path, 0.7), 1.2)
    # the attackers' edge on the right: a few bushes
    for i, (x, y) in enumerate([(790, 210), (770, 300), (795, 390), (780, 480)]):
        bush(ctx, x, y, 30, shade(hexc(m["near"]), 0.9), 90 + i,
             berries=FLOWER_RED if not night else hexc("a04a6a"))
    # scattered tufts and flowers in the field (kept sparse: characters walk here)
    for _ in range(40):
        x, y = rnd.uniform(200, 760), rnd.uniform(190, 495)
        grass_tuft(ctx, x, y, shade(grass, 0.85), rnd.uniform(0.7, 1.1))
    cols = [FLOWER_RED, WHITE, hexc("f59fd0"), FLOWER_YELLOW] if not night else \
        [hexc("8b6ea8"), hexc("c7c7e0"), hexc("6d8ab0")]
    for _ in range(26):
        flower(ctx, rnd.uniform(210, 760), rnd.uniform(195, 495), rnd.choice(cols), rnd.uniform(2.5, 3.5))
    if night:
        for _ in range(12):     # fireflies
            x, y = rnd.uniform(100, 780), rnd.uniform(180, 480)
            circle(ctx, x, y, 5)
            fill(ctx, hexc("f8ff9a", 0.3))
            circle(ctx, x, y, 2)
            fill(ctx, hexc("f8ff9a"))
    save_frame(SHEET, "bg", mood, 0, surf)


# --- vegetables ----------------------------------------------------------------------------
def draw_vegetable(ctx, kind, x, y, s=1.0):
    """A vegetable standing on (x, y), about 44 * s px tall."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    if kind == "carrot":
        for a in (-0.5, 0, 0.5):
            ctx.save()
            ctx.translate(0, -30)
            ctx.rotate(a)
            ellipse(ctx, 0, -9, 4, 11)
            fill_stroke(ctx, LEAF, OUTLINE, 2)
            ctx.restore()
        path = lambda c: blob(c, [(-9, -30), (9, -30), (4, -8), (0, 4), (-4, -8)], 0.6)
        shaded(ctx, path, CARROT, 3, 0, lw=2.5)
        for yy in (-22, -14):
            line(ctx, [(-5, yy), (0, yy + 1)], shade(CARROT, 0.7), 1.6)
    elif kind == "cabbage":
        shaded(ctx, lambda c: ellipse(c, 0, -16, 19, 16), CABBAGE, 4, 3, lw=2.5)
        for a in (-1, 1):
            ellipse(ctx, a * 10, -12, 10, 13, a * 0.4)
            fill_stroke(ctx, shade(CABBAGE, 0.88), OUTLINE, 2)
        ellipse(ctx, 0, -18, 9, 10)
        fill_stroke(ctx, light(CABBAGE, 0.35), OUTLINE, 2)
        line(ctx, [(0, -26), (0, -10)], shade(CABBAGE, 0.7), 1.5)
    elif kind == "nut":
        shaded(ctx, lambda c: blob(c, [(0, -34), (13, -20), (11, -6), (0, 0), (-11, -6), (-13, -20)], 0.6),
               NUT, 4, 2, lw=2.5)
        blob(ctx, [(-15, -24), (0, -36), (15, -24), (10, -19), (0, -22), (-10, -19)], 0.5)
        fill_stroke(ctx, shade(NUT, 0.7), OUTLINE, 2.2)
        line(ctx, [(0, -36), (2, -41)], OUTLINE, 2.5)
        ellipse(ctx, -5, -14, 2.5, 5, 0.3)
        fill(ctx, light(NUT, 0.4))
    elif kind == "mushroom":
        rrect(ctx, -6, -20, 12, 20, 5)
        fill_stroke(ctx, CREAM, OUTLINE, 2.5)
        shaded(ctx, lambda c: blob(c, [(-20, -18), (-14, -32), (0, -38), (14, -32), (20, -18), (0, -15)], 0.6),
               MUSHROOM, 3, 3, lw=2.5)
        for dx, dy, r in [(-9, -26, 3.5), (5, -30, 3), (11, -22, 2.5), (-1, -21, 2)]:
            circle(ctx, dx, dy, r)
            fill(ctx, WHITE)
    elif kind == "berry":
        for dx, dy in [(-7, -10), (7, -10), (0, -20), (-8, -24), (8, -24), (0, -9)]:
            shaded(ctx, lambda c, dx=dx, dy=dy: circle(c, dx, dy, 7), BERRY, 2, 2, lw=2,
                   hi=lambda c, dx=dx, dy=dy: circle(c, dx - 2.5, dy - 2.5, 2))
        for a in (-0.6, 0.6):
            ctx.save()
            ctx.translate(0, -30)
            ctx.rotate(a)
            ellipse(ctx, 0, -6, 4, 8)
            fill_stroke(ctx, LEAF, OUTLINE, 2)
            ctx.restore()
    ctx.restore()


def garden_objects():
    # a pop-out: squash up, overshoot, settle
    scales = [0.35, 0.7, 1.05, 1.2, 1.1, 0.97, 1.0]
    for kind in VEGETABLES:
        for f, s in enumerate(scales):
            surf, ctx = new_frame(72, 72)
            sy = s * (1.1 if f in (2, 3) else 1.0)
            ctx.translate(36, 58)
            ctx.scale(s, sy)
            draw_vegetable(ctx, kind, 0, 0, 1.0)
            save_frame(SHEET, "garden_object", kind, f, surf)


# --- plots ---------------------------------------------------------------------------------
def plot_bed(ctx, cx, cy, soil=True):
    """The raised bed, seen from above and a little in front: top face and a front edge."""
    w, h = 112, 50
    if soil:
        rrect(ctx, cx - w / 2, cy - h / 2 + 8, w, h, 14)
        fill_stroke(ctx, SOIL_DARK, OUTLINE, 3)
        rrect(ctx, cx - w / 2, cy - h / 2, w, h, 14)
        fill_stroke(ctx, WOOD, OUTLINE, 3)
        rrect(ctx, cx - w / 2 + 7, cy - h / 2 + 6, w - 14, h - 12, 9)
        fill_stroke(ctx, SOIL, OUTLINE, 2)
        for k in range(3):
            yy = cy - 10 + k * 10
            line(ctx, [(cx - w / 2 + 14, yy), (cx + w / 2 - 14, yy)], SOIL_DARK, 2.5)
            line(ctx, [(cx - w / 2 + 14, yy - 3), (cx + w / 2 - 14, yy - 3)], SOIL_LIGHT, 1.5)
    else:
        ctx.set_dash([7, 6])
        rrect(ctx, cx - w / 2, cy - h / 2 + 4, w, h, 14)
        fill_stroke(ctx, alpha(GRASS_DARK, 0.55), alpha(OUTLINE, 0.45), 2.5)
        ctx.set_dash([])
        # a little stake with a padlock tag: not bought yet
        rrect(ctx, cx - 3, cy - 26, 6, 30, 2)
        fill_stroke(ctx, WOOD, OUTLINE, 2)
        rrect(ctx, cx - 14, cy - 34, 28, 16, 3)
        fill_stroke(ctx, PARCHMENT, OUTLINE, 2)
        padlock(ctx, cx, cy - 26, 0.45)


def padlock(ctx, x, y, s=1.0, col=None):
    col = col or GOLD
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    ctx.arc(0, -4, 8, math.pi, 0)
    stroke(ctx, OUTLINE, 7)
    ctx.arc(0, -4, 8, math.pi, 0)
    stroke(ctx, GREY, 3.5)
    rrect(ctx, -12, -4, 24, 18, 4)
    fill_stroke(ctx, col, OUTLINE, 3)
    circle(ctx, 0, 3, 3)
    fill(ctx, OUTLINE)
    ctx.restore()


def crop_row(ctx, kind, cx, cy):
    spots = [(-34, -4), (0, -4), (34, -4), (-17, 12), (17, 12)]
    for dx, dy in spots:
        if kind == "carrot":
            # carrot tops poke out of the soil
            ellipse(ctx, cx + dx, cy + dy + 1, 7, 4)
            fill_stroke(ctx, CARROT, OUTLINE, 2)
            for a in (-0.5, 0, 0.5):
                ctx.save()
                ctx.translate(cx + dx, cy + dy - 1)
                ctx.rotate(a)
                ellipse(ctx, 0, -9, 3.5, 10)
                fill_stroke(ctx, LEAF, OUTLINE, 1.8)
                ctx.restore()
        else:
            draw_vegetable(ctx, kind, cx + dx, cy + dy + 6, 0.62)


def garden_places():
    labels = ["none", "ready"] + VEGETABLES
    for lab in labels:
        surf, ctx = new_frame(140, 110)
        cx, cy = 70, 62
        shadow(ctx, cx, cy + 16, 60, 16, 0.18)
        plot_bed(ctx, cx, cy, soil=lab != "none")
        if lab in VEGETABLES:
            crop_row(ctx, lab, cx, cy)
        save_frame(SHEET, "garden_place", lab, 0, surf)


# --- walls ---------------------------------------------------------------------------------
WALL_W, WALL_H = 100, 390
WALL_TOP, WALL_BOTTOM = 70, 372     # ground line of the first and last piece in the frame


def wall_piece(ctx, level, x, y, i, rnd):
    """One piece of the wall standing on ground point (x, y); pieces further down overlap."""
    if level == 0:      # sticks tied with twine
        for k, dx in enumerate((-9, 0, 9)):
            hgt = 46 + rnd.uniform(-6, 6)
            poly(ctx, [(x + dx - 3.5, y), (x + dx - 3.5, y - hgt), (x + dx, y - hgt - 8),
                       (x + dx + 3.5, y - hgt), (x + dx + 3.5, y)])
            fill_stroke(ctx, WOOD if k != 1 else WOOD_LIGHT, OUTLINE, 2)
        line(ctx, [(x - 13, y - 30), (x + 13, y - 33)], hexc("e6d29a"), 2.5)
    elif level == 1:    # planks
        rrect(ctx, x - 16, y - 62, 32, 64, 3)
        fill_stroke(ctx, WOOD, OUTLINE, 2.5)
        rrect(ctx, x - 16, y - 62, 32, 10, 3)
        fill_stroke(ctx, WOOD_LIGHT, OUTLINE, 2)
        for dx in (-5, 6):
            line(ctx, [(x + dx, y - 50), (x + dx, y - 4)], WOOD_DARK, 1.6)
        for yy in (y - 42, y - 16):
            circle(ctx, x - 10, yy, 1.8)
            fill(ctx, OUTLINE)
            circle(ctx, x + 10, yy, 1.8)
            fill(ctx, OUTLINE)
    elif level == 2:    # dry stones
        for k, (dx, dy, r) in enumerate([(-9, -10, 13), (10, -12, 12), (0, -30, 13), (-6, -48, 10), (8, -46, 9)]):
            pts = wobbly_circle(x + dx, y + dy, r, 7, 0.16, i * 10 + k)
            shaded(ctx, lambda c, p=pts: blob(c, p), STONE, 3, 3, lw=2.2)
    elif level == 3:    # bricks
        brick_block(ctx, x, y, BRICK, 66, True)
    elif level == 4:    # bricks capped and banded with iron
        brick_block(ctx, x, y, BRICK, 72, True)
        rrect(ctx, x - 21, y - 40, 42, 7, 2)
        fill_stroke(ctx, STEEL, OUTLINE, 2)
        rrect(ctx, x - 22, y - 80, 44, 12, 3)
        fill_stroke(ctx, STONE, OUTLINE, 2.5)
        poly(ctx, [(x - 8, y - 80), (x, y - 92), (x + 8, y - 80)])
        fill_stroke(ctx, STEEL, OUTLINE, 2)
    else:               # steel plates with rivets
        rrect(ctx, x - 21, y - 80, 42, 82, 4)
        fill_stroke(ctx, STEEL, OUTLINE, 2.5)
        rrect(ctx, x - 21, y - 80, 42, 12, 4)
        fill_stroke(ctx, light(STEEL, 0.5), OUTLINE, 2)
        ctx.rectangle(x + 8, y - 68, 12, 68)
        fill(ctx, STEEL_DARK)
        line(ctx, [(x - 21, y - 40), (x + 21, y - 40)], STEEL_DARK, 2)
        for yy in (y - 60, y - 30, y - 10):
            for dx in (-14, 2):
                circle(ctx, x + dx, yy, 2.2)
                fill_stroke(ctx, light(STEEL, 0.6), OUTLINE, 1)
        poly(ctx, [(x - 16, y - 80), (x - 10, y - 94), (x - 4, y - 80)])
        fill_stroke(ctx, STEEL_DARK, OUTLINE, 2)
        poly(ctx, [(x + 4, y - 80), (x + 10, y - 94), (x + 16, y - 80)])
        fill_stroke(ctx, STEEL_DARK, OUTLINE, 2)


def brick_block(ctx, x, y, col, hgt, top):
    w = 40
    rrect(ctx, x - w / 2, y - hgt, w, hgt + 2, 3)
    fill_stroke(ctx, col, OUTLINE, 2.5)
    ctx.save()
    rrect(ctx, x - w / 2, y - hgt, w, hgt + 2, 3)
    ctx.clip()
    for r, yy in enumerate(range(int(y - hgt + 10), int(y), 10)):
        line(ctx, [(x - w / 2, yy), (x + w / 2, yy)], hexc("e8d9c0"), 1.6)
        off = 0 if r % 2 else 10
        for xx in range(int(x - w / 2 + off), int(x + w / 2), 20):
            line(ctx, [(xx, yy), (xx, yy + 10)], hexc("e8d9c0"), 1.6)
    ctx.rectangle(x + w / 2 - 9, y - hgt, 9, hgt + 2)
    fill(ctx, alpha(BRICK_DARK, 0.7))
    ctx.restore()
    rrect(ctx, x - w / 2, y - hgt, w, hgt + 2, 3)
    stroke(ctx, OUTLINE, 2.5)
    if top:
        rrect(ctx, x - w / 2 - 1, y - hgt - 4, w + 2, 10, 3)
        fill_stroke(ctx, light(col, 0.3), OUTLINE, 2)


def walls():
    pieces = 12
    for level in range(6):
        surf, ctx = new_frame(WALL_W, WALL_H)
        rnd = random.Random(level)
        ellipse(ctx, WALL_W / 2, (WALL_TOP + WALL_BOTTOM) / 2, 26, (WALL_BOTTOM - WALL_TOP) / 2 + 10)
        fill(ctx, (0, 0, 0, 0.16))
        for i in range(pieces):
            y = WALL_TOP + (WALL_BOTTOM - WALL_TOP) * i / (pieces - 1)
            x = WALL_W / 2 + (2 if i % 2 else -2) * (level < 2)
            wall_piece(ctx, level, x, y, i, rnd)
        save_frame(SHEET, "the_wall", "level", level, surf)
    # the boss's wall: dark stones with glowing runes
    surf, ctx = new_frame(WALL_W, WALL_H)
    ellipse(ctx, WALL_W / 2, (WALL_TOP + WALL_BOTTOM) / 2, 26, (WALL_BOTTOM - WALL_TOP) / 2 + 10)
    fill(ctx, (0, 0, 0, 0.2))
    dark = hexc("5b4a6e")
    for i in range(pieces):
        y = WALL_TOP + (WALL_BOTTOM - WALL_TOP) * i / (pieces - 1)
        x = WALL_W / 2
        pts = [(x - 20, y), (x - 22, y - 50), (x - 10, y - 70), (x + 8, y - 74), (x + 21, y - 56), (x + 20, y)]
        shaded(ctx, lambda c, p=pts: poly(c, p), dark, 5, 0, lw=2.5)
        poly(ctx, [(x - 4, y - 50), (x + 4, y - 40), (x - 3, y - 30), (x + 5, y - 20)], close=False)
        stroke(ctx, hexc("8ef0c0"), 2.5)
    save_frame(SHEET, "the_wall2", "", 0, surf)


# --- bullets -------------------------------------------------------------------------------
def speed_lines(ctx, x, y, length, spread, col, n=3):
    for k in range(n):
        dy = (k - (n - 1) / 2) * spread
        line(ctx, [(x - length + abs(dy), y + dy), (x, y + dy)], col, 2)


def bullets():
    # pistol: a brass slug flying right
    surf, ctx = new_frame(40, 20)
    speed_lines(ctx, 18, 10, 14, 4, alpha(WHITE, 0.8))
    blob(ctx, [(16, 6), (28, 6), (35, 10), (28, 14), (16, 14)], 0.3)
    fill_stroke(ctx, GOLD, OUTLINE, 2)
    line(ctx, [(19, 8.5), (29, 8.5)], light(GOLD, 0.6), 1.5)
    save_frame(SHEET, "bullet_pistol", "", 0, surf)
    # uzi: a smaller, quicker slug
    surf, ctx = new_frame(32, 16)
    speed_lines(ctx, 14, 8, 12, 3.5, alpha(WHITE, 0.8), 2)
    blob(ctx, [(12, 5.5), (21, 5.5), (27, 8), (21, 10.5), (12, 10.5)], 0.3)
    fill_stroke(ctx, hexc("f0b23a"), OUTLINE, 1.8)
    save_frame(SHEET, "bullet_uzi", "", 0, surf)
    # shotgun: a pellet with a short trail
    surf, ctx = new_frame(28, 16)
    speed_lines(ctx, 14, 8, 10, 3, alpha(WHITE, 0.7), 2)
    circle(ctx, 18, 8, 5)
    fill_stroke(ctx, STEEL, OUTLINE, 2)
    circle(ctx, 16.5, 6.5, 1.5)
    fill(ctx, WHITE)
    save_frame(SHEET, "bullet_shotgun", "", 0, surf)
    # cannonball: 28 px ball
    surf, ctx = new_frame(36, 36)
    shaded(ctx, lambda c: circle(c, 18, 18, 14), hexc("3d4047"), 4, 4, lw=2.5,
           hi=lambda c: ellipse(c, 12, 12, 4, 3, -0.6))
    save_frame(SHEET, "bullet_cannonball", "", 0, surf)
    # bfg: a pulsing green plasma orb (looping)
    for f in range(6):
        surf, ctx = new_frame(48, 48)
        p = 1 + 0.12 * math.sin(f * 2 * math.pi / 6)
        for k in range(5):
            a = f * 0.5 + k * 2 * math.pi / 5
            ctx.save()
            ctx.translate(24, 24)
            ctx.rotate(a)
            poly(ctx, [(10 * p, -3), (20 * p, 0), (10 * p, 3)])
            fill(ctx, hexc("c6ff7a", 0.9))
            ctx.restore()
        circle(ctx, 24, 24, 14 * p)
        fill(ctx, hexc("7dff5a", 0.35))
        circle(ctx, 24, 24, 10 * p)
        fill_stroke(ctx, hexc("5ff04a"), hexc("1f7a2a"), 2.5)
        circle(ctx, 24, 24, 5 * p)
        fill(ctx, hexc("f2ffd6"))
        save_frame(SHEET, "bullet_bfg", "anim", f, surf)
    # death ray: 800 x 30 strip; flashes to full width, then thins out
    widths = [4, 10, 16, 22, 26, 24, 20, 14, 8, 3]
    for f, w in enumerate(widths):
        surf, ctx = new_frame(800, 30)
        reach = min(800, 160 + f * 320)
        h = w / 2
        rrect(ctx, 0, 15 - h - 2, reach, 2 * h + 4, h + 2)
        fill(ctx, hexc("6dff6a", 0.45))
        rrect(ctx, 0, 15 - h, reach, 2 * h, h)
        fill(ctx, hexc("8dff6a"))
        rrect(ctx, 0, 15 - h * 0.45, reach, h * 0.9, h * 0.45)
        fill(ctx, hexc("f4ffe0"))
        rnd = random.Random(f)
        for _ in range(10):
            x = rnd.uniform(10, reach - 10)
            circle(ctx, x, 15 + rnd.uniform(-h, h), rnd.uniform(1.2, 2.5))
            fill(ctx, WHITE)
        save_frame(SHEET, "bullet_deathray", "go", f, surf)
    # grenade (the partner's throw)
    surf, ctx = new_frame(32, 32)
    shaded(ctx, lambda c: ellipse(c, 16, 18, 9, 10), hexc("5d8a3a"), 3, 2, lw=2.2,
           hi=lambda c: ellipse(c, 12, 14, 2.5, 3))
    for yy in (15, 21):
        line(ctx, [(8, yy), (24, yy)], shade(hexc("5d8a3a"), 0.65), 1.5)
    rrect(ctx, 12, 5, 8, 5, 1.5)
    fill_stroke(ctx, STEEL, OUTLINE, 2)
    ctx.arc(23, 8, 4, math.pi, 2 * math.pi)
    stroke(ctx, OUTLINE, 2)
    save_frame(SHEET, "bullet_grenade", "", 0, surf)


def wave_marker():
    surf, ctx = new_frame(32, 40)
    line(ctx, [(8, 36), (8, 4)], OUTLINE, 3)
    poly(ctx, [(9, 5), (27, 10), (9, 17)])
    fill_stroke(ctx, RED, OUTLINE, 2)
    save_frame(SHEET, "wave_marker", "", 0, surf)


def main():
    clear_sheet(SHEET)
    for mood in ("dawn", "dusk", "midnight"):
        background(mood)
    garden_places()
    garden_objects()
    walls()
    bullets()
    wave_marker()
    gadgets.draw()


if __name__ == "__main__":
    main()
