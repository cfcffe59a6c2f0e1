#!/usr/bin/python3
"""Sheet "partners": the player's bunny and its five guns, the four partners, the keeper who
fights on the first day, the keeper of the shop and the shop's speech bubble.

Everything faces right. Origins: 30 px above the foot line at the body's axis (see chars_rig);
guns have theirs at the grip, where the bunny's paws are; the shop keeper stands like the others;
the bubble's origin is the centre of its balloon.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style as S  # noqa: E402
import chars_rig as R  # noqa: E402
from chars_rig import FOOT, Writer, expand  # noqa: E402

SHEET = "partners"
GRIP = (20.0, -20.0)     # where the game draws the selected gun, relative to the bunny's origin


# --- the bunny -----------------------------------------------------------------------------
class Bunny(R.Biped):
    leg_len = 19.0
    leg_w = 10.0
    torso_w = 20.0
    torso_h = 39.0
    head_r = 21.0
    neck = 8.0
    arm_w = 7.5
    hand_r = 5.5
    fur = S.FUR_WHITE
    lid = S.FUR_GREY
    overalls = S.BLUE_BTN
    ear_inner = S.PINK
    scarf = S.RED

    def draw_foot(self, ctx, p, at, side):
        col = self.fur if side > 0 else S.shade(self.fur, 0.85)
        S.ellipse(ctx, at[0] + 6, at[1] + 0.5, 11.0, 4.8)
        S.fill_stroke(ctx, col)
        S.ellipse(ctx, at[0] + 12, at[1] + 1.5, 3.5, 2.0)
        S.fill(ctx, S.alpha(S.PINK, 0.8))

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]

        def body(c2):
            S.ellipse(c2, c[0], c[1], rx, ry, p["lean"])
        R.shape(ctx, body, self.fur)
        # overalls: the lower part of the body, clipped to it, with a bib and a strap
        ctx.save()
        body(ctx)
        ctx.clip()
        ctx.translate(*c)
        ctx.rotate(p["lean"])
        ctx.rectangle(-rx - 4, ry * 0.05, 2 * rx + 8, ry * 1.2)
        S.fill_stroke(ctx, self.overalls, S.OUTLINE, S.LINE)
        S.rrect(ctx, -rx * 0.25, -ry * 0.35, rx * 0.9, ry * 0.6, 4)
        S.fill_stroke(ctx, self.overalls, S.OUTLINE, S.LINE_THIN)
        S.line(ctx, [(rx * 0.55, -ry * 0.3), (rx * 0.1, -ry * 1.1)], S.OUTLINE, 6)
        S.line(ctx, [(rx * 0.55, -ry * 0.3), (rx * 0.1, -ry * 1.1)], self.overalls, 3.2)
        S.circle(ctx, rx * 0.5, -ry * 0.25, 2.2)
        S.fill(ctx, S.GOLD)
        ctx.rectangle(-rx - 4, ry * 0.55, 2 * rx + 8, ry)
        S.fill(ctx, S.shade(self.overalls, 0.8))
        ctx.restore()
        body(ctx)
        S.stroke(ctx)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        droop = p.get("ears", 0.0)
        for i, (ex, base_a) in enumerate(((-0.35, -0.32), (0.05, -0.12))):
            a = base_a - droop * (1.0 if i == 0 else 0.8)
            col = S.shade(self.fur, 0.88) if i == 0 else self.fur
            ctx.save()
            ctx.translate(ex * r, -0.75 * r)
            ctx.rotate(a)
            S.ellipse(ctx, 0, -r * 0.85, r * 0.3, r * 0.95)
            S.fill_stroke(ctx, col)
            S.ellipse(ctx, 0.5, -r * 0.82, r * 0.14, r * 0.7)
            S.fill(ctx, self.ear_inner if i else S.shade(self.ear_inner, 0.85))
            ctx.restore()
        R.oval(ctx, 0, 0, r * 1.05, r * 0.95, self.fur)
        # cheek and muzzle at the front
        S.ellipse(ctx, r * 0.6, r * 0.35, r * 0.42, r * 0.3)
        S.fill_stroke(ctx, S.CREAM, S.OUTLINE, S.LINE_THIN)
        S.ellipse(ctx, r * 0.98, r * 0.12, r * 0.13, r * 0.1)
        S.fill_stroke(ctx, S.PINK, S.OUTLINE, 1.6)
        S.circle(ctx, r * 0.22, r * 0.38, r * 0.13)
        S.fill(ctx, S.alpha(S.PINK, 0.6))
        look = p["look"]
        R.eye(ctx, r * 0.42, -r * 0.18, r * 0.24, p["eyes"], look, self.lid)
        R.eye(ctx, r * 0.86, -r * 0.2, r * 0.17, p["eyes"], look, self.lid)
        m = p["mouth"]
        R.mouth(ctx, r * 0.72, r * 0.5, r * 0.38, m)
        if m in ("smile", "flat", "grin"):
            S.rrect(ctx, r * 0.74, r * 0.43, r * 0.16, r * 0.2, 1.5)
            S.fill_stroke(ctx, S.WHITE, S.OUTLINE, 1.4)

    def draw_fx(self, ctx, p):
        super().draw_fx(ctx, p)
        hc = self.head_pt(p)
        r = self.head_r
        if "tears" in p["fx"]:
            ph = p["phase"]
            for k in range(3):
                t = (ph + k / 3) % 1.0
                R.drop(ctx, hc[0] + r * (0.5 + 0.35 * t) + 2, hc[1] + r * (0.0 + 1.1 * t), 3.0, S.ICE)
            for sx in (0.42, 0.86):
                S.line(ctx, [(hc[0] + r * sx, hc[1] - r * 0.02), (hc[0] + r * sx, hc[1] + r * 0.5)],
                       S.alpha(S.ICE, 0.9), 3)
        if "ice" in p["fx"]:
            k = p.get("ice_k", 1.0)
            top = FOOT - (FOOT + 100) * k
            x0, x1 = -34, 40
            S.rrect(ctx, x0, top, x1 - x0, FOOT + 2 - top, 8)
            S.fill_stroke(ctx, S.alpha(S.ICE, 0.72), S.shade(S.BLUE_BTN_DARK, 0.8), S.LINE)
            if k > 0.5:
                S.poly(ctx, [(x0 + 8, top + 10), (x0 + 18, top + 6), (x0 + 10, top + 40)])
                S.fill(ctx, S.alpha(S.WHITE, 0.75))
                S.poly(ctx, [(x1 - 10, FOOT - 20), (x1 - 5, FOOT - 30), (x1 - 5, FOOT - 10)])
                S.fill(ctx, S.alpha(S.WHITE, 0.6))


def grip_hands(b, p):
    """Puts both paws on the grip where the gun is drawn."""
    q = dict(R.NEUTRAL)
    q.update(p)
    sf = b.shoulder_pt(q, 1)
    sb = b.shoulder_pt(q, -1)
    p["fh"] = (GRIP[0] - sf[0] - 1, GRIP[1] - sf[1] + 3)
    p["bh"] = (GRIP[0] - sb[0] + 5, GRIP[1] - sb[1] - 2)
    return p


def bunny_labels(w):
    b = w.char
    idle = [grip_hands(b, p) for p in R.idle_poses(4, look=(0.8, 0.0))]
    idle[2]["eyes"] = "closed"
    w.label("idle", expand(idle, [6, 6, 1, 6]) + [idle[3]] * 5)
    walk = []
    for i in range(12):
        ph = 2 * math.pi * i / 12
        fx = 9 * math.cos(ph)
        p = dict(ff=(fx + 2, -6 * max(0.0, -math.sin(ph))), bf=(-fx, -6 * max(0.0, math.sin(ph))),
                 by=-3.5 * abs(math.sin(ph)), lean=0.05, ears=0.1 * math.cos(2 * ph),
                 look=(0.8, 0.0), mouth="smile")
        walk.append(grip_hands(b, p))
    w.label("walk", walk)
    # recoil of the heavy guns: thrown back, feet sliding, then settles
    rec = []
    for t, lean, ff, eyes, m in ((0.0, -0.32, 14, "squint", "open"), (0, -0.28, 16, "squint", "grit"),
                                 (0, -0.2, 14, "half", "grit"), (0, -0.12, 10, "open", "flat"),
                                 (0, -0.05, 7, "open", "smile")):
        rec.append(grip_hands(b, dict(lean=lean, ff=(ff, 0), bf=(-12, 0), ears=0.6 + lean,
                                      eyes=eyes, mouth=m, by=1)))
    w.label("cannon", expand(rec, [2, 2, 2, 2, 2]))
    # frozen: a shiver, then the ice closes over
    fz = []
    for i in range(6):
        k = [0.0, 0.0, 0.35, 0.65, 0.9, 1.0][i]
        fz.append(dict(bx=(1.5 if i % 2 else -1.5) if i < 3 else 0, eyes="wide", mouth="o",
                       fh=(10, -8), bh=(12, -12), sq=0.97, ears=0.25,
                       fx=("ice",) if k > 0 else (), ice_k=k))
    w.label("frozen", expand(fz, [2, 2, 1, 1, 1, 1]))
    # win: hops of joy with both paws up
    win = []
    for i in range(8):
        ph = i / 8
        h = math.sin(math.pi * ph)
        crouch = 1 - h
        win.append(dict(by=-22 * h + 3 * crouch, sq=1 + 0.08 * h - 0.06 * crouch,
                        ff=(6, -22 * h + 3 * crouch * 0), bf=(-6, -22 * h),
                        fh=(30, -34 - 4 * h), bh=(2, -52 - 4 * h), fbend=-8, bbend=10, eyes="happy", mouth="laugh",
                        ears=-0.1 * h, noshadow=None))
    for p in win:
        p["ff"] = (p["ff"][0], min(0.0, p["ff"][1]))
    w.label("win", expand(win, [2] * 8))
    # lose: the ears drop and the bunny sits down
    sit = dict(by=12, ff=(18, 0), bf=(12, 0), lean=0.1, fh=(14, 16), bh=(8, 18), ears=1.1,
               eyes="sad", mouth="sad", look=(0.4, 0.7), tilt=0.12)
    lose = []
    for i in range(6):
        t = R.ease(i / 5)
        q = R.lerp_pose(dict(R.NEUTRAL, eyes="sad", mouth="sad", ears=0.2), dict(R.NEUTRAL, **sit), t)
        q["eyes"], q["mouth"] = "sad", "sad"
        lose.append(q)
    w.label("lose", expand(lose, [2, 2, 2, 2, 2, 3]))
    cry = []
    for i in range(6):
        a = 2 * math.pi * i / 6
        q = dict(sit)
        q.update(eyes="closed", mouth="open" if i % 3 != 2 else "sad", fx=("tears",), phase=i / 6,
                 by=12 + 1.5 * math.sin(a), tilt=0.12 + 0.05 * math.sin(2 * a),
                 fh=(14, 2 + 2 * math.sin(a)), bh=(10, 0 + 2 * math.sin(a)), ears=1.1)
        cry.append(q)
    w.label("cry", expand(cry, [2] * 6))


# --- guns (origin at the grip; muzzles where the shots start) ------------------------------
class Gun:
    def __init__(self, draw):
        self.draw_fn = draw

    def draw(self, ctx, p):
        ctx.save()
        kick = p.get("kick", 0.0)
        ctx.translate(-kick * 6, 0)
        ctx.rotate(p.get("aim", 0.0) - kick * 0.12)
        self.draw_fn(ctx, p)
        ctx.restore()


def metal(ctx, fn, col=S.STEEL, lw=S.LINE):
    R.shape(ctx, fn, col, lw=lw, sdx=0, sdy=-2.5, hi=None)


def draw_pistol(ctx, p):
    # grip, body with slide, barrel to x 30
    if not p.get("nomag"):
        S.poly(ctx, [(-6, -2), (3, -2), (5, 12), (-4, 13)])
        S.fill_stroke(ctx, S.WOOD_DARK)
    metal(ctx, lambda c: S.rrect(c, -8, -11, 38, 11, 3), S.GREY_DARK)
    metal(ctx, lambda c: S.rrect(c, -8, -13, 34, 7, 2.5), S.STEEL)
    S.rrect(ctx, 26, -11, 6, 6, 1.5)
    S.fill_stroke(ctx, S.OUTLINE, S.OUTLINE, 1)
    S.line(ctx, [(2, -1), (6, 5), (10, 1)], S.OUTLINE, 2.2)
    S.circle(ctx, -2, -8, 1.6)
    S.fill(ctx, S.GOLD)


def draw_uzi(ctx, p):
    if not p.get("nomag"):
        S.poly(ctx, [(2, 0), (9, 0), (8, 22), (1, 22)])
        S.fill_stroke(ctx, S.GREY_DARK)
    S.poly(ctx, [(-7, -2), (0, -2), (-1, 10), (-8, 10)])
    S.fill_stroke(ctx, S.OUTLINE)
    metal(ctx, lambda c: S.rrect(c, -14, -14, 46, 14, 3), S.GREY_DARK)
    metal(ctx, lambda c: S.rrect(c, 30, -10, 12, 5, 1.5), S.STEEL)
    S.rrect(ctx, -10, -12, 32, 4, 1.5)
    S.fill(ctx, S.STEEL)
    for x in (8, 14, 20):
        S.line(ctx, [(x, -5), (x, -2)], S.OUTLINE, 1.6)
    S.poly(ctx, [(-14, -12), (-26, -10), (-26, -4), (-14, -4)])
    S.fill_stroke(ctx, S.GREY_DARK, S.OUTLINE, S.LINE_THIN)


def draw_shotgun(ctx, p):
    pump = p.get("pump", 0.0)
    S.poly(ctx, [(-34, -6), (-6, -10), (-2, -2), (-4, 6), (-34, 6)])
    S.fill_stroke(ctx, S.WOOD)
    S.poly(ctx, [(-34, 0), (-4, 0), (-4, 6), (-34, 6)])
    S.fill(ctx, S.WOOD_DARK)
    S.poly(ctx, [(-34, -6), (-6, -10), (-2, -2), (-4, 6), (-34, 6)])
    S.stroke(ctx)
    metal(ctx, lambda c: S.rrect(c, -6, -12, 20, 12, 2), S.GREY_DARK)
    metal(ctx, lambda c: S.rrect(c, 10, -13, 62, 6, 2), S.STEEL)
    metal(ctx, lambda c: S.rrect(c, 10, -7, 56, 5, 2), S.STEEL_DARK)
    S.rrect(ctx, 24 - pump * 10, -9, 22, 9, 3)
    S.fill_stroke(ctx, S.WOOD_DARK)
    for x in (28, 33, 38):
        S.line(ctx, [(x - pump * 10, -7), (x - pump * 10, -2)], S.OUTLINE, 1.4)
    S.line(ctx, [(0, 0), (4, 6), (8, 1)], S.OUTLINE, 2.2)


def draw_cannon(ctx, p):
    # a shoulder cannon: fat tube, iron bands, mouth at x 50
    metal(ctx, lambda c: S.rrect(c, -30, -20, 76, 22, 10), S.GREY_DARK)
    metal(ctx, lambda c: S.rrect(c, 40, -23, 14, 28, 5), S.GREY)
    for x in (-14, 12):
        metal(ctx, lambda c, x=x: S.rrect(c, x, -22, 7, 26, 2), S.GOLD_DARK)
    S.ellipse(ctx, 53, -9, 3.5, 10)
    S.fill(ctx, S.OUTLINE)
    S.poly(ctx, [(-4, 2), (6, 2), (4, 14), (-6, 14)])
    S.fill_stroke(ctx, S.WOOD_DARK)
    S.circle(ctx, -33, -9, 5)
    S.fill_stroke(ctx, S.GREY)
    if p.get("fuse", 0) > 0:
        R.star(ctx, -37, -15, 5 * p["fuse"], S.FIRE_HOT)


def draw_bfg(ctx, p):
    glow = p.get("glow", 0.5)
    metal(ctx, lambda c: S.rrect(c, -22, -18, 48, 22, 8), S.hexc("5b6c8f"))
    S.poly(ctx, [(-4, 0), (6, 0), (4, 14), (-6, 14)])
    S.fill_stroke(ctx, S.hexc("3c4660"))
    # coils around the barrel
    metal(ctx, lambda c: S.rrect(c, 22, -14, 40, 14, 5), S.hexc("3c4660"))
    for i, x in enumerate((28, 38, 48)):
        g = S.mix(S.HEAL, S.WHITE, glow * (0.3 + 0.25 * ((i + p.get("spin", 0)) % 3)))
        S.rrect(ctx, x, -17, 6, 20, 2.5)
        S.fill_stroke(ctx, g, S.OUTLINE, S.LINE_THIN)
    S.poly(ctx, [(62, -16), (72, -12), (72, -2), (62, 2)])
    S.fill_stroke(ctx, S.hexc("5b6c8f"))
    S.circle(ctx, -8, -8, 6)
    S.fill_stroke(ctx, S.mix(S.HEAL, S.WHITE, glow * 0.6), S.OUTLINE, S.LINE_THIN)
    S.line(ctx, [(-18, -14), (-4, -14)], S.alpha(S.WHITE, 0.5), 2)
    if p.get("flash", 0) > 0:
        f = p["flash"]
        S.poly(ctx, S.star_points(74, -7, 16 * f, 7 * f, 6))
        S.fill_stroke(ctx, S.alpha(S.HEAL, 0.9), S.OUTLINE, S.LINE_THIN)
        S.circle(ctx, 74, -7, 5 * f)
        S.fill(ctx, S.WHITE)


def gun_labels():
    out = []
    kick = [dict(kick=1.0), dict(kick=0.7), dict(kick=0.4), dict(kick=0.2), dict(kick=0.05), dict()]
    # pistol: the clip drops out below, a new one slides in (0.8 s)
    w = Writer(SHEET, "gun_pistol", Gun(draw_pistol), canvas=160)
    w.label("idle", [dict()])
    w.label("shoot", kick)
    rl = [dict(aim=-0.25), dict(aim=-0.45, nomag=True), dict(aim=-0.45, nomag=True),
          dict(aim=-0.35), dict(aim=-0.1), dict()]
    w.label("reload", expand(rl, [3, 5, 5, 4, 4, 3]))
    out.append(w)
    w = Writer(SHEET, "gun_uzi", Gun(draw_uzi), canvas=160)
    w.label("idle", [dict()])
    w.label("shoot", [dict(kick=0.8), dict(kick=0.35), dict()])
    rl = [dict(aim=-0.2), dict(aim=-0.4, nomag=True), dict(aim=-0.45, nomag=True),
          dict(aim=-0.3), dict(aim=-0.3, kick=0.3), dict()]
    w.label("reload", expand(rl, [3, 6, 6, 5, 5, 5]))
    out.append(w)
    w = Writer(SHEET, "gun_shotgun", Gun(draw_shotgun), canvas=192)
    w.label("idle", [dict()])
    w.label("shoot", [dict(kick=1.3), dict(kick=1.0), dict(kick=0.6), dict(kick=0.3), dict(kick=0.1), dict()])
    rl = [dict(aim=-0.12, pump=0.3), dict(aim=-0.15, pump=1.0), dict(aim=-0.15, pump=1.0),
          dict(aim=-0.1, pump=0.4), dict(aim=-0.05)]
    w.label("reload", expand(rl, [2, 3, 3, 3, 4]))
    out.append(w)
    w = Writer(SHEET, "gun_cannon", Gun(draw_cannon), canvas=192)
    w.label("idle", [dict()])
    w.label("shoot", [dict(kick=1.6, fuse=1.0), dict(kick=1.3, fuse=0.6), dict(kick=1.0), dict(kick=0.7),
                      dict(kick=0.45), dict(kick=0.25), dict(kick=0.1), dict()])
    out.append(w)
    w = Writer(SHEET, "gun_bfg", Gun(draw_bfg), canvas=192)
    w.label("idle", [dict(glow=0.2 + 0.6 * (0.5 - 0.5 * math.cos(2 * math.pi * i / 6)), spin=i)
                     for i in range(6)])
    w.label("shoot", [dict(kick=1.0, glow=1.0, flash=1.0), dict(kick=0.8, glow=1.0, flash=0.7),
                      dict(kick=0.55, glow=0.9, flash=0.35), dict(kick=0.35, glow=0.7),
                      dict(kick=0.2, glow=0.4), dict(kick=0.1, glow=0.2), dict(glow=0.1)])
    out.append(w)
    return out


def main():
    S.clear_sheet(SHEET)
    writers = []
    w = Writer(SHEET, "main_rabbit", Bunny(), canvas=288)
    bunny_labels(w)
    writers.append(w)
    writers += gun_labels()
    import chars_partners_more as M
    writers += M.make(SHEET)
    for w in writers:
        print(w.summary())


if __name__ == "__main__":
    main()
