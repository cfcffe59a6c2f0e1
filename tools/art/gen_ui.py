#!/usr/bin/python3
"""Sheet ui: title, credits, buttons, the HUD, the day panels and the shop's pictures.
The story panels of the intro and outro come from gen_ui_story.py (same sheet)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E401,F403
import gen_misc1
import ui_faces as F

SHEET = "ui"
GUNS = ["pistol", "uzi", "shotgun", "cannon", "bfg"]
PARTNERS = ["sonic", "fox", "medved", "wifu"]
ATTACKERS = ["goblin", "devil", "orc", "warlock", "snake", "knight", "rider", "boss"]


def save(asset, label, f, surf):
    save_frame(SHEET, asset, label, f, surf)


# --- shared pieces -------------------------------------------------------------------------
def round_button(ctx, cx, cy, r, col):
    """A glossy-less cartoon push button: dark rim below, flat face, one highlight."""
    circle(ctx, cx, cy + 3, r)
    fill_stroke(ctx, shade(col, 0.6), OUTLINE, LINE)
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, col, OUTLINE, LINE)
    ellipse(ctx, cx - r * 0.3, cy - r * 0.45, r * 0.42, r * 0.22, -0.4)
    fill(ctx, light(col, 0.5))


def board(ctx, x, y, w, h, col=PARCHMENT, rim=WOOD, r=16, lw=LINE):
    """A wooden-framed parchment board."""
    rrect(ctx, x, y + 4, w, h, r)
    fill_stroke(ctx, shade(rim, 0.6), OUTLINE, lw)
    rrect(ctx, x, y, w, h, r)
    fill_stroke(ctx, rim, OUTLINE, lw)
    rrect(ctx, x + 8, y + 8, w - 16, h - 16, max(2, r - 6))
    fill_stroke(ctx, col, shade(rim, 0.7), 2)
    for px, py in ((x + 14, y + 14), (x + w - 14, y + 14), (x + 14, y + h - 14), (x + w - 14, y + h - 14)):
        circle(ctx, px, py, 2.5)
        fill(ctx, shade(rim, 0.55))


def icon_symbol(ctx, kind, cx, cy, s):
    """The white symbol on a round button."""
    col = WHITE
    if kind == "play":
        poly(ctx, [(cx - s * 0.35, cy - s * 0.55), (cx + s * 0.6, cy), (cx - s * 0.35, cy + s * 0.55)])
        fill_stroke(ctx, col, OUTLINE, LINE)
    elif kind == "next":
        poly(ctx, [(cx - s * 0.55, cy - s * 0.2), (cx, cy - s * 0.2), (cx, cy - s * 0.55), (cx + s * 0.6, cy),
                   (cx, cy + s * 0.55), (cx, cy + s * 0.2), (cx - s * 0.55, cy + s * 0.2)])
        fill_stroke(ctx, col, OUTLINE, LINE)
    elif kind == "question":
        text(ctx, "?", cx, cy + 1, s * 1.5, col, OUTLINE, lw=5)
    elif kind == "x":
        for a in (1, -1):
            line(ctx, [(cx - s * 0.4, cy - a * s * 0.4), (cx + s * 0.4, cy + a * s * 0.4)], OUTLINE, s * 0.38)
        for a in (1, -1):
            line(ctx, [(cx - s * 0.4, cy - a * s * 0.4), (cx + s * 0.4, cy + a * s * 0.4)], col, s * 0.2)
    elif kind in ("reset", "replay"):
        for wdt, c in ((s * 0.36, OUTLINE), (s * 0.2, col)):
            ctx.arc(cx, cy, s * 0.45, -math.pi * 0.25, math.pi * 1.45)
            stroke(ctx, c, wdt)
        ax, ay = cx + math.cos(-math.pi * 0.25) * s * 0.45, cy + math.sin(-math.pi * 0.25) * s * 0.45
        poly(ctx, [(ax - s * 0.32, ay - s * 0.1), (ax + s * 0.22, ay - s * 0.28), (ax + s * 0.1, ay + s * 0.3)])
        fill_stroke(ctx, col, OUTLINE, LINE_THIN)
    elif kind == "pause":
        for dx in (-0.22, 0.22):
            rrect(ctx, cx + dx * s - s * 0.12, cy - s * 0.42, s * 0.24, s * 0.84, s * 0.06)
            fill_stroke(ctx, col, OUTLINE, LINE)
    elif kind == "home":
        poly(ctx, [(cx - s * 0.62, cy - s * 0.02), (cx, cy - s * 0.6), (cx + s * 0.62, cy - s * 0.02),
                   (cx + s * 0.42, cy - s * 0.02), (cx + s * 0.42, cy + s * 0.52), (cx - s * 0.42, cy + s * 0.52),
                   (cx - s * 0.42, cy - s * 0.02)])
        fill_stroke(ctx, col, OUTLINE, LINE)
        rrect(ctx, cx - s * 0.13, cy + s * 0.14, s * 0.26, s * 0.38, s * 0.05)
        fill(ctx, OUTLINE)
    elif kind == "more":
        for dx in (-0.38, 0, 0.38):
            circle(ctx, cx + dx * s, cy, s * 0.14)
            fill_stroke(ctx, col, OUTLINE, LINE_THIN + 0.5)


def buttons():
    specs = [  # asset, diameter, colour, symbol
        ("butQuestion", 44, BLUE_BTN, "question"),
        ("butReset", 44, FIRE_RED, "reset"),
        ("butNextBig", 96, GREEN_BTN, "play"),
        ("butNext", 56, GREEN_BTN, "next"),
        ("butExit", 56, RED, "x"),
        ("butMore", 56, BLUE_BTN, "more"),
        ("butReplay", 56, FIRE, "replay"),
        ("butLevels", 44, WOOD, "pause"),
        ("butHome", 44, WOOD, "home"),
    ]
    for asset, d, col, sym in specs:
        size = d + 12
        surf, ctx = new_frame(size, size)
        round_button(ctx, size / 2, size / 2 - 2, d / 2, col)
        icon_symbol(ctx, sym, size / 2, size / 2 - 2, d * 0.5)
        save(asset, "", 0, surf)
    # the big "more" button: a pill with a caption
    surf, ctx = new_frame(150, 70)
    rrect(ctx, 6, 13, 138, 50, 25)
    fill_stroke(ctx, BLUE_BTN_DARK, OUTLINE, LINE)
    rrect(ctx, 6, 8, 138, 50, 25)
    fill_stroke(ctx, BLUE_BTN, OUTLINE, LINE)
    ellipse(ctx, 40, 18, 22, 5)
    fill(ctx, light(BLUE_BTN, 0.5))
    text(ctx, "MORE", 75, 33, 26, WHITE, OUTLINE, lw=5)
    save("butMoreBig", "", 0, surf)


# --- title and credits ---------------------------------------------------------------------
def title():
    surf, ctx = new_frame(440, 220)
    # wooden sign with a carrot and bunny ears peeking over it
    for side, ang in ((-1, -0.25), (1, 0.2)):
        ctx.save()
        ctx.translate(220 + side * 34, 50)
        ctx.rotate(ang)
        ellipse(ctx, 0, -18, 14, 34)
        fill_stroke(ctx, FUR_WHITE, OUTLINE, LINE)
        ellipse(ctx, 0, -16, 7, 24)
        fill(ctx, PINK)
        ctx.restore()
    blob(ctx, [(24, 62), (220, 44), (416, 62), (424, 150), (220, 172), (16, 150)], 0.25)
    fill_stroke(ctx, WOOD_DARK, OUTLINE, LINE + 1)
    blob(ctx, [(24, 56), (220, 38), (416, 56), (420, 142), (220, 164), (20, 142)], 0.25)
    fill_stroke(ctx, WOOD, OUTLINE, LINE + 1)
    for yy in (78, 104, 130):
        line(ctx, [(34, yy), (406, yy + (3 if yy == 104 else -2))], WOOD_DARK, 2)
    text(ctx, "BUNNY", 220, 88, 62, FIRE_HOT, OUTLINE, lw=9, angle=-0.03)
    text(ctx, "GARDEN DEFENCE", 214, 138, 30, WHITE, OUTLINE, lw=7, angle=-0.02)
    # carrot tucked on the sign's corner
    ctx.save()
    ctx.translate(404, 196)
    ctx.rotate(-1.1)
    gen_misc1.draw_vegetable(ctx, "carrot", 0, 0, 1.2)
    ctx.restore()
    save("uiTitle", "", 0, surf)


def credits():
    surf, ctx = new_frame(320, 180)
    board(ctx, 6, 4, 308, 168)
    text(ctx, "CREDITS", 160, 34, 24, FIRE_HOT, OUTLINE, lw=5)
    lines = ["Bunny Garden Defence", "Game, art and sound:", "the Bunny Garden team", "Thanks for playing!"]
    for i, s in enumerate(lines):
        text(ctx, s, 160, 66 + i * 24, 16 if i else 18, hexc("516a7d") if i else RED_DARK, None)
    F.head(ctx, "bunny", 282, 140, 14)
    save("ui_credits", "", 0, surf)


def screen_changer():
    surf, ctx = new_frame(56, 56)
    ctx.rectangle(0, 0, 56, 56)
    fill(ctx, hexc("2f5d3a"))
    save("ui_screenChanger", "", 0, surf)


# --- HUD -----------------------------------------------------------------------------------
SLOT = 56


def slot(ctx, col, ring):
    rrect(ctx, 4, 7, SLOT - 2, SLOT - 2, 12)
    fill_stroke(ctx, shade(col, 0.6), OUTLINE, LINE)
    rrect(ctx, 4, 4, SLOT - 2, SLOT - 2, 12)
    fill_stroke(ctx, col, OUTLINE, LINE)
    rrect(ctx, 10, 10, SLOT - 14, SLOT - 14, 8)
    fill_stroke(ctx, light(col, 0.35), ring, 2.5 if ring != OUTLINE else 1.5)


def hud_buttons():
    for lab, col, ring in (("on", GOLD, WHITE), ("off", WOOD, OUTLINE)):
        surf, ctx = new_frame(SLOT + 8, SLOT + 10)
        slot(ctx, col, ring)
        save("butGun", lab, 0, surf)
    surf, ctx = new_frame(SLOT + 8, SLOT + 10)
    slot(ctx, GREEN_BTN, WHITE)
    save("butPartner", "on", 0, surf)
    cx, cy, r = 4 + (SLOT - 2) / 2, 4 + (SLOT - 2) / 2, SLOT * 0.62
    for f in range(33):
        frac = max(0.0, min(1.0, (32 - f) / 30))    # frame = 2 + int((1 - fraction) * 30)
        surf, ctx = new_frame(SLOT + 8, SLOT + 10)
        slot(ctx, GREEN_BTN if frac >= 1 else GREY, WHITE if frac >= 1 else OUTLINE)
        if frac < 1:
            # the part already recharged shows green again, sweeping clockwise from the top
            ctx.save()
            rrect(ctx, 10, 10, SLOT - 14, SLOT - 14, 8)
            ctx.clip()
            ctx.move_to(cx, cy)
            ctx.arc(cx, cy, r, -math.pi / 2, -math.pi / 2 + 2 * math.pi * frac)
            ctx.close_path()
            fill(ctx, light(GREEN_BTN, 0.35))
            ctx.restore()
            ctx.move_to(cx, cy)
            ctx.line_to(cx + math.cos(-math.pi / 2 + 2 * math.pi * frac) * 22,
                        cy + math.sin(-math.pi / 2 + 2 * math.pi * frac) * 22)
            stroke(ctx, WHITE, 2)
        save("butPartner", "progress", f, surf)


def gun_icon(ctx, kind, cx, cy, s=1.0):
    """Side view of a gun, muzzle to the right, about 44 * s px long."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    lw = LINE_THIN + 0.5
    if kind == "pistol":
        rrect(ctx, -16, -10, 32, 10, 3)
        fill_stroke(ctx, STEEL, OUTLINE, lw)
        poly(ctx, [(-14, -1), (-4, -1), (-6, 14), (-16, 14)])
        fill_stroke(ctx, WOOD, OUTLINE, lw)
        line(ctx, [(-10, -6), (12, -6)], light(STEEL, 0.5), 1.5)
    elif kind == "uzi":
        rrect(ctx, -16, -10, 30, 12, 3)
        fill_stroke(ctx, hexc("4a4f57"), OUTLINE, lw)
        rrect(ctx, 14, -7, 8, 5, 1)
        fill_stroke(ctx, STEEL, OUTLINE, lw)
        rrect(ctx, -2, 2, 7, 16, 2)
        fill_stroke(ctx, hexc("4a4f57"), OUTLINE, lw)
        poly(ctx, [(-16, 0), (-8, 0), (-10, 12), (-17, 12)])
        fill_stroke(ctx, hexc("4a4f57"), OUTLINE, lw)
    elif kind == "shotgun":
        rrect(ctx, -10, -9, 36, 7, 2)
        fill_stroke(ctx, STEEL, OUTLINE, lw)
        rrect(ctx, 0, -2, 20, 6, 2)
        fill_stroke(ctx, WOOD_LIGHT, OUTLINE, lw)
        poly(ctx, [(-10, -9), (-26, -4), (-26, 6), (-8, 2)])
        fill_stroke(ctx, WOOD, OUTLINE, lw)
    elif kind == "cannon":
        poly(ctx, [(-20, -12), (18, -9), (18, 5), (-20, 8)])
        fill_stroke(ctx, hexc("3d4047"), OUTLINE, lw)
        rrect(ctx, 16, -12, 7, 20, 2)
        fill_stroke(ctx, hexc("3d4047"), OUTLINE, lw)
        circle(ctx, -6, 10, 8)
        fill_stroke(ctx, WOOD, OUTLINE, lw)
        circle(ctx, -6, 10, 2)
        fill(ctx, OUTLINE)
    elif kind == "bfg":
        rrect(ctx, -20, -12, 32, 20, 7)
        fill_stroke(ctx, hexc("5b6c8f"), OUTLINE, lw)
        rrect(ctx, 10, -8, 14, 12, 4)
        fill_stroke(ctx, hexc("3c4660"), OUTLINE, lw)
        circle(ctx, -4, -2, 6)
        fill_stroke(ctx, hexc("7dff5a"), OUTLINE, 1.5)
        circle(ctx, 24, -2, 3)
        fill(ctx, hexc("c6ff7a"))
    ctx.restore()


def gun_icons():
    for kind in GUNS:
        surf, ctx = new_frame(52, 52)
        gun_icon(ctx, kind, 26, 24, 0.95)
        save("butGunIcon", kind, 0, surf)
    for kind in PARTNERS:
        surf, ctx = new_frame(52, 52)
        F.head(ctx, kind, 26, 28, 14)
        save("butGunIcon", kind, 0, surf)


def coin_and_bars():
    surf, ctx = new_frame(34, 34)
    coin(ctx, 17, 17, 13, LINE_THIN + 0.5)
    save("ui_coin", "", 0, surf)
    for asset, col in (("healthBar_bg", hexc("3a2a2a")), ("healthBar_fg", RED)):
        surf, ctx = new_frame(124, 18)
        if asset == "healthBar_bg":
            rrect(ctx, 2, 2, 120, 14, 5)
            fill_stroke(ctx, col, OUTLINE, LINE_THIN + 0.5)
        else:
            rrect(ctx, 4, 4, 116, 10, 3)
            fill(ctx, col)
            ctx.rectangle(6, 5, 112, 3)
            fill(ctx, light(col, 0.4))
        save(asset, "", 0, surf)
    surf, _ = new_frame(4, 4)           # the panel texts' base drawable: never seen
    save("level_stats", "", 0, surf)


def desc_panel():
    # The panel's children sit left and above its centre, so the board is drawn up-left of the
    # frame's centre: in a 600 x 460 frame it spans (0, 0)-(500, 240).
    surf, ctx = new_frame(600, 460)
    board(ctx, 2, 2, 496, 236, PARCHMENT, WOOD, 20)
    rrect(ctx, 320, 20, 150, 150, 14)          # picture window behind the unlock's portrait
    fill_stroke(ctx, hexc("cfe8f4"), shade(WOOD, 0.7), 2.5)
    poly(ctx, [(12, 10), (110, 10), (100, 28), (110, 46), (12, 46)])
    fill_stroke(ctx, RED, OUTLINE, LINE_THIN + 0.5)
    text(ctx, "NEW!", 56, 28, 20, WHITE, OUTLINE, lw=4)
    save("ui_desc_ingame_bg", "", 0, surf)


def portraits():
    for kind in ATTACKERS + PARTNERS:
        surf, ctx = new_frame(130, 130)
        circle(ctx, 65, 68, 56)
        fill_stroke(ctx, hexc("fff7e0"), OUTLINE, LINE)
        circle(ctx, 65, 68, 56)
        ctx.save()
        ctx.clip()
        ellipse(ctx, 65, 128, 60, 26)
        fill(ctx, GRASS)
        F.head(ctx, kind, 65, 78, 30 if kind != "boss" else 28)
        ctx.restore()
        circle(ctx, 65, 68, 56)
        stroke(ctx, OUTLINE, LINE + 1)
        save("ui_desc_ingame_types", kind, 0, surf)


def hand(ctx, x, y, press=0.0):
    """A pointing hand whose fingertip is at (x, y)."""
    ctx.save()
    ctx.translate(x, y + press * 5)
    ctx.scale(1 - press * 0.08, 1 - press * 0.08)
    rrect(ctx, -6, -2, 12, 30, 6)
    fill_stroke(ctx, WHITE, OUTLINE, LINE)
    rrect(ctx, -12, 18, 36, 32, 12)
    fill_stroke(ctx, WHITE, OUTLINE, LINE)
    for dx in (6, 14):
        line(ctx, [(dx, 20), (dx, 28)], OUTLINE, 2)
    rrect(ctx, -10, 46, 32, 10, 4)
    fill_stroke(ctx, BLUE_BTN, OUTLINE, LINE)
    ctx.restore()


def mouse_hint():
    surf, ctx = new_frame(90, 130)
    hand(ctx, 45, 65)
    save("ui_mouse", "idle", 0, surf)
    for f in range(8):
        surf, ctx = new_frame(90, 130)
        t = f / 7
        if f < 6:
            circle(ctx, 45, 65, 8 + 24 * t)
            stroke(ctx, alpha(GOLD, 1 - t * 0.8), 4)
        hand(ctx, 45, 65, 1.0 if f < 4 else 0.0)
        save("ui_mouse", "click", f, surf)


# --- day end -------------------------------------------------------------------------------
def ribbon(ctx, cx, cy, w, h, col):
    for side in (-1, 1):
        x0 = cx + side * w / 2
        poly(ctx, [(x0 - side * 16, cy - h / 2 + 12), (x0 + side * 34, cy - h / 2 + 12),
                   (x0 + side * 20, cy + 12), (x0 + side * 34, cy + h / 2 + 12), (x0 - side * 16, cy + h / 2 + 12)])
        fill_stroke(ctx, shade(col, 0.7), OUTLINE, LINE)
    rrect(ctx, cx - w / 2, cy - h / 2, w, h, 8)
    fill_stroke(ctx, col, OUTLINE, LINE)
    ctx.rectangle(cx - w / 2 + 4, cy + h / 2 - 12, w - 8, 6)
    fill(ctx, shade(col, 0.85))


def day_end():
    surf, ctx = new_frame(460, 110)
    ribbon(ctx, 230, 52, 340, 70, RED)
    text(ctx, "DAY WON!", 230, 50, 44, FIRE_HOT, OUTLINE, lw=8)
    save("ui_winText", "", 0, surf)
    surf, ctx = new_frame(340, 340)
    for k in range(16):
        a0 = k * 2 * math.pi / 16
        ctx.move_to(170, 170)
        ctx.arc(170, 170, 165, a0, a0 + math.pi / 16)
        ctx.close_path()
        fill(ctx, hexc("fff2a8", 0.55 if k % 2 else 0.35))
    save("ui_shining", "", 0, surf)
    for lab, cup, cup_d in (("best", GOLD, GOLD_DARK), ("good", hexc("d6dde3"), STEEL_DARK)):
        surf, ctx = new_frame(180, 200)
        cx = 90
        for side in (-1, 1):
            ctx.arc(cx + side * 44, 68, 20, 0, 2 * math.pi)
            stroke(ctx, OUTLINE, 12)
            ctx.arc(cx + side * 44, 68, 20, 0, 2 * math.pi)
            stroke(ctx, cup_d, 6)
        rrect(ctx, cx - 42, 168, 84, 22, 6)
        fill_stroke(ctx, WOOD, OUTLINE, LINE)
        poly(ctx, [(cx - 12, 130), (cx + 12, 130), (cx + 20, 170), (cx - 20, 170)])
        fill_stroke(ctx, cup_d, OUTLINE, LINE)
        shaded(ctx, lambda c: blob(c, [(cx - 50, 34), (cx + 50, 34), (cx + 44, 90), (cx, 134), (cx - 44, 90)], 0.5),
               cup, 10, 0, lw=LINE, hi=lambda c: ellipse(c, cx - 24, 66, 8, 22, 0.2))
        ellipse(ctx, cx, 34, 50, 10)
        fill_stroke(ctx, shade(cup, 0.8), OUTLINE, LINE)
        if lab == "best":
            poly(ctx, star_points(cx, 82, 24, 10))
            fill_stroke(ctx, WHITE, OUTLINE, LINE_THIN + 0.5)
        else:
            gen_misc1.draw_vegetable(ctx, "carrot", cx, 104, 1.0)
        save("ui_trophee", lab, 0, surf)
    surf, ctx = new_frame(380, 220)
    board(ctx, 20, 30, 340, 170, PARCHMENT, WOOD_DARK, 20)
    text(ctx, "OH NO!", 190, 80, 46, RED, OUTLINE, lw=8, angle=-0.04)
    text(ctx, "The veggies were stolen", 190, 120, 18, hexc("516a7d"), None)
    F.head(ctx, "bunny", 120, 172, 15, "sad")
    F.head(ctx, "goblin", 262, 170, 17, "grin", (-0.5, 0))
    gen_misc1.draw_vegetable(ctx, "carrot", 292, 190, 0.7)
    save("ui_defeat", "", 0, surf)


# --- shop ----------------------------------------------------------------------------------
CARD_W, CARD_H = 100, 96


def shop_button():
    for lab in ("idle", "off", "block"):
        surf, ctx = new_frame(CARD_W + 8, CARD_H + 10)
        col = {"idle": PARCHMENT, "off": hexc("cfc6b4"), "block": hexc("fff0a0")}[lab]
        rim = {"idle": WOOD, "off": GREY, "block": GOLD_DARK}[lab]
        board(ctx, 4, 2, CARD_W, CARD_H, col, rim, 14, LINE)
        if lab == "block":
            rrect(ctx, CARD_W / 2 - 26, CARD_H - 22, 60, 20, 6)
            fill_stroke(ctx, RED, OUTLINE, LINE_THIN + 0.5)
            text(ctx, "MAX", CARD_W / 2 + 4, CARD_H - 12, 14, WHITE, OUTLINE, lw=3)
        save("ui_shopButton", lab, 0, surf)


def shop_icons():
    # plots: 0 locked, 1 empty bed, 2..6 the bed with its vegetable
    labels = [None, None] + gen_misc1.VEGETABLES
    for f, veg in enumerate(labels):
        surf, ctx = new_frame(80, 64)
        ctx.save()
        ctx.translate(40, 36)
        ctx.scale(0.58, 0.58)
        ctx.translate(-70, -62)
        if f == 0:
            gen_misc1.plot_bed(ctx, 70, 62, soil=False)
        else:
            gen_misc1.plot_bed(ctx, 70, 62, soil=True)
            if veg:
                gen_misc1.crop_row(ctx, veg, 70, 62)
        ctx.restore()
        save("ico_gardens", "level", f, surf)
    # walls: 0 locked, 1..6 a short stretch of each wall level
    for f in range(7):
        surf, ctx = new_frame(80, 64)
        if f == 0:
            gen_misc1.padlock(ctx, 40, 34, 1.1)
        else:
            ctx.save()
            ctx.translate(40, 58)
            ctx.scale(0.55, 0.55)
            rnd = random.Random(f)
            for i, dx in enumerate((-44, 0, 44)):
                gen_misc1.wall_piece(ctx, f - 1, dx, -i * 4, i, rnd)
            ctx.restore()
        save("ico_walls", "level", f, surf)
    # guns and partners
    for kind in GUNS:
        surf, ctx = new_frame(80, 64)
        gun_icon(ctx, kind, 40, 30, 1.35)
        save("ico_items", kind, 0, surf)
    for kind in PARTNERS:
        surf, ctx = new_frame(80, 64)
        F.head(ctx, kind, 40, 36, 19)
        save("ico_items", kind, 0, surf)
    surf, ctx = new_frame(80, 64)
    gen_misc1.padlock(ctx, 40, 34, 1.1)
    save("ico_items", "locked", 0, surf)
    for lab, col in (("on", GOLD), ("off", hexc("8a7d6a"))):
        surf, ctx = new_frame(18, 18)
        poly(ctx, star_points(9, 9.5, 7.5, 3.4))
        fill_stroke(ctx, col, OUTLINE, 1.8)
        save("ui_upgrade", lab, 0, surf)


def shop_background():
    surf, ctx = new_frame(800, 500)
    ctx.rectangle(0, 0, 800, 500)
    fill(ctx, hexc("c98e55"))
    for i, x in enumerate(range(0, 800, 50)):       # plank wall
        ctx.rectangle(x, 0, 50, 360)
        fill(ctx, hexc("c98e55") if i % 2 else hexc("bd8450"))
        line(ctx, [(x, 0), (x, 360)], WOOD_DARK, 2)
        for yy in (40, 300):
            circle(ctx, x + 8, yy, 2)
            fill(ctx, WOOD_DARK)
    # shelves with produce, behind the keeper
    for sy in (120, 230):
        rrect(ctx, 20, sy, 210, 12, 3)
        fill_stroke(ctx, WOOD_DARK, OUTLINE, LINE)
        rnd = random.Random(sy)
        for k in range(5):
            gen_misc1.draw_vegetable(ctx, rnd.choice(gen_misc1.VEGETABLES), 40 + k * 40, sy + 2, 0.8)
    # window with the garden outside
    rrect(ctx, 560, 40, 200, 130, 10)
    fill_stroke(ctx, SKY_DAY, OUTLINE, LINE + 1)
    ctx.save()
    rrect(ctx, 560, 40, 200, 130, 10)
    ctx.clip()
    blob(ctx, [(540, 140), (620, 110), (700, 125), (790, 105), (790, 190), (540, 190)], 0.4)
    fill(ctx, GRASS)
    circle(ctx, 720, 72, 16)
    fill(ctx, SUN)
    ctx.restore()
    line(ctx, [(660, 40), (660, 170)], WOOD_DARK, 6)
    line(ctx, [(560, 105), (760, 105)], WOOD_DARK, 6)
    rrect(ctx, 560, 40, 200, 130, 10)
    stroke(ctx, WOOD_DARK, 8)
    # the sign
    rrect(ctx, 300, 14, 200, 56, 10)
    fill_stroke(ctx, WOOD_DARK, OUTLINE, LINE)
    rrect(ctx, 306, 18, 188, 46, 8)
    fill_stroke(ctx, WOOD_LIGHT, OUTLINE, 2)
    text(ctx, "SHOP", 400, 42, 34, FIRE_HOT, OUTLINE, lw=7)
    # floor
    ctx.rectangle(0, 360, 800, 140)
    fill(ctx, hexc("8a5a3b"))
    line(ctx, [(0, 360), (800, 360)], OUTLINE, LINE + 1)
    for yy in (400, 450):
        line(ctx, [(0, yy), (800, yy)], hexc("6f4630"), 2)
    save("ui_shop_bg", "", 0, surf)


def win_screen():
    """The level win screen, which no scene of the game leads to: a background tile, the mascot
    and the pictures of a perfect rating."""
    # The tile fills the lower right quarter of its frame, so that a tile placed at (90 i, 90 j)
    # covers the square from there to (90 i + 90, 90 j + 90).
    surf, ctx = new_frame(180, 180)
    ctx.rectangle(90, 90, 90, 90)
    fill(ctx, hexc("fff2c2"))
    poly(ctx, star_points(135, 135, 18, 8))
    fill(ctx, hexc("ffe28a"))
    save("ui_winbg", "", 0, surf)
    for lab in ("idle", "gold", "end"):
        surf, ctx = new_frame(200, 220)
        F.bunny_figure(ctx, 100, 205, 2.0, "happy", "up" if lab == "idle" else None)
        if lab == "gold":
            coin(ctx, 150, 110, 26, LINE)
        elif lab == "end":
            poly(ctx, [(84, 46), (116, 46), (100, 4)])           # a party hat
            fill_stroke(ctx, RED, OUTLINE, LINE)
            circle(ctx, 100, 4, 6)
            fill_stroke(ctx, GOLD, OUTLINE, LINE_THIN)
        save("ui_wincat", lab, 0, surf)
    surf, ctx = new_frame(120, 120)
    poly(ctx, star_points(60, 62, 54, 24))
    fill_stroke(ctx, GOLD, OUTLINE, LINE + 1)
    poly(ctx, star_points(60, 62, 30, 13))
    fill(ctx, light(GOLD, 0.5))
    save("ui_winstar", "", 0, surf)
    for lab, words, size in (("catch_it", "Every veggie saved!", 30), ("for_perfect", "PERFECT!", 44)):
        surf, ctx = new_frame(380, 80)
        text(ctx, words, 190, 40, size, FIRE_HOT, OUTLINE, lw=7)
        save("ui_winrating", lab, 0, surf)


def speaker(ctx, cx, cy, s, music, sound):
    poly(ctx, [(cx - s * 0.5, cy - s * 0.18), (cx - s * 0.25, cy - s * 0.18), (cx + s * 0.05, cy - s * 0.45),
               (cx + s * 0.05, cy + s * 0.45), (cx - s * 0.25, cy + s * 0.18), (cx - s * 0.5, cy + s * 0.18)])
    fill_stroke(ctx, WHITE, OUTLINE, LINE_THIN + 0.5)
    if sound:
        for k in (1, 2):
            ctx.arc(cx + s * 0.05, cy, s * 0.2 * k, -0.8, 0.8)
            stroke(ctx, WHITE, 3)
    if music:
        line(ctx, [(cx + s * 0.55, cy - s * 0.55), (cx + s * 0.55, cy - s * 0.1)], WHITE, 3)
        circle(ctx, cx + s * 0.45, cy - s * 0.1, s * 0.12)
        fill(ctx, WHITE)
    if not (music and sound):
        line(ctx, [(cx - s * 0.6, cy + s * 0.6), (cx + s * 0.6, cy - s * 0.6)], OUTLINE, 7)
        line(ctx, [(cx - s * 0.6, cy + s * 0.6), (cx + s * 0.6, cy - s * 0.6)], RED, 3.5)


def loader_and_sound():
    """Pictures for the sound toggle's three faces and the loading bar, for the clips that
    show them."""
    for lab, music, sound in (("all_on", True, True), ("music_off", False, True), ("all_off", False, False)):
        surf, ctx = new_frame(56, 56)
        round_button(ctx, 28, 26, 22, BLUE_BTN)
        speaker(ctx, 26, 26, 22, music, sound)
        save("ui_sound", lab, 0, surf)
    surf, ctx = new_frame(420, 40)
    rrect(ctx, 4, 4, 412, 30, 15)
    fill_stroke(ctx, WOOD_DARK, OUTLINE, LINE)
    save("ui_loading_bar", "", 0, surf)
    surf, ctx = new_frame(400, 22)
    rrect(ctx, 2, 2, 396, 18, 9)
    fill(ctx, CARROT)
    rrect(ctx, 8, 4, 384, 5, 2.5)
    fill(ctx, light(CARROT, 0.45))
    save("ui_loading_fill", "", 0, surf)


def main():
    clear_sheet(SHEET)
    loader_and_sound()
    buttons()
    title()
    credits()
    screen_changer()
    hud_buttons()
    gun_icons()
    coin_and_bars()
    desc_panel()
    portraits()
    mouse_hint()
    day_end()
    shop_button()
    shop_icons()
    shop_background()
    win_screen()
    import gen_ui_story
    gen_ui_story.main()


if __name__ == "__main__":
    main()
