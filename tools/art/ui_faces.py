#!/usr/bin/python3
"""Small cartoon heads and figures for the UI's portraits, icons and story panels: the bunny,
its four partners and the eight kinds of attackers, each reduced to a recognisable silhouette."""
import math

from style import *  # noqa: F401,F403

GOBLIN = SKIN_GREEN
ORC = hexc("6f9a3e")
DEVIL = SKIN_RED
SNAKE = hexc("a5c83a")
ROBE = hexc("6a4aa8")
ARMOUR = hexc("4b5566")
BOAR = hexc("8a6048")
BOSS = hexc("7a5ab0")
HEDGEHOG = hexc("7a5236")
CAP = hexc("4fa83d")
DRESS = hexc("f07ab0")
OVERALLS = hexc("4a86d0")
FOX = FUR_ORANGE
BEAR = hexc("9a6a44")
HAIR = hexc("f0a64a")


def _ears(ctx, x, y, r, col, inner, angle=0.25, long=1.0):
    for side in (-1, 1):
        ctx.save()
        ctx.translate(x + side * r * 0.45, y - r * 0.7)
        ctx.rotate(side * angle)
        ellipse(ctx, 0, -r * 0.8 * long, r * 0.28, r * 0.85 * long)
        fill_stroke(ctx, col, OUTLINE, LINE_THIN + 0.5)
        ellipse(ctx, 0, -r * 0.75 * long, r * 0.13, r * 0.6 * long)
        fill(ctx, inner)
        ctx.restore()


def _pointy_ears(ctx, x, y, r, col, inner=None, up=False):
    for side in (-1, 1):
        if up:
            pts = [(x + side * r * 0.35, y - r * 0.75), (x + side * r * 0.75, y - r * 1.45),
                   (x + side * r * 0.85, y - r * 0.45)]
        else:
            pts = [(x + side * r * 0.8, y - r * 0.35), (x + side * r * 1.6, y - r * 0.6),
                   (x + side * r * 0.85, y + r * 0.15)]
        poly(ctx, pts)
        fill_stroke(ctx, col, OUTLINE, LINE_THIN + 0.5)
        if inner:
            cx = sum(p[0] for p in pts) / 3
            cy = sum(p[1] for p in pts) / 3
            circle(ctx, cx, cy, r * 0.12)
            fill(ctx, inner)


def _face(ctx, x, y, r, look=(0.3, 0.1), mood="happy", eye_r=0.24, brows=False):
    for side in (-1, 1):
        eye(ctx, x + side * r * 0.36, y - r * 0.1, r * eye_r, look)
    if brows:
        for side in (-1, 1):
            line(ctx, [(x + side * r * 0.6, y - r * 0.5), (x + side * r * 0.15, y - r * 0.32)], OUTLINE, r * 0.1)
    if mood == "happy":
        ctx.arc(x, y + r * 0.2, r * 0.3, 0.2, math.pi - 0.2)
        stroke(ctx, OUTLINE, LINE_THIN)
    elif mood == "grin":
        ctx.move_to(x - r * 0.38, y + r * 0.28)
        ctx.curve_to(x - r * 0.1, y + r * 0.62, x + r * 0.1, y + r * 0.62, x + r * 0.38, y + r * 0.28)
        ctx.close_path()
        fill_stroke(ctx, WHITE, OUTLINE, LINE_THIN)
    elif mood == "sad":
        ctx.arc(x, y + r * 0.55, r * 0.22, math.pi + 0.4, -0.4)
        stroke(ctx, OUTLINE, LINE_THIN)
    elif mood == "angry":
        line(ctx, [(x - r * 0.25, y + r * 0.38), (x + r * 0.25, y + r * 0.32)], OUTLINE, LINE_THIN + 0.5)


def head(ctx, kind, x, y, r, mood=None, look=(0.3, 0.1)):
    """A round head of radius r centred at (x, y) for one of the characters."""
    if kind == "bunny":
        _ears(ctx, x, y, r, FUR_WHITE, PINK)
        shaded(ctx, lambda c: circle(c, x, y, r), FUR_WHITE, r * 0.15, r * 0.1, lw=LINE)
        _face(ctx, x, y, r, look, mood or "happy")
        ellipse(ctx, x, y + r * 0.12, r * 0.1, r * 0.07)
        fill(ctx, PINK)
        for side in (-1, 1):
            circle(ctx, x + side * r * 0.62, y + r * 0.22, r * 0.12)
            fill(ctx, alpha(PINK, 0.7))
    elif kind in ("goblin", "rider"):
        _pointy_ears(ctx, x, y, r, GOBLIN, PINK)
        shaded(ctx, lambda c: ellipse(c, x, y, r, r * 0.9), GOBLIN, r * 0.15, r * 0.1, lw=LINE)
        _face(ctx, x, y, r, look, mood or "grin", brows=True)
        ellipse(ctx, x + r * 0.05, y + r * 0.1, r * 0.16, r * 0.12)
        fill_stroke(ctx, shade(GOBLIN), OUTLINE, LINE_THIN)
        if kind == "rider":     # a leather cap with goggles
            ctx.arc(x, y - r * 0.2, r * 0.95, math.pi, 0)
            ctx.close_path()
            fill_stroke(ctx, hexc("8a5428"), OUTLINE, LINE_THIN + 0.5)
            for side in (-1, 1):
                circle(ctx, x + side * r * 0.32, y - r * 0.45, r * 0.2)
                fill_stroke(ctx, ICE, OUTLINE, LINE_THIN)
    elif kind == "orc":
        _pointy_ears(ctx, x, y + r * 0.1, r * 0.9, ORC)
        shaded(ctx, lambda c: rrect(c, x - r, y - r * 0.9, 2 * r, 1.9 * r, r * 0.6), ORC, r * 0.15, r * 0.1, lw=LINE)
        _face(ctx, x, y - r * 0.1, r, look, "angry", 0.2, brows=True)
        for side in (-1, 1):
            poly(ctx, [(x + side * r * 0.45, y + r * 0.55), (x + side * r * 0.35, y + r * 0.15),
                       (x + side * r * 0.25, y + r * 0.55)])
            fill_stroke(ctx, CREAM, OUTLINE, LINE_THIN)
    elif kind == "devil":
        for side in (-1, 1):
            poly(ctx, [(x + side * r * 0.35, y - r * 0.7), (x + side * r * 0.8, y - r * 1.5),
                       (x + side * r * 0.75, y - r * 0.45)])
            fill_stroke(ctx, CREAM, OUTLINE, LINE_THIN + 0.5)
        shaded(ctx, lambda c: circle(c, x, y, r), DEVIL, r * 0.15, r * 0.1, lw=LINE)
        _face(ctx, x, y, r, look, mood or "grin", brows=True)
    elif kind == "warlock":
        shaded(ctx, lambda c: circle(c, x, y, r * 0.85), SKIN, r * 0.1, r * 0.1, lw=LINE)
        _face(ctx, x, y + r * 0.05, r * 0.85, look, "angry", brows=True)
        poly(ctx, [(x, y + r * 0.4), (x - r * 0.5, y + r * 0.3), (x, y + r * 1.3), (x + r * 0.5, y + r * 0.3)])
        fill_stroke(ctx, WHITE, OUTLINE, LINE_THIN)     # beard
        poly(ctx, [(x - r * 1.15, y - r * 0.45), (x + r * 0.2, y - r * 2.1), (x + r * 1.15, y - r * 0.45)])
        fill_stroke(ctx, ROBE, OUTLINE, LINE)
        ellipse(ctx, x, y - r * 0.45, r * 1.25, r * 0.25)
        fill_stroke(ctx, shade(ROBE), OUTLINE, LINE_THIN + 0.5)
        poly(ctx, star_points(x + r * 0.1, y - r * 1.05, r * 0.25, r * 0.1))
        fill(ctx, GOLD)
    elif kind == "snake":
        shaded(ctx, lambda c: ellipse(c, x, y, r * 1.05, r * 0.8), SNAKE, r * 0.12, r * 0.12, lw=LINE)
        for side in (-1, 1):
            ellipse(ctx, x + side * r * 0.4, y - r * 0.15, r * 0.22, r * 0.28)
            fill_stroke(ctx, FIRE_HOT, OUTLINE, LINE_THIN)
            ellipse(ctx, x + side * r * 0.4, y - r * 0.15, r * 0.06, r * 0.22)
            fill(ctx, OUTLINE)
        line(ctx, [(x, y + r * 0.55), (x, y + r * 0.95), (x - r * 0.12, y + r * 1.1)], RED, LINE_THIN)
        line(ctx, [(x, y + r * 0.95), (x + r * 0.12, y + r * 1.1)], RED, LINE_THIN)
        for dx in (-0.35, 0.0, 0.35):
            circle(ctx, x + dx * r, y + r * 0.4, r * 0.08)
            fill(ctx, shade(SNAKE, 0.6))
    elif kind == "knight":
        shaded(ctx, lambda c: rrect(c, x - r * 0.9, y - r, r * 1.8, r * 2, r * 0.7), ARMOUR, r * 0.15, r * 0.1,
               lw=LINE, hi=lambda c: rrect(c, x - r * 0.6, y - r * 0.8, r * 0.3, r * 1.2, r * 0.15))
        rrect(ctx, x - r * 0.7, y - r * 0.25, r * 1.4, r * 0.3, r * 0.12)
        fill(ctx, OUTLINE)
        for side in (-1, 1):
            circle(ctx, x + side * r * 0.32, y - r * 0.1, r * 0.1)
            fill(ctx, hexc("ff4a4a"))
        poly(ctx, [(x - r * 0.15, y - r), (x, y - r * 1.7), (x + r * 0.15, y - r)])
        fill_stroke(ctx, RED, OUTLINE, LINE_THIN)
    elif kind == "boss":
        for side in (-1, 1):
            poly(ctx, [(x + side * r * 0.5, y - r * 0.7), (x + side * r * 1.2, y - r * 1.5),
                       (x + side * r * 0.95, y - r * 0.35)])
            fill_stroke(ctx, CREAM, OUTLINE, LINE)
        shaded(ctx, lambda c: ellipse(c, x, y, r * 1.15, r), BOSS, r * 0.15, r * 0.12, lw=LINE)
        _face(ctx, x, y - r * 0.05, r, look, "grin", 0.2, brows=True)
        poly(ctx, [(x - r * 0.55, y - r * 0.85), (x - r * 0.35, y - r * 1.35), (x - r * 0.1, y - r * 0.95),
                   (x + r * 0.1, y - r * 1.45), (x + r * 0.3, y - r * 0.95), (x + r * 0.55, y - r * 1.35),
                   (x + r * 0.6, y - r * 0.8)])
        fill_stroke(ctx, GOLD, OUTLINE, LINE_THIN + 0.5)    # crown
    elif kind == "sonic":     # the hedgehog: brown spines, cream face, green cap
        for k in range(6):
            a = math.pi * (0.5 + k * 0.2)
            poly(ctx, [(x + math.cos(a - 0.28) * r * 0.8, y + math.sin(a - 0.28) * r * 0.8),
                       (x + math.cos(a) * r * 1.5, y + math.sin(a) * r * 1.3),
                       (x + math.cos(a + 0.28) * r * 0.8, y + math.sin(a + 0.28) * r * 0.8)])
            fill_stroke(ctx, shade(HEDGEHOG), OUTLINE, LINE_THIN + 0.5)
        shaded(ctx, lambda c: circle(c, x, y, r), HEDGEHOG, r * 0.15, r * 0.1, lw=LINE)
        ellipse(ctx, x + r * 0.2, y + r * 0.2, r * 0.62, r * 0.55)
        fill_stroke(ctx, SKIN, OUTLINE, LINE_THIN)
        _face(ctx, x + r * 0.15, y + r * 0.05, r, (0.5, 0), mood or "happy")
        circle(ctx, x + r * 0.5, y + r * 0.18, r * 0.12)
        fill(ctx, OUTLINE)
        ctx.arc(x, y - r * 0.35, r * 0.8, math.pi, 0)
        ctx.close_path()
        fill_stroke(ctx, CAP, OUTLINE, LINE_THIN + 0.5)
        ellipse(ctx, x + r * 0.8, y - r * 0.38, r * 0.5, r * 0.14)
        fill_stroke(ctx, shade(CAP), OUTLINE, LINE_THIN)
    elif kind == "fox":
        _pointy_ears(ctx, x, y, r, FOX, OUTLINE, up=True)
        shaded(ctx, lambda c: circle(c, x, y, r), FOX, r * 0.15, r * 0.1, lw=LINE)
        blob(ctx, [(x - r * 0.85, y + r * 0.1), (x, y + r * 0.3), (x + r * 0.85, y + r * 0.1), (x, y + r * 0.95)], 0.6)
        fill(ctx, WHITE)
        _face(ctx, x, y, r, look, mood or "happy")
        circle(ctx, x, y + r * 0.2, r * 0.11)
        fill(ctx, OUTLINE)
    elif kind == "medved":
        for side in (-1, 1):
            circle(ctx, x + side * r * 0.72, y - r * 0.7, r * 0.32)
            fill_stroke(ctx, BEAR, OUTLINE, LINE_THIN + 0.5)
        shaded(ctx, lambda c: circle(c, x, y, r), BEAR, r * 0.15, r * 0.1, lw=LINE)
        ellipse(ctx, x, y + r * 0.3, r * 0.42, r * 0.32)
        fill_stroke(ctx, light(BEAR, 0.45), OUTLINE, LINE_THIN)
        _face(ctx, x, y - r * 0.1, r, look, None, 0.2)
        ellipse(ctx, x, y + r * 0.2, r * 0.14, r * 0.1)
        fill(ctx, OUTLINE)
    elif kind == "wifu":      # the bunny girl: long ears, a pink bow, lashes
        _ears(ctx, x, y, r, FUR_WHITE, PINK, 0.35)
        shaded(ctx, lambda c: circle(c, x, y, r), FUR_WHITE, r * 0.15, r * 0.1, lw=LINE)
        _face(ctx, x, y, r, look, mood or "happy", 0.26)
        for side in (-1, 1):
            line(ctx, [(x + side * r * 0.5, y - r * 0.32), (x + side * r * 0.68, y - r * 0.45)], OUTLINE, 2)
            circle(ctx, x + side * r * 0.62, y + r * 0.3, r * 0.12)
            fill(ctx, alpha(PINK, 0.9))
        ellipse(ctx, x, y + r * 0.12, r * 0.1, r * 0.07)
        fill(ctx, PINK)
        for side in (-1, 1):
            poly(ctx, [(x + r * 0.45, y - r * 0.8), (x + r * 0.45 + side * r * 0.45, y - r * 1.05),
                       (x + r * 0.45 + side * r * 0.45, y - r * 0.55)])
            fill_stroke(ctx, DRESS, OUTLINE, LINE_THIN)
        circle(ctx, x + r * 0.45, y - r * 0.8, r * 0.12)
        fill_stroke(ctx, DRESS, OUTLINE, LINE_THIN)
    else:
        raise ValueError(kind)


def bunny_figure(ctx, x, y, s=1.0, mood="happy", arm=None):
    """The bunny standing with its feet at (x, y), about 90 * s px tall, facing right."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    shadow(ctx, 0, 0, 22, 5)
    for dx in (-9, 9):
        ellipse(ctx, dx + 3, -4, 10, 6)
        fill_stroke(ctx, FUR_WHITE, OUTLINE, LINE_THIN + 0.5)
    shaded(ctx, lambda c: ellipse(c, 0, -24, 17, 20), FUR_WHITE, 4, 2, lw=LINE)
    ctx.save()
    ellipse(ctx, 0, -24, 17, 20)
    ctx.clip()
    ctx.rectangle(-20, -26, 40, 30)
    fill(ctx, OVERALLS)
    ctx.restore()
    ellipse(ctx, 0, -24, 17, 20)
    stroke(ctx, OUTLINE, LINE)
    for dx in (-8, 8):
        line(ctx, [(dx, -26), (dx * 0.6, -40)], OVERALLS, 3)
    if arm == "up":
        line(ctx, [(10, -30), (22, -50)], OUTLINE, 9)
        line(ctx, [(10, -30), (22, -50)], FUR_WHITE, 5)
    elif arm == "gun":
        rrect(ctx, 8, -36, 26, 9, 3)
        fill_stroke(ctx, STEEL, OUTLINE, LINE_THIN)
        circle(ctx, 12, -28, 5)
        fill_stroke(ctx, FUR_WHITE, OUTLINE, LINE_THIN)
    head(ctx, "bunny", 4, -56, 19, mood, (0.5, 0.1))
    ctx.restore()


def goblin_figure(ctx, x, y, s=1.0, mood=None, carry=None, face_left=True):
    """A goblin standing at (x, y), about 70 * s px tall, facing left (towards the garden)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-s if not face_left else s, s)
    shadow(ctx, 0, 0, 18, 4)
    for dx in (-7, 7):
        ellipse(ctx, dx - 3, -4, 8, 5)
        fill_stroke(ctx, shade(GOBLIN), OUTLINE, LINE_THIN + 0.5)
    shaded(ctx, lambda c: ellipse(c, 0, -20, 14, 16), hexc("8a5428"), 3, 2, lw=LINE)
    head(ctx, "goblin", -2, -44, 15, mood, (-0.5, 0.1))
    ctx.restore()
    if carry:
        import gen_misc1
        gen_misc1.draw_vegetable(ctx, carry, x + (-4 if face_left else 4) * s, y - 62 * s, 0.8 * s)
