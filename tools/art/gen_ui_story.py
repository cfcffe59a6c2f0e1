#!/usr/bin/python3
"""Sheet ui, story panels: the intro (ui_intro0..4) and the outro (ui_outro0..2), little comic
panels sized to their places on the 800 x 500 stage."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E401,F403
import gen_misc1 as M
import ui_faces as F

SHEET = "ui"


def panel(asset, w, h, sky, grass, caption, draw):
    surf, ctx = new_frame(w + 12, h + 14)
    x0, y0 = 6, 6
    rrect(ctx, x0 + 3, y0 + 6, w, h, 10)
    fill(ctx, (0, 0, 0, 0.3))
    ctx.save()
    rrect(ctx, x0, y0, w, h, 10)
    ctx.clip()
    ctx.rectangle(x0, y0, w, h)
    fill(ctx, sky)
    ctx.rectangle(x0, y0 + h * 0.58, w, h)
    fill(ctx, grass)
    line(ctx, [(x0, y0 + h * 0.58), (x0 + w, y0 + h * 0.58)], shade(grass, 0.7), 2.5)
    ctx.translate(x0, y0)
    draw(ctx, w, h)
    ctx.restore()
    rrect(ctx, x0, y0, w, h, 10)
    stroke(ctx, OUTLINE, LINE + 1.5)
    if caption:
        size = fit_size(ctx, caption, w - 40, 17)
        tw, _ = text_size(ctx, caption, size)
        rrect(ctx, x0 + 10, y0 + 8, tw + 20, size + 12, 6)
        fill_stroke(ctx, PARCHMENT, OUTLINE, LINE_THIN + 0.5)
        text(ctx, caption, x0 + 20, y0 + 14 + size / 2, size, hexc("4a3426"), None, align="left")
    save_frame(SHEET, asset, "", 0, surf)


def hearts(ctx, x, y, s):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    ctx.move_to(0, 6)
    ctx.curve_to(-14, -4, -6, -14, 0, -6)
    ctx.curve_to(6, -14, 14, -4, 0, 6)
    fill_stroke(ctx, FLOWER_RED, OUTLINE, 2)
    ctx.restore()


def sun(ctx, x, y, r):
    circle(ctx, x, y, r)
    fill_stroke(ctx, SUN, GOLD_DARK, 2.5)


def rows_of(ctx, kind, x, y, n, gap, s=0.8):
    for i in range(n):
        M.draw_vegetable(ctx, kind, x + i * gap, y, s)


def moon_sky(ctx, w, h):
    circle(ctx, w - 40, 30, 14)
    fill_stroke(ctx, MOON, hexc("c9b98a"), 2)
    for sx, sy in [(30, 20), (80, 40), (140, 16), (200, 34)]:
        if sx < w - 60:
            poly(ctx, star_points(sx, sy, 4, 1.6, 4))
            fill(ctx, hexc("fff6cf"))


def intro0(ctx, w, h):
    sun(ctx, w - 60, 40, 22)
    for i, veg in enumerate(M.VEGETABLES):
        rows_of(ctx, veg, 200 + i * 70, h - 30, 1, 0, 1.0)
        M.draw_vegetable(ctx, veg, 225 + i * 70, h - 16, 0.8)
    F.bunny_figure(ctx, 100, h - 14, 1.15, "happy", "up")
    hearts(ctx, 150, 50, 1.0)
    hearts(ctx, 170, 34, 0.7)


def intro1(ctx, w, h):
    moon_sky(ctx, w, h)
    for i, x in enumerate((60, 150, 210)):
        F.goblin_figure(ctx, x, h - 18 + (i % 2) * 6, 0.8, "grin", face_left=False)
    for x in (10, 240):
        pts = wobbly_circle(x, h * 0.6, 30, 8, 0.15, x)
        blob(ctx, pts)
        fill_stroke(ctx, hexc("2f5a35"), OUTLINE, 2.5)


def intro2(ctx, w, h):
    moon_sky(ctx, w, h)
    M.draw_vegetable(ctx, "cabbage", 40, h - 20, 0.9)
    F.goblin_figure(ctx, 120, h - 16, 0.9, "grin", carry="carrot", face_left=False)
    F.goblin_figure(ctx, 200, h - 22, 0.8, "grin", carry="nut", face_left=False)
    for dx in (0, 10, 20):
        line(ctx, [(80 - dx, h - 60 + dx), (60 - dx, h - 60 + dx)], WHITE, 2)


def intro3(ctx, w, h):
    sun(ctx, w - 36, 36, 18)
    F.bunny_figure(ctx, 120, h - 14, 1.2, "angry", "gun")
    for k in range(6):
        a = k * math.pi / 3
        line(ctx, [(122 + math.cos(a) * 56, h - 76 + math.sin(a) * 46),
                   (122 + math.cos(a) * 70, h - 76 + math.sin(a) * 58)], FIRE_RED, 3)
    text(ctx, "!!", 190, 44, 30, FIRE_RED, OUTLINE, lw=5)


def intro4(ctx, w, h):
    sun(ctx, w - 50, 34, 18)
    F.bunny_figure(ctx, 70, h - 14, 1.1, "happy", "gun")
    for i in range(6):
        M.wall_piece(ctx, 1, 150 + i * 4, h - 60 + i * 10, i, __import__("random").Random(i))
    for i, (x, kind) in enumerate([(290, "carrot"), (370, None), (450, "nut")]):
        F.goblin_figure(ctx, x, h - 14 - (i % 2) * 8, 0.85, "sad", carry=None, face_left=False)
    for x in (250, 330, 410):
        line(ctx, [(x - 20, h - 70), (x, h - 70)], WHITE, 2)
    M.draw_vegetable(ctx, "carrot", 200, h - 14, 0.9)
    M.draw_vegetable(ctx, "cabbage", 230, h - 10, 0.8)


def outro0(ctx, w, h):
    moon_sky(ctx, w, h)
    ctx.save()
    ctx.translate(w * 0.55, h * 0.66)
    ctx.rotate(0.3)
    F.head(ctx, "boss", 0, 0, 42, "sad")
    ctx.restore()
    for k in range(5):
        a = k * 2 * math.pi / 5
        poly(ctx, star_points(w * 0.55 + math.cos(a) * 60, h * 0.66 - 52 + math.sin(a) * 14, 8, 3))
        fill_stroke(ctx, GOLD, OUTLINE, 1.5)
    F.bunny_figure(ctx, 70, h - 12, 1.1, "happy", "gun")


def outro1(ctx, w, h):
    sun(ctx, w - 50, 40, 22)
    for i, kind in enumerate(("sonic", "fox", "medved", "wifu")):
        F.head(ctx, kind, (50, 120, 250, 320)[i], h - 46 - (i % 2) * 10, 24)
    F.bunny_figure(ctx, w / 2, h - 10, 1.1, "happy", "up")
    for k, c in enumerate((FLOWER_RED, GOLD, BLUE_BTN, HEAL, PINK)):
        rrect(ctx, 30 + k * 70, 30 + (k % 2) * 14, 8, 12, 2)
        fill(ctx, c)


def outro2(ctx, w, h):
    sun(ctx, w - 44, 40, 20)
    for i, veg in enumerate(M.VEGETABLES):
        M.draw_vegetable(ctx, veg, 40 + i * 60, h - 12, 0.9)
    F.bunny_figure(ctx, w / 2 + 10, h - 40, 1.15, "happy", "up")
    hearts(ctx, w / 2 + 50, 60, 1.0)


def main():
    day_sky, night_sky = SKY_DAY, SKY_NIGHT
    grass, night_grass = GRASS, hexc("3d7048")
    panel("ui_intro0", 560, 150, day_sky, grass, "Bunny's garden is full of yummy veggies!", intro0)
    panel("ui_intro1", 250, 150, night_sky, night_grass, "But one night...", intro1)
    panel("ui_intro2", 250, 150, night_sky, night_grass, "...thieves came!", intro2)
    panel("ui_intro3", 250, 150, SKY_DAWN, grass, "Bunny is angry!", intro3)
    panel("ui_intro4", 540, 140, day_sky, grass, "Defend the garden! Tap to shoot!", intro4)
    panel("ui_outro0", 360, 200, SKY_DUSK, grass, "The big boss is beaten!", outro0)
    panel("ui_outro1", 360, 200, day_sky, grass, "Bunny's friends cheer!", outro1)
    panel("ui_outro2", 330, 190, day_sky, grass, "The garden is safe. The End!", outro2)


if __name__ == "__main__":
    main()
