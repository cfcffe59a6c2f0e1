#!/usr/bin/python3
"""The helpers of sheet "partners": the bunny's wife, the fox, the hedgehog, the bear, the badger
who keeps the shop (on the field with his machine gun, and in the shop) and the shop's speech
bubble. Drawn facing right; origins 30 px above the foot line (the shop keeper, drawn larger,
39 px)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style as S  # noqa: E402
import chars_rig as R  # noqa: E402
from chars_rig import FOOT, Writer, expand  # noqa: E402
from chars_partners import Bunny  # noqa: E402


# --- shared props ----------------------------------------------------------------------------
def grenade(ctx, x, y, r=6.5, pin=True):
    S.circle(ctx, x, y, r)
    S.fill_stroke(ctx, S.LEAF_DARK)
    S.line(ctx, [(x - r * 0.5, y - r * 0.1), (x + r * 0.5, y - r * 0.1)], S.OUTLINE, 1.4)
    S.rrect(ctx, x - 2.5, y - r - 4, 5, 5, 1)
    S.fill_stroke(ctx, S.GREY, S.OUTLINE, 1.4)
    if pin:
        S.circle(ctx, x + 4, y - r - 3, 2.6)
        S.stroke(ctx, S.OUTLINE, 1.4)


def machine_gun(ctx, length=70.0, drum=True, wood=S.WOOD):
    """A cartoon drum-fed machine gun; origin at the trigger grip, barrel along +x."""
    S.poly(ctx, [(-24, -8), (-4, -10), (-2, 0), (-24, 4)])
    S.fill_stroke(ctx, wood)
    S.poly(ctx, [(-3, -2), (4, -2), (2, 10), (-5, 10)])
    S.fill_stroke(ctx, S.shade(wood, 0.75))
    R.shape(ctx, lambda c: S.rrect(c, -6, -13, 34, 13, 3), S.GREY_DARK, sdx=0, sdy=-2.5)
    R.shape(ctx, lambda c: S.rrect(c, 26, -11, length - 26, 7, 2), S.STEEL, sdx=0, sdy=-2)
    R.shape(ctx, lambda c: S.rrect(c, 30, -13, 18, 11, 3), S.shade(wood, 0.9), sdx=0, sdy=-2)
    for x in range(32, 48, 5):
        S.line(ctx, [(x, -12), (x, -3)], S.OUTLINE, 1.2)
    S.rrect(ctx, length - 4, -12, 6, 9, 1.5)
    S.fill_stroke(ctx, S.GREY_DARK, S.OUTLINE, S.LINE_THIN)
    if drum:
        S.circle(ctx, 12, 4, 9)
        S.fill_stroke(ctx, S.GREY_DARK)
        S.circle(ctx, 12, 4, 3)
        S.fill_stroke(ctx, S.STEEL, S.OUTLINE, 1.4)


def claw_hand(ctx, at, r, col):
    S.circle(ctx, at[0], at[1], r)
    S.fill_stroke(ctx, col)
    for k in (-0.6, 0.0, 0.6):
        a = -0.3 + k
        x, y = at[0] + math.cos(a) * r, at[1] + math.sin(a) * r
        S.poly(ctx, [(x, y - 1.5), (x + math.cos(a) * 5, y + math.sin(a) * 5), (x, y + 1.5)])
        S.fill_stroke(ctx, S.CREAM, S.OUTLINE, 1.2)


# --- the wife: a bunny in a dress who throws grenades ----------------------------------------
class Wifu(Bunny):
    fur = S.hexc("f3dcc2")
    lid = S.hexc("d7b995")
    dress = S.hexc("f06f9e")

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]
        ctx.save()
        ctx.translate(*c)
        ctx.rotate(p["lean"])
        # a bell-shaped dress with a white collar and polka dots
        def dress(c2):
            c2.move_to(-rx * 0.7, -ry * 0.9)
            c2.curve_to(-rx * 1.1, 0, -rx * 1.6, ry * 0.8, -rx * 1.45, ry * 1.05)
            c2.line_to(rx * 1.45, ry * 1.05)
            c2.curve_to(rx * 1.6, ry * 0.8, rx * 1.1, 0, rx * 0.7, -ry * 0.9)
            c2.curve_to(rx * 0.3, -ry * 1.15, -rx * 0.3, -ry * 1.15, -rx * 0.7, -ry * 0.9)
            c2.close_path()
        R.shape(ctx, dress, self.dress)
        ctx.save()
        dress(ctx)
        ctx.clip()
        for dx, dy in ((-0.6, 0.1), (0.3, -0.2), (0.8, 0.6), (-0.2, 0.7), (-1.1, 0.8), (0.1, 0.3)):
            S.circle(ctx, rx * dx, ry * dy, 2.3)
            S.fill(ctx, S.light(self.dress, 0.6))
        ctx.restore()
        S.ellipse(ctx, rx * 0.1, -ry * 0.88, rx * 0.75, ry * 0.22)
        S.fill_stroke(ctx, S.WHITE, S.OUTLINE, S.LINE_THIN)
        ctx.restore()

    def draw_head(self, ctx, p, c):
        super().draw_head(ctx, p, c)
        r = self.head_r
        # a red bow at the base of the ears and eyelashes
        bx, by = -0.15 * r, -0.82 * r
        for s in (-1, 1):
            S.poly(ctx, [(bx, by), (bx + s * 11, by - 7), (bx + s * 11, by + 6)])
            S.fill_stroke(ctx, S.RED, S.OUTLINE, S.LINE_THIN)
        S.circle(ctx, bx, by, 3.5)
        S.fill_stroke(ctx, S.RED_DARK, S.OUTLINE, S.LINE_THIN)
        if p["eyes"] in ("open", "wide", "half"):
            for ex, er in ((0.42, 0.24), (0.86, 0.17)):
                x, y = r * ex + r * er * 0.6, -r * 0.2 - r * er
                S.line(ctx, [(x, y), (x + 4, y - 4)], S.OUTLINE, 1.8)

    def draw_held(self, ctx, p):
        if p.get("nade"):
            h = self.hand_pt(p, 1)
            grenade(ctx, h[0] + 3, h[1] - 5)

    def draw_fx(self, ctx, p):
        super().draw_fx(ctx, p)
        if p.get("pin"):
            x, y = self.hand_pt(p, -1)
            S.circle(ctx, x + 2, y - 6, 3)
            S.stroke(ctx, S.OUTLINE, 1.6)


def wifu_labels(sheet):
    w = Writer(sheet, "partner_wifu", Wifu())
    w.label("walk", R.walk_poses(8, stride=11, lift=8, bob=3, swing=12, lean=0.1, mouth="smile"))
    pre = [dict(lean=-0.05, fh=(10, 6), bh=(12, 4), nade=True, look=(0.8, 0.2)),
           dict(lean=-0.12, fh=(8, -6), bh=(14, -4), nade=True, pin=True, mouth="grin"),
           dict(lean=-0.22, fh=(-18, -24), bh=(16, -2), nade=True, mouth="grin", eyes="angry",
                ff=(12, 0), bf=(-10, 0)),
           dict(lean=-0.28, fh=(-24, -28), bh=(20, -4), nade=True, mouth="grit", eyes="angry",
                ff=(14, 0), bf=(-12, 0))]
    w.label("pre_shoot", expand(pre, [2, 3, 2, 3]))
    # the throw: the grenade leaves the paw at about (60, -30)
    thr = [dict(lean=0.05, fh=(8, -34), bh=(16, 4), nade=True, mouth="grit", eyes="angry", ff=(14, 0), bf=(-12, 0)),
           dict(lean=0.25, fh=(40, -16), bh=(2, 10), mouth="open", eyes="angry", ff=(16, 0), bf=(-12, 0)),
           dict(lean=0.3, fh=(36, 4), bh=(-6, 12), mouth="grin", ff=(16, 0), bf=(-12, -3)),
           dict(lean=0.18, fh=(24, 14), bh=(-4, 16), mouth="smile", ff=(12, 0), bf=(-10, 0)),
           dict(lean=0.05, fh=(10, 18), bh=(-4, 18), mouth="smile", eyes="happy")]
    w.label("shoot", expand(thr, [2, 2, 2, 2, 3]))
    w.label("greet", greet_poses(w.char))
    return w


def greet_poses(char, n=10, reach=30.0, **extra):
    """A wave to the player with the near paw held out in front of the face, the elbow low so
    the face stays visible; ends on a held smiling pose with the paw up."""
    out = []
    for i in range(n):
        t = R.ease(min(1.0, i / 3))
        a = math.sin(i * 1.3) if i < n - 1 else 0.3
        p = dict(fh=(R.lerp(6, reach + 4 * a * t, t), R.lerp(18, -36 + 3 * a * t, t)), fbend=-9 * t,
                 bh=(-4, 18), eyes="happy" if i > 2 else "open",
                 mouth="laugh" if i > 2 else "smile", tilt=-0.08 * t, by=-1.5 * t)
        p.update(extra)
        out.append(p)
    return out


# --- the fox: a commando with a drum-fed machine gun -----------------------------------------
class Fox(R.Biped):
    leg_len = 24.0
    leg_w = 8.0
    torso_w = 17.0
    torso_h = 38.0
    head_r = 19.0
    neck = 4.0
    arm_w = 7.0
    fur = S.FUR_ORANGE
    limb = S.hexc("2f2a26")      # black socks and gloves
    leg_colour = S.hexc("2f2a26")
    lid = S.shade(S.FUR_ORANGE, 0.8)
    vest = S.hexc("5f7a3a")

    def draw_tail(self, ctx, p):
        b = self.body_pt(p, -self.torso_w * 0.8, -8)
        sw = 0.25 * math.sin(2 * math.pi * p["phase"])
        ctx.save()
        ctx.translate(*b)
        ctx.rotate(-0.6 + sw)
        def tail(c):
            c.move_to(0, -5)
            c.curve_to(-20, -14, -40, -4, -44, 8)
            c.curve_to(-34, 14, -14, 12, 0, 6)
            c.close_path()
        R.shape(ctx, tail, self.fur)
        S.poly(ctx, [(-44, 8), (-34, -6), (-30, 12)])
        ctx.save()
        tail(ctx)
        ctx.clip()
        S.ellipse(ctx, -42, 4, 10, 12)
        S.fill(ctx, S.WHITE)
        ctx.restore()
        tail(ctx)
        S.stroke(ctx)
        ctx.restore()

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
        S.ellipse(ctx, rx * 0.6, -ry * 0.1, rx * 0.55, ry * 0.75)
        S.fill(ctx, S.CREAM)
        ctx.rectangle(-rx - 2, -ry * 0.55, rx * 1.45, ry * 1.3)
        S.fill_stroke(ctx, self.vest, S.OUTLINE, S.LINE_THIN)
        ctx.rectangle(-rx - 2, ry * 0.55, 2 * rx + 4, ry * 0.25)
        S.fill_stroke(ctx, S.WOOD_DARK, S.OUTLINE, S.LINE_THIN)
        S.rrect(ctx, -2, ry * 0.52, 7, 6, 1)
        S.fill_stroke(ctx, S.GOLD, S.OUTLINE, 1.2)
        ctx.restore()
        body(ctx)
        S.stroke(ctx)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        for i, ex in enumerate((-0.55, -0.05)):
            col = S.shade(self.fur, 0.85) if i == 0 else self.fur
            S.poly(ctx, [(ex * r - 8, -0.6 * r), (ex * r - 2, -1.65 * r), (ex * r + 10, -0.7 * r)])
            S.fill_stroke(ctx, col)
            S.poly(ctx, [(ex * r - 3, -0.75 * r), (ex * r - 1, -1.35 * r), (ex * r + 5, -0.8 * r)])
            S.fill(ctx, S.hexc("2f2a26"))
        def head(c2):
            c2.move_to(-r, 0)
            c2.curve_to(-r, -r * 1.1, r * 0.6, -r * 1.2, r * 0.8, -r * 0.2)
            c2.curve_to(r * 1.2, -r * 0.05, r * 1.7, r * 0.1, r * 1.75, r * 0.3)
            c2.curve_to(r * 1.5, r * 0.75, r * 0.4, r * 0.95, -r * 0.2, r * 0.85)
            c2.curve_to(-r * 0.8, r * 0.75, -r, r * 0.4, -r, 0)
            c2.close_path()
        R.shape(ctx, head, self.fur)
        ctx.save()
        head(ctx)
        ctx.clip()
        S.ellipse(ctx, r * 0.9, r * 0.62, r * 0.95, r * 0.4)
        S.fill(ctx, S.CREAM)
        ctx.restore()
        head(ctx)
        S.stroke(ctx)
        S.ellipse(ctx, r * 1.72, r * 0.26, r * 0.14, r * 0.11)
        S.fill_stroke(ctx, S.OUTLINE, S.OUTLINE, 1)
        # commando headband
        S.poly(ctx, [(-r * 0.98, -r * 0.25), (r * 0.75, -r * 0.55), (r * 0.8, -r * 0.3), (-r * 0.95, 0)])
        S.fill_stroke(ctx, S.RED, S.OUTLINE, S.LINE_THIN)
        S.poly(ctx, [(-r * 0.95, -r * 0.1), (-r * 1.5, -r * 0.3), (-r * 1.4, r * 0.1)])
        S.fill_stroke(ctx, S.RED, S.OUTLINE, S.LINE_THIN)
        R.eye(ctx, r * 0.45, -r * 0.05, r * 0.22, p["eyes"], p["look"], self.lid)
        R.eye(ctx, r * 0.9, -r * 0.07, r * 0.16, p["eyes"], p["look"], self.lid)
        R.mouth(ctx, r * 1.15, r * 0.62, r * 0.45, p["mouth"])

    def draw_held(self, ctx, p):
        g = p.get("gun")
        if g is None:
            return
        ctx.save()
        ctx.translate(g[0], g[1])
        ctx.rotate(g[2])
        machine_gun(ctx, 74)
        ctx.restore()


def gun_hands(char, p, gun, near=(40, -6), far=(0, 4)):
    """Puts the far paw on the trigger grip and the near paw on the fore-grip of a gun held
    at gun = (x, y, angle)."""
    q = dict(R.NEUTRAL)
    q.update(p)
    gx, gy, ga = gun
    def at(v):
        r = R.rot(v, ga)
        return (gx + r[0], gy + r[1])
    sf, sb = char.shoulder_pt(q, 1), char.shoulder_pt(q, -1)
    nf, nb = at(near), at(far)
    p["fh"] = (nf[0] - sf[0], nf[1] - sf[1])
    p["bh"] = (nb[0] - sb[0], nb[1] - sb[1])
    p["gun"] = gun
    return p


def fox_labels(sheet):
    f = Fox()
    w = Writer(sheet, "partner_fox", f)
    walk = R.walk_poses(8, stride=11, lift=8, bob=3, swing=0, lean=0.08, mouth="grin", look=(0.8, 0))
    for i, p in enumerate(walk):
        gun_hands(f, p, (18 + p["by"] * 0.3, -12 + p["by"], 0.35), near=(30, -4))
    w.label("walk", walk)
    pre = []
    for i in range(4):
        t = R.ease(i / 3)
        p = dict(lean=R.lerp(0.08, -0.05, t), eyes="angry", mouth="grit" if i > 1 else "grin",
                 ff=(R.lerp(6, 12, t), 0), bf=(R.lerp(-6, -12, t), 0))
        gun_hands(f, p, (R.lerp(18, 24, t), R.lerp(-12, -17, t), R.lerp(0.35, 0.0, t)), near=(R.lerp(30, 40, t), -4))
        pre.append(p)
    w.label("pre_shoot", expand(pre, [2, 2, 2, 3]))
    # the burst: muzzle at about (95, -22), shots leave at (100, -20)
    shoot = []
    for i in range(4):
        k = [1.0, 0.4, 0.8, 0.2][i]
        p = dict(lean=-0.05 - 0.04 * k, eyes="angry", mouth="grit", bx=-2 * k, by=0.5 * k,
                 ff=(12, 0), bf=(-12, 0), tilt=-0.03 * k)
        gun_hands(f, p, (24 - 3 * k, -17, -0.04 * k), near=(40, -4))
        shoot.append(p)
    w.label("shoot", shoot)
    greet = greet_poses(f, reach=44)
    w.label("greet", greet)
    return w


# --- the hedgehog --------------------------------------------------------------------------
class Hedgehog(R.Biped):
    leg_len = 17.0
    leg_w = 8.0
    torso_w = 19.0
    torso_h = 32.0
    head_r = 20.0
    neck = 2.0
    arm_w = 6.5
    fur = S.hexc("f1d7ae")
    spines = S.hexc("7a5238")
    limb = S.hexc("f1d7ae")
    leg_colour = S.hexc("f1d7ae")
    lid = S.hexc("d8b98c")

    def draw_foot(self, ctx, p, at, side):
        col = S.RED if side > 0 else S.RED_DARK
        S.ellipse(ctx, at[0] + 5, at[1] - 1, 10, 5.5)
        S.fill_stroke(ctx, col)
        S.line(ctx, [(at[0] - 4, at[1] + 2.5), (at[0] + 14, at[1] + 2.5)], S.WHITE, 2.5)

    def spine_path(self, ctx, cx, cy, r, n=9, a0=-2.9, a1=0.1, rot=0.0):
        pts = []
        for i in range(n + 1):
            a = a0 + (a1 - a0) * i / n + rot
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
            if i < n:
                am = a + (a1 - a0) / n * 0.5
                pts.append((cx + math.cos(am) * r * 1.45, cy + math.sin(am) * r * 1.45))
        return pts

    def draw_back_item(self, ctx, p):
        # the spiny coat over the back of head and body
        c = self.body_pt(p, -3, -self.torso_h * 0.75)
        pts = self.spine_path(ctx, c[0], c[1], 26, 8, 1.7, 4.9)
        S.poly(ctx, pts + [(c[0] + 6, c[1] + 10)])
        S.fill_stroke(ctx, self.spines)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        pts = self.spine_path(ctx, -r * 0.2, -r * 0.1, r * 0.95, 6, 3.3, 5.1)
        S.poly(ctx, pts + [(0, 0)])
        S.fill_stroke(ctx, self.spines)
        R.oval(ctx, r * 0.1, 0, r * 0.95, r * 0.88, self.fur)
        S.ellipse(ctx, r * 0.7, r * 0.2, r * 0.55, r * 0.4)
        S.fill_stroke(ctx, S.light(self.fur, 0.4), S.OUTLINE, S.LINE_THIN)
        S.circle(ctx, r * 1.2, r * 0.05, r * 0.16)
        S.fill_stroke(ctx, S.OUTLINE, S.OUTLINE, 1)
        S.circle(ctx, -r * 0.35, -r * 0.55, r * 0.22)
        S.fill_stroke(ctx, S.shade(self.fur, 0.8))
        # a green cap, peak forwards
        S.poly(ctx, [(-r * 0.55, -r * 0.7), (r * 0.65, -r * 0.85), (r * 1.35, -r * 0.55), (r * 0.4, -r * 0.55)])
        S.fill_stroke(ctx, S.GREEN_BTN_DARK, S.OUTLINE, S.LINE_THIN)
        ctx.move_to(-r * 0.6, -r * 0.68)
        ctx.curve_to(-r * 0.5, -r * 1.35, r * 0.55, -r * 1.4, r * 0.65, -r * 0.82)
        ctx.close_path()
        S.fill_stroke(ctx, S.GREEN_BTN)
        R.eye(ctx, r * 0.45, -r * 0.22, r * 0.24, p["eyes"], p["look"], self.lid)
        R.eye(ctx, r * 0.88, -r * 0.24, r * 0.17, p["eyes"], p["look"], self.lid)
        R.mouth(ctx, r * 0.8, r * 0.45, r * 0.4, p["mouth"])

    def draw_ball(self, ctx, p):
        a = p["phase"] * 2 * math.pi
        cy = FOOT - 30
        S.shadow(ctx, 0, FOOT + 1, 24, 5, 0.22)
        pts = self.spine_path(ctx, 0, cy, 23, 12, 0, 2 * math.pi, rot=-a)
        S.poly(ctx, pts)
        S.fill_stroke(ctx, self.spines)
        R.oval(ctx, 0, cy, 20, 20, S.light(self.spines, 0.25))
        for k in range(3):
            b = -a + k * 2.1
            ctx.arc(0, cy, 11, b, b + 1.0)
            S.stroke(ctx, S.shade(self.spines, 0.7), 3)
        S.circle(ctx, 6 * math.cos(-a + 0.5), cy + 6 * math.sin(-a + 0.5), 4)
        S.fill_stroke(ctx, self.fur, S.OUTLINE, S.LINE_THIN)
        R.speed_lines(ctx, -26, cy - 10, 3, 16, 9)

    def draw(self, ctx, p):
        if p.get("ball"):
            pose = dict(R.NEUTRAL)
            pose.update(p)
            self.draw_ball(ctx, pose)
            return
        super().draw(ctx, p)


def sonic_labels(sheet):
    h = Hedgehog()
    w = Writer(sheet, "partner_sonic", h)
    w.label("walk", [dict(ball=True, phase=i / 6) for i in range(6)])
    idle = []
    for i in range(6):
        tap = -4 if i in (1, 4) else 0
        idle.append(dict(ff=(10, tap), bf=(-6, 0), fh=(-4, 12), bh=(-10, 10), mouth="grin",
                         eyes="open", look=(0.8, 0.0), sq=1 + 0.02 * (i % 3)))
    w.label("idle", expand(idle, [2] * 6))
    thr = [dict(lean=-0.15, fh=(-14, -20), bh=(8, 10), mouth="grin"),
           dict(lean=-0.2, fh=(-18, -26), bh=(10, 8), mouth="grin", eyes="happy"),
           dict(lean=0.2, fh=(26, -22), bh=(0, 14), mouth="open"),
           dict(lean=0.15, fh=(24, -6), bh=(-2, 16), mouth="smile"),
           dict(lean=0.0, fh=(10, 14), bh=(-4, 16), mouth="smile")]
    w.label("throw", expand(thr, [2, 2, 2, 2, 2]))
    g = greet_poses(h)
    for p in g:
        p["mouth"] = "grin"
    w.label("greet", g)
    return w


# --- the bear ------------------------------------------------------------------------------
class Bear(R.Biped):
    leg_len = 24.0
    leg_w = 15.0
    torso_w = 33.0
    torso_h = 56.0
    head_r = 27.0
    neck = 0.0
    arm_w = 13.0
    hand_r = 9.0
    fur = S.hexc("9a6640")
    lid = S.hexc("7a4f31")
    bend_arm = 9.0
    shirt = S.hexc("d9463c")

    def draw_foot(self, ctx, p, at, side):
        col = self.fur if side > 0 else S.shade(self.fur, 0.85)
        S.ellipse(ctx, at[0] + 5, at[1], 13, 6)
        S.fill_stroke(ctx, col)

    def draw_hand(self, ctx, p, at, side):
        col = self.fur if side > 0 else S.shade(self.fur, 0.85)
        claw_hand(ctx, at, self.hand_r, col)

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
        ctx.rectangle(-rx - 2, -ry - 2, 2 * rx + 4, ry * 1.45)
        S.fill_stroke(ctx, self.shirt, S.OUTLINE, S.LINE)
        for k in range(4):
            ctx.rectangle(-rx - 2, -ry + k * ry * 0.36 + ry * 0.12, 2 * rx + 4, ry * 0.12)
            S.fill(ctx, S.WHITE)
        S.ellipse(ctx, rx * 0.45, ry * 0.55, rx * 0.5, ry * 0.4)
        S.fill(ctx, S.light(self.fur, 0.35))
        ctx.restore()
        body(ctx)
        S.stroke(ctx)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        for ex, col in ((-0.55, S.shade(self.fur, 0.85)), (0.2, self.fur)):
            S.circle(ctx, ex * r, -0.8 * r, r * 0.32)
            S.fill_stroke(ctx, col)
            S.circle(ctx, ex * r, -0.78 * r, r * 0.16)
            S.fill(ctx, S.shade(self.fur, 0.7))
        R.oval(ctx, 0, 0, r * 1.05, r * 0.95, self.fur)
        roar = p["mouth"] == "roar"
        S.ellipse(ctx, r * 0.75, r * 0.3, r * 0.5, r * (0.45 if roar else 0.33))
        S.fill_stroke(ctx, S.light(self.fur, 0.45), S.OUTLINE, S.LINE_THIN)
        S.ellipse(ctx, r * 1.15, r * 0.05, r * 0.17, r * 0.12)
        S.fill_stroke(ctx, S.OUTLINE, S.OUTLINE, 1)
        R.eye(ctx, r * 0.35, -r * 0.3, r * 0.18, p["eyes"], p["look"], self.lid)
        R.eye(ctx, r * 0.75, -r * 0.32, r * 0.13, p["eyes"], p["look"], self.lid)
        if p["eyes"] == "angry":
            S.line(ctx, [(r * 0.15, -r * 0.6), (r * 0.55, -r * 0.45)], S.OUTLINE, 3)
        R.mouth(ctx, r * 0.85, r * (0.55 if roar else 0.42), r * 0.5, p["mouth"], teeth=roar)

    def draw_fx(self, ctx, p):
        super().draw_fx(ctx, p)
        if "roar" in p["fx"]:
            hc = self.head_pt(p)
            k = p["phase"]
            for i in range(3):
                rr = 18 + ((k + i / 3) % 1.0) * 40
                ctx.arc(hc[0] + self.head_r * 1.2, hc[1] + 8, rr, -0.6, 0.6)
                S.stroke(ctx, S.OUTLINE, 5)
                ctx.arc(hc[0] + self.head_r * 1.2, hc[1] + 8, rr, -0.6, 0.6)
                S.stroke(ctx, S.WHITE, 2.5)


def medved_labels(sheet):
    b = Bear()
    w = Writer(sheet, "partner_medved", b)
    walk = R.walk_poses(8, stride=12, lift=7, bob=3, swing=12, lean=0.08, arm_down=30, mouth="grin")
    w.label("walk", walk)
    roar = []
    for i in range(6):
        s = math.sin(2 * math.pi * i / 6)
        roar.append(dict(lean=0.15 + 0.03 * s, bx=1.5 * s, fh=(36, -6 + 3 * s), bh=(4, -68 - 3 * s),
                         fbend=-8, bbend=10,
                         mouth="roar", eyes="angry", fx=("roar",), phase=i / 6, ff=(14, 0), bf=(-12, 0),
                         tilt=-0.12 + 0.04 * s))
    w.label("attack", roar)
    g = greet_poses(b, reach=40)
    for p in g:
        p["bh"] = (-6, 30)
    w.label("greet", g)
    return w


# --- the badger who keeps the shop ---------------------------------------------------------
class Badger(R.Biped):
    leg_len = 22.0
    leg_w = 11.0
    torso_w = 26.0
    torso_h = 50.0
    head_r = 23.0
    neck = 2.0
    arm_w = 9.5
    hand_r = 7.0
    fur = S.hexc("9b9ea6")
    limb = S.hexc("4a4548")
    leg_colour = S.hexc("4a4548")
    lid = S.hexc("7c7f86")
    apron = S.hexc("3f8f5a")

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]

        def body(c2):
            S.ellipse(c2, c[0], c[1], rx, ry, p["lean"])
        R.shape(ctx, body, S.CREAM)
        ctx.save()
        body(ctx)
        ctx.clip()
        ctx.translate(*c)
        ctx.rotate(p["lean"])
        S.rrect(ctx, -rx * 0.4, -ry * 0.7, rx * 1.6, ry * 2, 6)
        S.fill_stroke(ctx, self.apron, S.OUTLINE, S.LINE)
        S.rrect(ctx, rx * 0.15, ry * 0.15, rx * 0.6, ry * 0.35, 3)
        S.fill_stroke(ctx, S.shade(self.apron, 0.8), S.OUTLINE, S.LINE_THIN)
        ctx.rectangle(-rx - 2, -ry * 0.05, 2 * rx + 4, ry * 0.12)
        S.fill(ctx, S.shade(self.apron, 0.7))
        ctx.restore()
        body(ctx)
        S.stroke(ctx)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        S.circle(ctx, -r * 0.55, -r * 0.75, r * 0.25)
        S.fill_stroke(ctx, S.shade(self.fur, 0.8))
        def head(c2):
            c2.move_to(-r, -r * 0.1)
            c2.curve_to(-r, -r * 1.05, r * 0.7, -r * 1.1, r * 0.95, -r * 0.2)
            c2.curve_to(r * 1.4, r * 0.0, r * 1.6, r * 0.2, r * 1.55, r * 0.4)
            c2.curve_to(r * 1.2, r * 0.9, -r * 0.2, r * 1.0, -r * 0.7, r * 0.7)
            c2.curve_to(-r * 1.0, r * 0.4, -r, r * 0.2, -r, -r * 0.1)
            c2.close_path()
        R.shape(ctx, head, self.fur)
        ctx.save()
        head(ctx)
        ctx.clip()
        # the badger's white face stripe and the dark eye band
        S.poly(ctx, [(-r * 1.2, -r * 0.55), (r * 1.7, r * 0.05), (r * 1.7, r * 0.35), (-r * 1.2, -r * 0.05)])
        S.fill(ctx, S.hexc("3a3638"))
        S.poly(ctx, [(-r * 1.2, -r * 0.95), (r * 1.7, -r * 0.25), (r * 1.7, r * 0.05), (-r * 1.2, -r * 0.55)])
        S.fill(ctx, S.WHITE)
        S.ellipse(ctx, r * 0.6, r * 0.75, r * 0.85, r * 0.45)
        S.fill(ctx, S.WHITE)
        ctx.restore()
        head(ctx)
        S.stroke(ctx)
        S.ellipse(ctx, r * 1.5, r * 0.28, r * 0.15, r * 0.12)
        S.fill_stroke(ctx, S.OUTLINE, S.OUTLINE, 1)
        # bushy beard and a flat cap
        S.poly(ctx, [(r * 0.2, r * 0.65), (r * 1.1, r * 0.6), (r * 0.85, r * 1.25), (r * 0.55, r * 0.95),
                     (r * 0.3, r * 1.2)])
        S.fill_stroke(ctx, S.WHITE, S.OUTLINE, S.LINE_THIN)
        S.poly(ctx, [(-r * 0.95, -r * 0.45), (r * 0.5, -r * 0.95), (r * 1.45, -r * 0.62), (r * 0.7, -r * 0.45)])
        S.fill_stroke(ctx, S.WOOD_DARK, S.OUTLINE, S.LINE_THIN)
        ctx.move_to(-r * 1.0, -r * 0.42)
        ctx.curve_to(-r * 1.0, -r * 1.3, r * 0.5, -r * 1.35, r * 0.65, -r * 0.85)
        ctx.close_path()
        S.fill_stroke(ctx, S.WOOD)
        R.eye(ctx, r * 0.45, -r * 0.2, r * 0.2, p["eyes"], p["look"], self.lid)
        R.eye(ctx, r * 0.88, -r * 0.12, r * 0.15, p["eyes"], p["look"], self.lid)
        S.line(ctx, [(r * 0.25, -r * 0.5), (r * 0.65, -r * 0.45)], S.WHITE, 4)
        S.line(ctx, [(r * 0.25, -r * 0.5), (r * 0.65, -r * 0.45)], S.OUTLINE, 1.2)
        R.mouth(ctx, r * 1.0, r * 0.62, r * 0.42, p["mouth"])

    def draw_held(self, ctx, p):
        g = p.get("gun")
        if g is None:
            return
        ctx.save()
        ctx.translate(g[0], g[1])
        ctx.rotate(g[2])
        machine_gun(ctx, 72, wood=S.WOOD_DARK)
        ctx.restore()


def shopowner_labels(sheet):
    b = Badger()
    # drawn 20 px higher than the others: feet 10 px below the origin, so that the shots'
    # start (100, -63) is the muzzle of the shouldered gun
    w = Writer(sheet, "partner_shopowner", b, dy=-20)
    walk = R.walk_poses(8, stride=11, lift=6, bob=2.5, swing=0, lean=0.04, mouth="smile")
    for p in walk:
        gun_hands(b, p, (12, -8 + p["by"], 0.35), near=(30, -4))
    w.label("walk", walk)
    # shouldered: muzzle at about (92, -63), shots leave at (100, -63)
    shoot = []
    for i in range(4):
        k = [1.0, 0.4, 0.8, 0.2][i]
        p = dict(lean=-0.04 - 0.03 * k, bx=-2 * k, eyes="angry", mouth="grit", ff=(12, 0), bf=(-12, 0))
        gun_hands(b, p, (22 - 3 * k, -32, -0.05 - 0.03 * k), near=(40, -4))
        shoot.append(p)
    w.label("shoot", shoot)
    greet = []
    for i in range(8):
        a = math.sin(2 * math.pi * i / 8)
        greet.append(dict(fh=(40 + 5 * a, -40), bh=(-6, 22), eyes="happy", mouth="laugh", fbend=-10,
                          tilt=-0.06, by=-1))
    w.label("greet", expand(greet, [2] * 8))
    return w


def keeper_labels(sheet):
    """The shop keeper (idle and blinks at 0.16 s a frame, talk at 0.066 s a frame)."""
    b = Badger()
    w = Writer(sheet, "shop_keeper", b, scale=1.3, canvas=320)
    base = dict(fh=(14, 20), bh=(-2, 22), mouth="smile", look=(0.6, 0.1))
    idle = []
    for i in range(4):
        t = 0.5 - 0.5 * math.cos(2 * math.pi * i / 4)
        q = dict(base, sq=1 + 0.025 * t, fh=(14, 20 - 2 * t), bh=(-2, 22 - 2 * t))
        idle.append(q)
    w.label("idle", idle)
    w.label("blink1", [dict(idle[0], eyes="half"), dict(idle[0], eyes="closed"), dict(idle[0], eyes="half")])
    w.label("blink2", [dict(idle[0], eyes="closed"), dict(idle[0], eyes="open"), dict(idle[0], eyes="closed"),
                       dict(idle[0], eyes="half")])
    lean = dict(base, lean=0.08, fh=(22, 4), bh=(8, 12))
    tin = [R.lerp_pose(dict(R.NEUTRAL, **base), dict(R.NEUTRAL, **lean), t) for t in (0.33, 0.66, 1.0)]
    tin[-1]["mouth"] = "open"
    w.label("talkIn", tin)
    talk = []
    for i, m in enumerate(("open", "o", "laugh", "smile", "open", "grin")):
        talk.append(dict(lean, mouth=m, tilt=0.03 * math.sin(i * 1.7), fh=(22 + 3 * math.sin(i * 1.3), 2 - 3 * math.cos(i))))
    w.label("talk", talk)
    tout = [R.lerp_pose(dict(R.NEUTRAL, **lean), dict(R.NEUTRAL, **base), t) for t in (0.33, 0.66, 1.0)]
    for q in tout:
        q["mouth"] = "smile"
    w.label("talkOut", tout)
    return w


# --- the speech bubble ---------------------------------------------------------------------
def bubble_frame(word, icon):
    surf, ctx = S.new_frame(300, 200)
    ctx.translate(150, 100)
    bw, bh = 200, 96
    def balloon(c):
        S.rrect(c, -bw / 2, -bh / 2, bw, bh, 30)
    ctx.move_to(-bw * 0.3, bh / 2 - 6)
    ctx.line_to(-bw * 0.44, bh / 2 + 34)
    ctx.line_to(-bw * 0.12, bh / 2 - 6)
    ctx.close_path()
    S.fill_stroke(ctx, S.WHITE, S.OUTLINE, S.LINE * 2)
    balloon(ctx)
    S.fill_stroke(ctx, S.WHITE, S.OUTLINE, S.LINE * 2)
    ctx.move_to(-bw * 0.3 + 3, bh / 2 - 8)
    ctx.line_to(-bw * 0.44, bh / 2 + 34)
    ctx.line_to(-bw * 0.12 - 3, bh / 2 - 8)
    ctx.close_path()
    S.fill(ctx, S.WHITE)
    S.rrect(ctx, -bw / 2 + 10, -bh / 2 + 8, bw - 40, 10, 5)
    S.fill(ctx, S.alpha(S.SKY_DAY, 0.35))
    tx = 0 if icon is None else 26
    size = S.fit_size(ctx, word, bw - (60 if icon else 24), 34)
    S.text(ctx, word, tx, 2, size, S.GOLD, S.OUTLINE)
    if icon:
        ctx.save()
        ctx.translate(-bw / 2 + 42, 2)
        icon(ctx)
        ctx.restore()
    return surf


def icon_carrot(ctx):
    for a in (-0.5, 0.0, 0.5):
        S.ellipse(ctx, math.sin(a) * 8, -18, 4, 10, a)
        S.fill_stroke(ctx, S.LEAF, S.OUTLINE, S.LINE_THIN)
    S.poly(ctx, [(-10, -10), (10, -10), (0, 24)])
    S.fill_stroke(ctx, S.CARROT)
    S.line(ctx, [(-5, -2), (1, -2)], S.OUTLINE, 1.5)
    S.line(ctx, [(-1, 8), (4, 8)], S.OUTLINE, 1.5)


def icon_wall(ctx):
    for row in range(3):
        for col in range(3):
            x = -24 + col * 16 - (8 if row % 2 else 0)
            S.rrect(ctx, max(-24, x), -18 + row * 12, 16 - (8 if (row % 2 and col == 0) else 0), 12, 2)
            S.fill_stroke(ctx, S.BRICK, S.OUTLINE, S.LINE_THIN)


def icon_gun(ctx):
    ctx.save()
    ctx.scale(0.9, 0.9)
    ctx.translate(-10, 6)
    from chars_partners import draw_pistol
    draw_pistol(ctx, {})
    ctx.restore()


def icon_paw(ctx):
    S.ellipse(ctx, 0, 6, 11, 9)
    S.fill_stroke(ctx, S.FUR_BROWN)
    for x, y in ((-11, -6), (-4, -13), (4, -13), (11, -6)):
        S.circle(ctx, x, y, 4.5)
        S.fill_stroke(ctx, S.FUR_BROWN)


def icon_stuff(ctx):
    S.rrect(ctx, -16, -8, 32, 26, 3)
    S.fill_stroke(ctx, S.RED)
    S.rrect(ctx, -19, -16, 38, 10, 3)
    S.fill_stroke(ctx, S.RED_DARK)
    ctx.rectangle(-4, -16, 8, 34)
    S.fill_stroke(ctx, S.GOLD, S.OUTLINE, S.LINE_THIN)
    for s in (-1, 1):
        S.ellipse(ctx, s * 8, -21, 8, 5, s * 0.4)
        S.fill_stroke(ctx, S.GOLD, S.OUTLINE, S.LINE_THIN)


def bubble_labels(sheet):
    msgs = [("hi", "Hi there!", None), ("stuff", "New stuff!", icon_stuff),
            ("gardens", "Gardens", icon_carrot), ("walls", "Walls", icon_wall),
            ("guns", "Guns", icon_gun), ("partners", "Partners", icon_paw)]
    for label, word, icon in msgs:
        S.save_frame(sheet, "shop_bubble", label, 0, bubble_frame(word, icon))


class Summary:
    def __init__(self, text):
        self.text = text

    def summary(self):
        return self.text


def make(sheet):
    out = [wifu_labels(sheet), fox_labels(sheet), sonic_labels(sheet), medved_labels(sheet),
           shopowner_labels(sheet), keeper_labels(sheet)]
    bubble_labels(sheet)
    out.append(Summary("shop_bubble: hi 1, stuff 1, gardens 1, walls 1, guns 1, partners 1"))
    return out
