#!/usr/bin/python3
"""Sheet misc2: every particle picture, as labels of the one asset "particles" that the
effects' pooled sprite plays (its frames are never merged when drawn from clips, so the name
also marks it as the particle asset)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E401,F403

SHEET = "misc2"
ASSET = "particles"


def save(label, f, surf):
    save_frame(SHEET, ASSET, label, f, surf)


def puff(ctx, cx, cy, r, col, seed, lw=2.5, n=8):
    pts = wobbly_circle(cx, cy, r, n, 0.2, seed)
    shaded(ctx, lambda c: blob(c, pts), col, r * 0.18, r * 0.22, lw=lw,
           hi=lambda c: circle(c, cx - r * 0.35, cy - r * 0.35, r * 0.28), shade_k=0.85)


def explosion():
    n = 12
    for f in range(n):
        t = f / (n - 1)
        surf, ctx = new_frame(160, 160)
        cx, cy = 80, 84
        r = 22 + 52 * math.sqrt(t)
        if t < 0.5:
            rnd = random.Random(7)
            for k in range(9):      # spikes of the blast
                a = k * 2 * math.pi / 9 + rnd.uniform(-0.2, 0.2)
                rr = r * (1.15 + rnd.uniform(0, 0.25))
                poly(ctx, [(cx + math.cos(a - 0.25) * r * 0.7, cy + math.sin(a - 0.25) * r * 0.7),
                           (cx + math.cos(a) * rr, cy + math.sin(a) * rr),
                           (cx + math.cos(a + 0.25) * r * 0.7, cy + math.sin(a + 0.25) * r * 0.7)])
                fill_stroke(ctx, FIRE_RED, OUTLINE, 2.5)
        if t < 0.5:
            puff(ctx, cx, cy, r, FIRE, 3, 3, 10)
            circle(ctx, cx, cy, r * 0.6)
            fill(ctx, FIRE_HOT)
            circle(ctx, cx, cy, r * 0.3)
            fill(ctx, WHITE)
        else:
            # the blast turns into a smoke cloud that thins out
            k = (t - 0.5) / 0.5
            col = mix(hexc("6b6b6b"), hexc("bdbdbd"), k)
            for j, (dx, dy) in enumerate([(-0.45, 0.1), (0.45, 0.05), (0, -0.35), (0, 0.25)]):
                puff(ctx, cx + dx * r, cy + dy * r - k * 18, r * (0.55 - 0.25 * k), col, j + 20, 2.5)
            if k < 0.5:
                circle(ctx, cx, cy, r * 0.3 * (1 - 2 * k))
                fill(ctx, FIRE)
        save("explosion", f, surf)
    for f in range(4):          # flying burning bits
        surf, ctx = new_frame(32, 32)
        pts = star_points(16, 16, 11 + (f % 2) * 2, 6, 5, f * 0.6)
        blob(ctx, pts, 0.3)
        fill_stroke(ctx, FIRE, OUTLINE, 2)
        circle(ctx, 16, 16, 4)
        fill(ctx, FIRE_HOT)
        save("explosion_part", f, surf)


def stones_and_clouds():
    surf, ctx = new_frame(24, 24)
    pts = wobbly_circle(12, 12, 8, 6, 0.2, 5)
    shaded(ctx, lambda c: blob(c, pts, 0.3), STONE, 2, 2, lw=2)
    save("stone1", 0, surf)
    for f in range(2):
        surf, ctx = new_frame(56, 56)
        for j, (dx, dy, r) in enumerate([(-9, 3, 13), (9, 4, 12), (0, -7, 14)]):
            puff(ctx, 28 + dx, 28 + dy, r + f, hexc("cbb89a"), j + f * 5, 2)
        save("cloud3", f, surf)
    surf, ctx = new_frame(36, 36)
    puff(ctx, 18, 18, 12, WHITE, 9, 2)
    save("cloud4", 0, surf)
    for f in range(2):
        surf, ctx = new_frame(36, 36)
        puff(ctx, 18, 18, 11 + f, SMOKE_LIGHT, 11 + f, 2)
        save("smoke", f, surf)
    # smoking: a column of smoke rising from a hit
    for f in range(9):
        surf, ctx = new_frame(72, 100)
        for j in range(4):
            t = (f + j * 2.5) / 10
            if t > 1:
                continue
            r = 8 + 10 * t
            x = 36 + math.sin(t * 5 + j) * 8
            y = 88 - t * 70
            puff(ctx, x, y, r, mix(hexc("7a7a7a"), hexc("d8d8d8"), t), j * 3 + f, 2)
        save("smoking", f, surf)


def teleport():
    for f in range(9):
        surf, ctx = new_frame(100, 140)
        t = f / 8
        h = 120 * (1 - abs(2 * t - 1) * 0.6)
        w = 34 * (1 - t * 0.7)
        ellipse(ctx, 50, 70, w, h / 2)
        fill(ctx, alpha(MAGIC, 0.35))
        ellipse(ctx, 50, 70, w * 0.55, h / 2 * 0.9)
        fill(ctx, alpha(light(MAGIC, 0.6), 0.6))
        rnd = random.Random(f)
        for k in range(7):
            a = f * 0.7 + k * 2 * math.pi / 7
            x = 50 + math.cos(a) * (w + 6)
            y = 70 - h / 2 + (k / 6) * h
            poly(ctx, star_points(x, y, 7, 2.5, 4))
            fill_stroke(ctx, FIRE_HOT if k % 2 else WHITE, OUTLINE, 1.2)
        save("teleport", f, surf)


def rings_and_pickups():
    for f in range(3):      # the ring that grows out of a heal, freeze or purchase
        surf, ctx = new_frame(72, 72)
        lw = 7 - f * 2
        circle(ctx, 36, 36, 28)
        ctx.set_source_rgba(*OUTLINE)
        ctx.set_line_width(lw + 3)
        ctx.stroke()
        circle(ctx, 36, 36, 28)
        stroke(ctx, light(GOLD, 0.5), lw)
        save("camera", f, surf)
    surf, ctx = new_frame(28, 28)
    poly(ctx, [(10, 3), (18, 3), (18, 10), (25, 10), (25, 18), (18, 18), (18, 25), (10, 25),
               (10, 18), (3, 18), (3, 10), (10, 10)])
    fill_stroke(ctx, HEAL, OUTLINE, 2)
    poly(ctx, [(12, 5), (16, 5), (16, 12)], close=True)
    fill(ctx, light(HEAL, 0.6))
    save("heal", 0, surf)
    for f in range(8):
        surf, ctx = new_frame(30, 30)
        coin(ctx, 15, 15, 11, 2, math.cos(f * math.pi / 8) or 0.08)
        save("coin", f, surf)
    surf, ctx = new_frame(32, 32)
    for k in range(3):
        a = k * math.pi / 3
        dx, dy = math.cos(a) * 12, math.sin(a) * 12
        line(ctx, [(16 - dx, 16 - dy), (16 + dx, 16 + dy)], OUTLINE, 5)
    for k in range(3):
        a = k * math.pi / 3
        dx, dy = math.cos(a) * 12, math.sin(a) * 12
        line(ctx, [(16 - dx, 16 - dy), (16 + dx, 16 + dy)], ICE, 2.5)
    circle(ctx, 16, 16, 3)
    fill_stroke(ctx, WHITE, OUTLINE, 1.5)
    save("snowflake", 0, surf)
    for f in range(4):      # emitter sparkle
        surf, ctx = new_frame(24, 24)
        s = [0.6, 1.0, 0.8, 0.45][f]
        poly(ctx, star_points(12, 12, 10 * s, 3 * s, 4))
        fill_stroke(ctx, FIRE_HOT, OUTLINE, 1.5)
        save("default", f, surf)


def words():
    pops = [0.5, 1.25, 1.1, 1.0]
    entries = [("crit", "CRIT!", RED, 30)] + [
        (f"damage_text{i}", w, c, 26) for i, (w, c) in enumerate(
            [("POW!", FIRE_HOT), ("BAM!", FIRE), ("BONK!", hexc("9be36a")),
             ("WHAM!", hexc("7fd0ff")), ("OUCH!", hexc("ff9ad0"))])]
    for label, word, col, size in entries:
        for f, s in enumerate(pops):
            surf, ctx = new_frame(140, 64)
            ctx.translate(70, 32)
            ctx.scale(s, s)
            if label == "crit":
                poly(ctx, star_points(0, 0, 52, 30, 10, -0.1))
                fill_stroke(ctx, GOLD, OUTLINE, 3)
            text(ctx, word, 0, 0, size, col, OUTLINE, lw=6, angle=-0.08)
            save(label, f, surf)


def muzzles():
    def flash(ctx, x, y, length, width, rot, seed, spikes=5):
        """A star-shaped flash opening to the right of (x, y)."""
        rnd = random.Random(seed)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rot)
        pts = [(0, 0)]
        n = spikes * 2 + 1
        for k in range(n):
            a = -1.0 + 2.0 * k / (n - 1)
            r = (1.0 if k % 2 == 0 else 0.5) * rnd.uniform(0.8, 1.05)
            pts.append((math.cos(a) * length * r, math.sin(a) * width * r * 1.6))
        poly(ctx, pts)
        fill_stroke(ctx, FIRE, OUTLINE, 2)
        ellipse(ctx, length * 0.3, 0, length * 0.3, width * 0.35)
        fill(ctx, FIRE_HOT)
        ctx.restore()

    for i in range(2):
        for f in range(2):
            surf, ctx = new_frame(48, 36)
            flash(ctx, 6, 18, 30 - f * 10, 13 - f * 3, (i - 0.5) * 0.25, i * 10 + f)
            save(f"pistol_muzzle{i}", f, surf)
    for i in range(3):
        for f in range(2):
            surf, ctx = new_frame(44, 32)
            flash(ctx, 6, 16, 26 - f * 8, 10 - f * 3, (i - 1) * 0.3, 30 + i * 10 + f, 4)
            save(f"uzi_muzzle{i}", f, surf)
    for f in range(4):
        surf, ctx = new_frame(80, 56)
        s = [1.0, 1.1, 0.8, 0.5][f]
        for rot in (-0.35, 0.35):
            flash(ctx, 8, 28, 34 * s, 10 * s, rot, 50 + f, 3)
        flash(ctx, 8, 28, 52 * s, 18 * s, 0, 60 + f)
        if f >= 2:
            puff(ctx, 20, 28, 8, SMOKE_LIGHT, f, 2)
        save("shotgun_muzzle", f, surf)
    for f in range(9):
        surf, ctx = new_frame(110, 90)
        t = f / 8
        if t < 0.35:
            flash(ctx, 8, 45, 70 * (1 - t), 34 * (1 - t), 0, 70 + f, 6)
        for j in range(3):
            r = 10 + 16 * t
            puff(ctx, 22 + j * 16 * (0.5 + t), 45 + (j - 1) * 10 * t - t * 8, r * (1 - 0.2 * j),
                 mix(hexc("8a8a8a"), hexc("dadada"), t), j + f * 3, 2)
        save("cannon_muzzle", f, surf)


def shells_and_clips():
    def shell(label, body, cap, length):
        surf, ctx = new_frame(32, 20)
        rrect(ctx, 16 - length / 2, 5, length, 10, 3)
        fill_stroke(ctx, body, OUTLINE, 2)
        rrect(ctx, 16 - length / 2, 5, 6, 10, 2)
        fill_stroke(ctx, cap, OUTLINE, 2)
        line(ctx, [(16 - length / 2 + 8, 8), (16 + length / 2 - 3, 8)], light(body, 0.6), 1.5)
        save(label, 0, surf)

    shell("shotgun_shell", RED, GOLD, 22)
    shell("pistol_shell", GOLD, GOLD_DARK, 14)
    shell("bfg_shell", hexc("5ff04a"), STEEL, 20)

    def clip(label, length, curve):
        surf, ctx = new_frame(36, 40)
        ctx.translate(18, 20)
        ctx.rotate(curve)
        rrect(ctx, -6, -length / 2, 12, length, 3)
        fill_stroke(ctx, hexc("4a4f57"), OUTLINE, 2)
        rrect(ctx, -6, -length / 2, 12, 5, 2)
        fill_stroke(ctx, GOLD, OUTLINE, 1.5)
        line(ctx, [(-2, -length / 2 + 8), (-2, length / 2 - 4)], hexc("7a808a"), 1.5)
        save(label, 0, surf)

    clip("pistol_clip", 22, 0.1)
    clip("smg_clip", 32, 0.25)


def main():
    clear_sheet(SHEET)
    explosion()
    stones_and_clouds()
    teleport()
    rings_and_pickups()
    words()
    muzzles()
    shells_and_clips()


if __name__ == "__main__":
    main()
