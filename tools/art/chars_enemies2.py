#!/usr/bin/python3
"""Sheet "enemies2": the warlock, the death knight, the boar rider and the boss.

Attackers face LEFT (drawn facing right, mirrored). Origin 30 px above the foot line at the body's
axis, as on sheet enemies1; the boss's crown stays below 170 px above its origin, under the health
bar the game draws 180 px above it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style as S  # noqa: E402
import chars_rig as R  # noqa: E402
from chars_rig import FOOT, Writer, expand  # noqa: E402
from chars_enemies1 import Attacker, Goblin  # noqa: E402

SHEET = "enemies2"


def orb(ctx, x, y, r, col):
    S.circle(ctx, x, y, r * 1.5)
    S.fill(ctx, S.alpha(col, 0.35))
    S.circle(ctx, x, y, r)
    S.fill_stroke(ctx, col, S.OUTLINE, S.LINE_THIN)
    S.circle(ctx, x - r * 0.35, y - r * 0.35, r * 0.3)
    S.fill(ctx, S.WHITE)


def sparkles(ctx, cx, cy, rad, phase, col, n=5):
    for i in range(n):
        a = 2 * math.pi * (i / n + phase * 0.5)
        rr = rad * (0.6 + 0.4 * ((i * 37 + int(phase * 10)) % 5) / 4)
        R.star(ctx, cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.8, 3.5 + (i % 2) * 2, col, a)


# --- warlock -----------------------------------------------------------------------------------
class Warlock(Attacker):
    leg_len = 14.0
    torso_w = 20.0
    torso_h = 50.0
    head_r = 18.0
    neck = -2.0
    arm_w = 7.0
    hand_r = 5.5
    fur = S.hexc("9fc7a0")
    lid = S.hexc("7ea67f")
    robe = S.hexc("6a3d9a")
    limb = S.hexc("6a3d9a")
    hand_colour = S.hexc("9fc7a0")

    def draw_leg(self, ctx, p, side):
        hx, _ = self.hip(p)
        f = p["ff"] if side > 0 else p["bf"]
        col = S.hexc("3b2a4a") if side > 0 else S.hexc("2b1f36")
        S.ellipse(ctx, hx + f[0] + 4, FOOT + f[1] - 2.5, 9, 4.5)
        S.fill_stroke(ctx, col)

    def draw_torso(self, ctx, p):
        top = self.body_pt(p, 0, -self.torso_h)
        hx, hy = self.hip(p)
        fx = p["ff"][0] * 0.5
        pts = [(top[0] - 12, top[1]), (top[0] + 14, top[1]), (hx + 24 + fx, FOOT - 4),
               (hx + 8, FOOT - 1), (hx - 8, FOOT - 3), (hx - 24 - fx * 0.5, FOOT - 5)]
        R.shape(ctx, lambda c: S.blob(c, pts, 0.25), self.robe)
        mid = self.body_pt(p, 2, -self.torso_h * 0.45)
        S.rrect(ctx, mid[0] - 16, mid[1] - 3, 34, 7, 2)
        S.fill_stroke(ctx, S.GOLD, S.OUTLINE, S.LINE_THIN)
        S.poly(ctx, [(mid[0] + 6, mid[1] + 4), (mid[0] + 10, mid[1] + 24), (mid[0] + 2, mid[1] + 24)])
        S.fill_stroke(ctx, S.GOLD, S.OUTLINE, S.LINE_THIN)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        # a tall crooked hood, the face in its shadow, a long white beard
        ctx.move_to(-r * 1.15, r * 0.4)
        ctx.curve_to(-r * 1.3, -r * 1.2, -r * 0.2, -r * 1.6, -r * 0.9, -r * 2.6)
        ctx.curve_to(r * 0.4, -r * 1.9, r * 1.3, -r * 1.0, r * 1.25, r * 0.5)
        ctx.close_path()
        S.fill_stroke(ctx, self.robe)
        S.ellipse(ctx, r * 0.35, 0, r * 0.85, r * 0.8)
        S.fill_stroke(ctx, S.hexc("2b1f36"), S.OUTLINE, S.LINE_THIN)
        R.oval(ctx, r * 0.5, r * 0.05, r * 0.62, r * 0.62, self.fur)
        S.poly(ctx, [(r * 0.9, 0), (r * 1.45, r * 0.3), (r * 0.95, r * 0.35)])
        S.fill_stroke(ctx, self.fur, S.OUTLINE, S.LINE_THIN)
        R.eye(ctx, r * 0.45, -r * 0.12, r * 0.2, p["eyes"], p["look"], self.lid, white=S.hexc("d9ff9a"))
        R.eye(ctx, r * 0.85, -r * 0.14, r * 0.15, p["eyes"], p["look"], self.lid, white=S.hexc("d9ff9a"))
        S.poly(ctx, [(r * 0.0, r * 0.45), (r * 1.05, r * 0.4), (r * 0.75, r * 1.5), (r * 0.5, r * 1.1),
                     (r * 0.3, r * 1.6)])
        S.fill_stroke(ctx, S.WHITE, S.OUTLINE, S.LINE_THIN)
        if p["mouth"] in ("open", "o", "laugh", "grit"):
            R.mouth(ctx, r * 0.65, r * 0.55, r * 0.35, "o")

    def weapon(self, ctx):
        S.line(ctx, [(0, 22), (0, -46)], S.OUTLINE, 7)
        S.line(ctx, [(0, 22), (0, -46)], S.WOOD, 3.5)
        ctx.move_to(0, -44)
        ctx.curve_to(-12, -50, -10, -66, 0, -64)
        ctx.curve_to(10, -66, 12, -50, 0, -44)
        S.stroke(ctx, S.OUTLINE, 5)
        ctx.move_to(0, -44)
        ctx.curve_to(-12, -50, -10, -66, 0, -64)
        ctx.curve_to(10, -66, 12, -50, 0, -44)
        S.stroke(ctx, S.WOOD, 2.5)

    def draw_front_item(self, ctx, p):
        super().draw_front_item(ctx, p)
        if p.get("stow"):
            return
        h = self.hand_pt(p, 1)
        ang = p["wang"] + p["lean"] * 0.5
        tip = (h[0] + math.sin(ang) * 55, h[1] - math.cos(ang) * 55)
        charge = p.get("charge", 0.0)
        col = S.ICE if p.get("orb") == "ice" else (S.HEAL if p.get("orb") == "heal" else S.MAGIC)
        orb(ctx, tip[0], tip[1], 5 + 5 * charge, col)
        if p.get("spark"):
            sparkles(ctx, tip[0], tip[1], 18 + 8 * charge, p["phase"], col)


def warlock_bolt():
    # the thrust: the staff's tip at about (60, -10), where the bolt leaves
    return [dict(lean=0.2, fh=(-4, 12), wang=1.45, orb="ice", charge=1.0, spark=True, eyes="angry", mouth="open",
                 ff=(14, 0), bf=(-12, 0), bh=(-10, 10)),
            dict(lean=0.22, fh=(-5, 10), wang=1.5, orb="ice", charge=0.2, eyes="angry", mouth="grit",
                 ff=(14, 0), bf=(-12, 0), bh=(-10, 10)),
            dict(lean=0.12, fh=(4, 8), wang=1.0, orb="ice", charge=0.0, eyes="open", mouth="grin",
                 ff=(10, 0), bf=(-8, 0)),
            dict(lean=0.04, fh=(12, 4), wang=-0.2, orb="ice", charge=0.0, mouth="grin")]


def warlock_extra(w, b):
    heal = []
    for i in range(6):
        t = R.ease(min(1.0, i / 2))
        heal.append(dict(fh=(R.lerp(10, 6, t), R.lerp(4, -34, t)), wang=R.lerp(-0.7, 0.1, t), orb="heal",
                         charge=t, spark=i > 1, phase=i / 6, eyes="happy" if i > 1 else "open", mouth="o",
                         bh=(R.lerp(-4, 10, t), R.lerp(18, -20, t)), bbend=8))
    w.label("heal", expand(b(heal), [3, 3, 4, 4, 3, 3]))
    pre = []
    for i in range(5):
        t = R.ease(i / 4)
        pre.append(dict(lean=-0.12 * t, fh=(R.lerp(10, -4, t), R.lerp(4, -20, t)), wang=R.lerp(-0.7, -0.5, t),
                        orb="ice", charge=t, spark=i > 1, phase=i / 5, eyes="angry", mouth="grit",
                        bh=(-6, -8), ff=(10, 0), bf=(-10, 0)))
    w.label("pre_attack", expand(b(pre), [3, 3, 3, 3, 3]))


def warlock_labels():
    w = Writer(SHEET, "enemy_mageBeast", Warlock(), mirror=True, canvas=320)
    # the warlock's "attack" is the freezing bolt, not a blow at the wall
    R.attacker_labels(w, walk_kw=dict(stride=7, lift=3, bob=2, swing=5, lean=0.04), base=dict(orb="magic"),
                      extra_labels=warlock_extra, attack=(warlock_bolt(), [2, 3, 3, 2]), walk_n=6, lite=True)
    return w


# --- death knight ------------------------------------------------------------------------------
class Knight(Attacker):
    leg_len = 26.0
    leg_w = 12.0
    torso_w = 24.0
    torso_h = 48.0
    head_r = 21.0
    neck = -2.0
    arm_w = 10.0
    hand_r = 7.0
    fur = S.hexc("4b4f63")
    limb = S.hexc("4b4f63")
    hand_colour = S.hexc("3a3d4d")
    foot_colour = S.hexc("2e3040")
    lid = S.hexc("2e3040")
    bend_arm = 8.0
    cape = S.hexc("8c1f2a")

    def draw_back_item(self, ctx, p):
        # a torn cape behind, and the shield on the far arm unless it is raised
        top = self.body_pt(p, -4, -self.torso_h)
        wv = 4 * math.sin(2 * math.pi * p["phase"])
        S.poly(ctx, [(top[0] - 4, top[1]), (top[0] + 10, top[1]), (top[0] - 8, FOOT - 8),
                     (top[0] - 18, FOOT - 14 + wv), (top[0] - 26, FOOT - 6), (top[0] - 34 + wv, FOOT - 18)])
        S.fill_stroke(ctx, self.cape)
        if p.get("stow"):
            self.draw_shield(ctx, self.body_pt(p, -self.torso_w * 0.9, -self.torso_h * 0.55), 0.85)
        elif p.get("shield", 0.0) < 0.5:
            h = self.hand_pt(p, -1)
            self.draw_shield(ctx, (h[0] - 6, h[1]), 0.9)
        super().draw_back_item(ctx, p)

    def draw_shield(self, ctx, at, k=1.0):
        x, y = at
        wd, ht = 24 * k, 34 * k
        path = [(x - wd, y - ht * 0.8), (x + wd, y - ht * 0.8), (x + wd, y + ht * 0.1), (x, y + ht),
                (x - wd, y + ht * 0.1)]
        R.shape(ctx, lambda c: S.blob(c, path, 0.15), S.hexc("3a3d4d"))
        S.poly(ctx, [(x - 4 * k, y - ht * 0.6), (x + 4 * k, y - ht * 0.6), (x + 4 * k, y + ht * 0.7), (x - 4 * k, y + ht * 0.7)])
        S.fill(ctx, self.cape)
        S.circle(ctx, x, y - ht * 0.2, 8 * k)
        S.fill_stroke(ctx, S.CREAM, S.OUTLINE, S.LINE_THIN)
        S.circle(ctx, x - 3 * k, y - ht * 0.25, 2 * k)
        S.circle(ctx, x + 3 * k, y - ht * 0.25, 2 * k)
        S.fill(ctx, S.OUTLINE)

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]
        R.shape(ctx, lambda c2: S.rrect(c2, c[0] - rx, c[1] - ry, 2 * rx, 2 * ry, rx * 0.7),
                S.hexc("5d627a"))
        S.rrect(ctx, c[0] - rx, c[1] + ry * 0.3, 2 * rx, 8, 2)
        S.fill_stroke(ctx, S.hexc("2e3040"), S.OUTLINE, S.LINE_THIN)
        S.poly(ctx, [(c[0] - 8, c[1] - ry * 0.6), (c[0] + 10, c[1] - ry * 0.6), (c[0] + 1, c[1] + ry * 0.1)])
        S.fill_stroke(ctx, self.cape, S.OUTLINE, S.LINE_THIN)
        sp = self.shoulder_pt(p, 1)
        S.ellipse(ctx, sp[0] - 2, sp[1] - 1, 14, 10, p["lean"] - 0.2)
        S.fill_stroke(ctx, S.hexc("5d627a"))
        S.poly(ctx, [(sp[0] - 8, sp[1] - 8), (sp[0] - 4, sp[1] - 20), (sp[0] + 1, sp[1] - 9)])
        S.fill_stroke(ctx, S.STEEL)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        # a horned helm with a dark visor slit and burning eyes
        for hx, col in ((-0.5, S.shade(S.CREAM, 0.8)), (0.3, S.CREAM)):
            ctx.move_to(hx * r - 5, -r * 0.6)
            ctx.curve_to(hx * r - 18, -r * 1.2, hx * r - 16, -r * 1.8, hx * r - 24, -r * 2.0)
            ctx.curve_to(hx * r - 4, -r * 1.8, hx * r + 4, -r * 1.2, hx * r + 6, -r * 0.7)
            ctx.close_path()
            S.fill_stroke(ctx, col)
        R.shape(ctx, lambda c2: S.rrect(c2, -r, -r, r * 2.1, r * 2.0, r * 0.8), S.hexc("5d627a"))
        S.rrect(ctx, -r * 0.1, -r * 0.25, r * 1.15, r * 0.42, 3)
        S.fill_stroke(ctx, S.hexc("1a1b24"), S.OUTLINE, S.LINE_THIN)
        kind = p["eyes"]
        glow = S.hexc("ff4a3a")
        if kind in ("x", "spiral", "closed", "squint"):
            R.eye(ctx, r * 0.35, -r * 0.05, r * 0.16, kind if kind != "spiral" else "x", p["look"])
            R.eye(ctx, r * 0.8, -r * 0.05, r * 0.13, kind if kind != "spiral" else "x", p["look"])
        else:
            for ex, er in ((0.35, 0.16), (0.8, 0.12)):
                S.ellipse(ctx, r * ex, -r * 0.05, r * er * 1.3, r * er * 0.8)
                S.fill(ctx, glow)
                S.circle(ctx, r * ex, -r * 0.05, r * er * 0.4)
                S.fill(ctx, S.FIRE_HOT)
        for i in range(4):
            S.line(ctx, [(r * (0.1 + 0.28 * i), r * 0.35), (r * (0.1 + 0.28 * i), r * 0.75)], S.OUTLINE, 2)
        S.rrect(ctx, -r * 1.05, -r * 1.02, r * 2.2, r * 0.3, 3)
        S.fill_stroke(ctx, S.hexc("2e3040"), S.OUTLINE, S.LINE_THIN)

    def weapon(self, ctx):
        S.rrect(ctx, -3, -4, 6, 18, 2)
        S.fill_stroke(ctx, S.hexc("3a2a2a"))
        S.rrect(ctx, -11, -8, 22, 6, 2)
        S.fill_stroke(ctx, S.GOLD_DARK)
        S.poly(ctx, [(-5, -8), (5, -8), (5, -56), (0, -64), (-5, -56)])
        S.fill_stroke(ctx, S.STEEL)
        S.line(ctx, [(0, -12), (0, -56)], S.STEEL_DARK, 2)

    def draw_front_item(self, ctx, p):
        super().draw_front_item(ctx, p)
        k = p.get("shield", 0.0)
        if k >= 0.5:
            c = self.body_pt(p, R.lerp(4, 30, k), -self.torso_h * 0.55)
            self.draw_shield(ctx, c, R.lerp(1.0, 1.25, k))


def knight_labels():
    w = Writer(SHEET, "enemy_deathKnight", Knight(), mirror=True, canvas=320)

    def extra(w, b):
        sh = []
        for i in range(5):
            t = R.ease((i + 1) / 5)
            sh.append(dict(shield=0.5 + 0.5 * t if i > 0 else 0.55, lean=0.08 * t, by=2 * t, sq=1 - 0.04 * t,
                           fh=(-6, 6), wang=-0.6, bh=(20 * t, -8), eyes="angry", mouth="grit",
                           ff=(10, 0), bf=(-10, 0)))
        w.label("shield", b(sh))
    R.attacker_labels(w, walk_kw=dict(stride=10, lift=5, bob=2, swing=8, lean=0.04, arm_down=26),
                      base=dict(mouth="grit", eyes="angry"), extra_labels=extra, walk_n=6, lite=True)
    return w


# --- boar rider ------------------------------------------------------------------------------
class RiderGoblin(Goblin):
    def draw_leg(self, ctx, p, side):
        if side < 0:
            return
        hx, hy = self.hip(p)
        knee = (hx + 12, hy + 8)
        R.hose(ctx, (hx + 2, hy), knee, 2, self.leg_w, self.leg_colour)
        R.hose(ctx, knee, (knee[0] - 2, knee[1] + 12), 0, self.leg_w, self.leg_colour)
        S.ellipse(ctx, knee[0] + 2, knee[1] + 14, 7, 4)
        S.fill_stroke(ctx, self.foot_colour)

    def draw_shadow(self, ctx, p):
        pass


class Rider:
    """A goblin riding a boar. Pose keys: those of the goblin (its hip sits on the saddle) and
    for the boar bphase (gait), brun (stride), bsit (rear lowered), bhead (head dip)."""
    hide = S.hexc("8a5a44")
    mane = S.hexc("4a2f22")

    def __init__(self):
        self.gob = RiderGoblin()

    def boar_leg(self, ctx, top, ang, col):
        foot = (top[0] + math.sin(ang) * 16, top[1] + 18)
        foot = (foot[0], min(foot[1], FOOT - 3))
        R.hose(ctx, top, foot, 0, 9, col)
        S.ellipse(ctx, foot[0] + 1, foot[1] + 1, 5, 3.5)
        S.fill_stroke(ctx, S.OUTLINE, S.OUTLINE, 1)

    def draw(self, ctx, p):
        pose = dict(R.NEUTRAL)
        pose.update(p)
        p = pose
        if not p.get("noshadow"):
            S.shadow(ctx, 0, FOOT + 1, 48, 6, 0.22)
        ctx.save()
        if p["fall"]:
            ctx.translate(-30, FOOT)
            ctx.rotate(p["fall"])
            ctx.translate(30, -FOOT)
        ph = 2 * math.pi * p.get("bphase", 0.0)
        run = p.get("brun", 0.5)
        sit = p.get("bsit", 0.0)
        bob = -2 * abs(math.sin(ph)) * run
        ctx.save()
        ctx.translate(24, FOOT - 6)
        ctx.rotate(-0.25 * sit)
        ctx.translate(-24, -(FOOT - 6))
        body_y = FOOT - 30 + bob
        dark = S.shade(self.hide, 0.8)
        self.boar_leg(ctx, (-22, body_y + 8), 0.5 * run * math.sin(ph + math.pi), dark)
        self.boar_leg(ctx, (20, body_y + 8), 0.5 * run * math.sin(ph), dark)
        # tail, body with a bristly mane and a saddle
        S.line(ctx, [(-38, body_y - 2), (-46, body_y - 8), (-44, body_y - 14)], S.OUTLINE, 4)
        R.oval(ctx, 0, body_y, 40, 19, self.hide)
        S.poly(ctx, [(-28, body_y - 14), (-18, body_y - 24), (-10, body_y - 17), (0, body_y - 26),
                     (8, body_y - 18), (18, body_y - 25), (26, body_y - 13)])
        S.fill_stroke(ctx, self.mane)
        S.rrect(ctx, -14, body_y - 20, 24, 14, 5)
        S.fill_stroke(ctx, S.RED_DARK)
        S.rrect(ctx, -6, body_y - 8, 6, 18, 2)
        S.fill_stroke(ctx, S.WOOD_DARK, S.OUTLINE, S.LINE_THIN)
        ctx.restore()
        # the goblin sits on the saddle
        g = dict(p)
        g["by"] = p.get("by", 0.0) - 39 + bob + 6 * sit
        g["bx"] = p.get("bx", 0.0) - 4 - 6 * sit
        g["ff"] = (0, 0)
        g["noshadow"] = True
        g["fall"] = 0.0
        self.gob.draw(ctx, g)
        ctx.save()
        ctx.translate(24, FOOT - 6)
        ctx.rotate(-0.25 * sit)
        ctx.translate(-24, -(FOOT - 6))
        self.boar_leg(ctx, (-16, body_y + 10), 0.5 * run * math.sin(ph), self.hide)
        self.boar_leg(ctx, (26, body_y + 8), 0.5 * run * math.sin(ph + math.pi), self.hide)
        # the boar's head with tusks and snout
        dip = p.get("bhead", 0.0)
        hx, hy = 40, body_y - 2 + dip
        R.oval(ctx, hx, hy, 16, 14, self.hide)
        S.poly(ctx, [(hx - 8, hy - 10), (hx - 4, hy - 22), (hx + 2, hy - 11)])
        S.fill_stroke(ctx, dark)
        R.oval(ctx, hx + 15, hy + 4, 7, 7, S.PINK, hi=False)
        S.circle(ctx, hx + 17, hy + 3, 1.5)
        S.fill(ctx, S.OUTLINE)
        S.poly(ctx, [(hx + 8, hy + 9), (hx + 14, hy - 2), (hx + 12, hy + 11)])
        S.fill_stroke(ctx, S.CREAM, S.OUTLINE, 1.5)
        kind = p.get("beyes", "angry")
        R.eye(ctx, hx + 5, hy - 5, 4, kind, (0.6, 0.0), dark, white=S.hexc("ffd9a0"))
        ctx.restore()
        for fx in p["fx"]:
            if fx == "bstars":
                R.dizzy_stars(ctx, hx + 4, hy - 22, 12, p["phase"])
        ctx.restore()


def rider_labels():
    w = Writer(SHEET, "enemy_rider", Rider(), mirror=True, canvas=320)
    # the goblin's poses come from the biped generators; the boar's gait is added
    n = 6

    def with_gait(poses, run=0.6, **kw):
        out = []
        for i, p in enumerate(poses):
            q = dict(p)
            q.setdefault("bphase", i / max(1, len(set(map(id, poses)))) if run else 0.0)
            q["brun"] = run
            q.update(kw)
            out.append(q)
        return out
    walk = with_gait([dict(p, bphase=i / n, by=0, ff=(0, 0), bf=(0, 0)) for i, p in
                      enumerate(R.walk_poses(n, swing=3, wang=-1.1, mouth="grin"))])
    w.label("walk", walk)
    att, holds = R.attack_poses()
    w.label("attack", expand(with_gait(att, 0.0, bhead=0), holds))
    idle = R.idle_poses(4)
    for i, p in enumerate(idle):
        p.update(fh=(10, 4), wang=-0.7, brun=0.0, bhead=1.5 * math.sin(math.pi * i / 2))
    idle[3]["eyes"] = "closed"
    w.label("idle", expand(idle, [7, 7, 7, 3]))
    g = w.char.gob
    reach = -(g.torso_h * g.shoulder[1] + g.neck + g.head_r * 1.55 + 4)
    st, holds = R.steal_poses(reach)
    for p in st:
        p["lean"] = p.get("lean", 0) * 1.6
        p["bhead"] = 6 * p["lean"]
        p["brun"] = 0.0
    w.label("steal", expand(st, holds))
    ret = R.carry_poses(n, reach=reach)
    w.label("return", [dict(p, bphase=i / n, brun=0.8) for i, p in enumerate(ret)])
    dmg = R.damage_poses(4, wang=-2.0)
    for p in dmg:
        p.update(brun=0.0, beyes="squint", bhead=-3)
    w.label("damage", dmg)
    out = R.recover_poses(dmg[-1], 4)
    for p in out:
        p["beyes"] = "angry"
    w.label("damageOut", expand(out, [1, 2, 2, 1]))
    dead = R.dead_poses(6, wang=-1.8)
    for i, p in enumerate(dead):
        p.update(fall=p["fall"] * 0.75, beyes="x", brun=0.0)
    w.label("dead", expand(dead, [1, 1, 2, 2, 2, 2]))
    fl = R.flee_poses(n, wang=-0.4)
    w.label("flee", [dict(p, bphase=i / n, brun=1.0, beyes="wide") for i, p in enumerate(fl)])
    stn = R.stunned_poses(4, wang=1.8)
    for p in stn:
        p.update(brun=0.0, beyes="spiral", fx=("stars",))
    w.label("stunned", expand(stn, [2, 2, 2, 2]))
    # knocked out: the boar sits down, both dazed; then back up
    ko = []
    for i in range(4):
        t = R.ease((i + 1) / 4)
        ko.append(dict(bsit=t, lean=-0.3 * t, tilt=-0.2 * t, eyes="x" if i < 2 else "spiral", mouth="open",
                       fh=(-10 * t, 14), bh=(-14 * t, 10), wang=-1.8, beyes="squint" if i < 3 else "spiral",
                       brun=0.0))
    w.label("ko", expand(ko, [2, 2, 2, 2]))
    down = []
    for i in range(4):
        a = 2 * math.pi * i / 4
        down.append(dict(ko[-1], tilt=-0.2 + 0.08 * math.sin(a), fx=("stars", "bstars"), phase=i / 4))
    w.label("down", expand(down, [2, 2, 2, 2]))
    up = [R.lerp_pose(dict(R.NEUTRAL, **ko[-1]), dict(R.NEUTRAL, wang=-0.7, fh=(10, 4), brun=0.0), R.ease((i + 1) / 4))
          for i in range(4)]
    for i, p in enumerate(up):
        p["eyes"] = "half" if i < 3 else "open"
        p["beyes"] = "half" if i < 3 else "angry"
        p["fx"] = ()
    w.label("up", expand(up, [2, 2, 2, 2]))
    return w


# --- the boss: an ogre warlord who summons ---------------------------------------------------
class Boss(Attacker):
    leg_len = 34.0
    leg_w = 20.0
    torso_w = 46.0
    torso_h = 76.0
    head_r = 32.0
    neck = -8.0
    arm_w = 17.0
    hand_r = 12.0
    fur = S.hexc("8e7bb8")
    lid = S.hexc("6f5e96")
    leg_colour = S.hexc("4a3a5e")
    foot_colour = S.hexc("2e2438")
    bend_arm = 12.0
    cape = S.hexc("b8322e")

    def draw_shadow(self, ctx, p):
        S.shadow(ctx, p["bx"] * 0.5, FOOT + 1, 60, 8, 0.22)

    def draw_foot(self, ctx, p, at, side):
        col = self.foot_colour if side > 0 else S.shade(self.foot_colour, 0.85)
        S.ellipse(ctx, at[0] + 6, at[1] - 1, 16, 7)
        S.fill_stroke(ctx, col)

    def draw_back_item(self, ctx, p):
        top = self.body_pt(p, -10, -self.torso_h)
        wv = 6 * math.sin(2 * math.pi * p["phase"])
        S.poly(ctx, [(top[0] - 20, top[1] - 4), (top[0] + 24, top[1] - 6), (top[0] - 10, FOOT - 12),
                     (top[0] - 30, FOOT - 20 + wv), (top[0] - 48, FOOT - 10), (top[0] - 60 + wv, FOOT - 30)])
        S.fill_stroke(ctx, self.cape)
        super().draw_back_item(ctx, p)

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]

        def body(c2):
            S.ellipse(c2, c[0], c[1], rx, ry, p["lean"])
        R.shape(ctx, body, self.fur)
        ctx.save()
        body(ctx)
        ctx.clip()
        ctx.translate(*c)
        ctx.rotate(p["lean"])
        S.ellipse(ctx, rx * 0.3, ry * 0.3, rx * 0.7, ry * 0.6)
        S.fill(ctx, S.light(self.fur, 0.3))
        ctx.rectangle(-rx - 2, ry * 0.35, 2 * rx + 4, 14)
        S.fill_stroke(ctx, S.hexc("3a2a2a"), S.OUTLINE, S.LINE)
        ctx.restore()
        body(ctx)
        S.stroke(ctx)
        b = self.body_pt(p, 6, ry * -0.0 + self.torso_h * -0.5 + ry * 0.35 + 7)
        S.circle(ctx, b[0], b[1], 11)
        S.fill_stroke(ctx, S.GOLD)
        S.poly(ctx, S.star_points(b[0], b[1], 7, 3, 5))
        S.fill(ctx, S.RED)
        # spiked pauldrons
        for side in (-1, 1):
            sp = self.shoulder_pt(p, side)
            col = S.STEEL_DARK if side < 0 else S.STEEL
            S.ellipse(ctx, sp[0] - 2, sp[1] - 2, 20, 13, p["lean"] - 0.2)
            S.fill_stroke(ctx, col)
            for k in (-10, 0, 10):
                S.poly(ctx, [(sp[0] + k - 4, sp[1] - 10), (sp[0] + k, sp[1] - 24), (sp[0] + k + 4, sp[1] - 10)])
                S.fill_stroke(ctx, S.CREAM, S.OUTLINE, S.LINE_THIN)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        S.poly(ctx, [(-r * 0.6, -r * 0.3), (-r * 1.25, -r * 0.55), (-r * 0.6, r * 0.15)])
        S.fill_stroke(ctx, S.shade(self.fur, 0.85))

        def head(c2):
            c2.move_to(-r, 0)
            c2.curve_to(-r, -r * 1.1, r * 0.9, -r * 1.1, r, -r * 0.1)
            c2.curve_to(r * 1.3, r * 0.3, r * 1.1, r * 1.0, r * 0.3, r * 1.0)
            c2.curve_to(-r * 0.5, r * 1.0, -r, r * 0.6, -r, 0)
            c2.close_path()
        R.shape(ctx, head, self.fur)
        R.eye(ctx, r * 0.3, -r * 0.2, r * 0.2, p["eyes"], p["look"], self.lid, white=S.hexc("fff08a"))
        R.eye(ctx, r * 0.72, -r * 0.22, r * 0.15, p["eyes"], p["look"], self.lid, white=S.hexc("fff08a"))
        if p["eyes"] not in ("closed", "happy", "x", "spiral"):
            S.line(ctx, [(r * 0.05, -r * 0.5), (r * 0.85, -r * 0.35)], S.OUTLINE, 5)
        S.ellipse(ctx, r * 0.9, r * 0.12, r * 0.2, r * 0.15)
        S.fill_stroke(ctx, S.shade(self.fur, 0.8), S.OUTLINE, S.LINE_THIN)
        R.mouth(ctx, r * 0.5, r * 0.6, r * 0.6, p["mouth"])
        for tx in (0.25, 0.75):
            S.poly(ctx, [(r * tx - 4, r * 0.62), (r * tx, r * 0.22), (r * tx + 4, r * 0.62)])
            S.fill_stroke(ctx, S.CREAM, S.OUTLINE, 1.6)
        # black beard and a spiked crown
        S.poly(ctx, [(-r * 0.3, r * 0.75), (r * 0.9, r * 0.8), (r * 0.6, r * 1.4), (r * 0.3, r * 1.15),
                     (0, r * 1.45)])
        S.fill_stroke(ctx, S.hexc("2e2438"), S.OUTLINE, S.LINE_THIN)
        S.poly(ctx, [(-r * 0.85, -r * 0.6), (-r * 0.8, -r * 1.35), (-r * 0.45, -r * 0.95), (-r * 0.1, -r * 1.5),
                     (r * 0.25, -r * 1.0), (r * 0.6, -r * 1.4), (r * 0.75, -r * 0.7)])
        S.fill_stroke(ctx, S.GOLD)
        for x, col in ((-0.45, S.RED), (0.1, S.BLUE_BTN), (0.5, S.GREEN_BTN)):
            S.circle(ctx, r * x, -r * 0.8, 3.5)
            S.fill_stroke(ctx, col, S.OUTLINE, 1.4)

    def weapon(self, ctx):
        S.line(ctx, [(0, 40), (0, -70)], S.OUTLINE, 9)
        S.line(ctx, [(0, 40), (0, -70)], S.hexc("3a2a2a"), 5)
        S.poly(ctx, [(-12, -70), (0, -92), (12, -70), (0, -62)])
        S.fill_stroke(ctx, S.GOLD)

    def draw_front_item(self, ctx, p):
        super().draw_front_item(ctx, p)
        m = p.get("magic", 0.0)
        if m > 0 and not p.get("stow"):
            h = self.hand_pt(p, 1)
            ang = p["wang"] + p["lean"] * 0.5
            tip = (h[0] + math.sin(ang) * 80, h[1] - math.cos(ang) * 80)
            orb(ctx, tip[0], tip[1], 6 + 6 * m, S.MAGIC)
            sparkles(ctx, tip[0], tip[1], 20 + 12 * m, p["phase"], S.MAGIC, 6)
            hb = self.hand_pt(p, -1)
            orb(ctx, hb[0], hb[1] - 12, 4 + 5 * m, S.MAGIC)


def boss_labels():
    w = Writer(SHEET, "enemy_boss", Boss(), mirror=True, canvas=448)
    n = 6
    # the staff is always held out in front of the face
    walk = R.walk_poses(n, stride=14, lift=8, bob=4, swing=10, lean=0.05, arm_down=44, wang=0.25,
                        mouth="grin", eyes="angry")
    for i, p in enumerate(walk):
        p["fh"] = (30 + 4 * math.cos(2 * math.pi * i / n), 16)
    w.label("walk", walk)
    idle = R.idle_poses(4, breathe=0.025)
    for i, p in enumerate(idle):
        p.update(fh=(30, 16 - i % 2), wang=0.2, eyes="angry", mouth="grin")
    idle[3]["eyes"] = "closed"
    w.label("idle", expand(idle, [7, 7, 7, 3]))
    # raising the staff to call the wall and the summons
    sp_in = []
    for i in range(4):
        t = R.ease(i / 3)
        sp_in.append(dict(fh=(R.lerp(30, 44, t), R.lerp(16, -36, t)), wang=R.lerp(0.2, 0.05, t), fbend=-12,
                          bh=(R.lerp(-8, 18, t), R.lerp(30, -40, t)), bbend=12, lean=-0.08 * t,
                          magic=t, phase=i / 4, eyes="angry", mouth="grin" if i < 3 else "open"))
    w.label("spawnIn", expand(sp_in, [3, 3, 3, 3]))
    spawn = []
    for i in range(4):
        a = 2 * math.pi * i / 4
        spawn.append(dict(sp_in[-1], fh=(44 + 2 * math.sin(a), -36 + 3 * math.cos(a)),
                          bh=(18 + 2 * math.cos(a), -40 + 3 * math.sin(a)), magic=0.8 + 0.2 * math.sin(a),
                          phase=i / 4, by=-1.5 * math.sin(a), mouth="open" if i % 2 else "grin"))
    w.label("spawn", expand(spawn, [2, 2, 2, 2]))
    laugh = []
    for i in range(4):
        k = [0.0, 1.0, 0.3, 1.0][i]
        laugh.append(dict(lean=-0.12 - 0.04 * k, tilt=-0.25 - 0.08 * k, sq=1 - 0.03 * k, by=2 * k,
                          eyes="closed", mouth="laugh", fh=(30, 18 - 4 * k), bh=(10, 24 - 4 * k), wang=0.2))
    w.label("laugh", expand(laugh, [2, 2, 2, 2]))
    dmg = R.damage_poses(3, wang=-1.5)
    w.label("damage", dmg)
    w.label("damageOut", expand(R.recover_poses(dmg[-1], 3, eyes="angry", mouth="grin"), [2, 2, 2]))
    dead = R.dead_poses(6, wang=-1.5)
    w.label("dead", expand(dead, [1, 2, 2, 2, 2, 3]))
    w.label("flee", R.flee_poses(4, wang=0.6))
    w.label("stunned", expand(R.stunned_poses(4, wang=1.6), [2, 2, 2, 2]))
    return w


def main():
    S.clear_sheet(SHEET)
    ws = [warlock_labels(), knight_labels(), rider_labels(), boss_labels()]
    for w in ws:
        print(w.summary())


if __name__ == "__main__":
    main()
