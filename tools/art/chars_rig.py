#!/usr/bin/python3
"""The character rig shared by the character generators: rubber-hose limbs, cartoon faces, a
generic biped drawn from a pose, pose generators for the usual labels, and frame output.

Conventions every character keeps:
- Local coordinates: the drawable's origin is (0, 0), x grows forwards (the art is drawn facing
  right and mirrored for attackers, which face left), y grows downwards.
- The feet stand on the foot line y = FOOT (30 px below the origin) in every frame of every
  label, so the bottom of each trimmed frame (the grab point's line) does not jump.
- Frames are untrimmed squares centred on the origin; the packer trims them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style as S  # noqa: E402
from style import cairo  # noqa: E402

FOOT = 30.0          # foot line below the origin
CANVAS = 256         # side of an ordinary character frame


# --- small geometry ------------------------------------------------------------------------
def lerp(a, b, t):
    return a + (b - a) * t


def lerp_pose(p, q, t):
    """Blends two poses: numbers and number tuples are interpolated, the rest taken from the
    nearer pose."""
    out = {}
    for k in set(p) | set(q):
        a, b = p.get(k), q.get(k)
        if a is None or b is None:
            out[k] = b if a is None else a
        elif isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
            out[k] = lerp(a, b, t)
        elif isinstance(a, tuple) and isinstance(b, tuple) and len(a) == len(b):
            out[k] = tuple(lerp(x, y, t) for x, y in zip(a, b))
        else:
            out[k] = a if t < 0.5 else b
    return out


def ease(t):
    return t * t * (3 - 2 * t)


def rot(p, a, c=(0.0, 0.0)):
    s, co = math.sin(a), math.cos(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * co - y * s, c[1] + x * s + y * co)


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


# --- drawing primitives --------------------------------------------------------------------
def hose(ctx, p0, p1, bend, width, colour, lw=S.LINE, outline=S.OUTLINE):
    """A rubber-hose limb: a bent stroke from p0 to p1, outlined by a wider stroke beneath.
    bend > 0 bows it to the left of the direction p0 -> p1 (y down)."""
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ln = math.hypot(dx, dy) or 1.0
    cx, cy = mx + dy / ln * bend, my - dx / ln * bend

    def path():
        ctx.move_to(*p0)
        ctx.curve_to(lerp(p0[0], cx, 0.7), lerp(p0[1], cy, 0.7),
                     lerp(p1[0], cx, 0.7), lerp(p1[1], cy, 0.7), *p1)
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    path()
    ctx.set_source_rgba(*outline)
    ctx.set_line_width(width + 2 * lw)
    ctx.stroke()
    path()
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(width)
    ctx.stroke()
    ctx.restore()


def oval(ctx, cx, cy, rx, ry, base, angle=0.0, lw=S.LINE, sdx=3.0, sdy=3.5, hi=True):
    """An outlined, shaded ellipse with a highlight spot."""
    def fn(c):
        S.ellipse(c, cx, cy, rx, ry, angle)
    S.shaded(ctx, fn, base, shade_dx=sdx, shade_dy=sdy, lw=lw,
             hi=(lambda c: S.ellipse(c, cx - rx * 0.35, cy - ry * 0.45, rx * 0.28, ry * 0.18,
                                     angle - 0.5)) if hi else None)


def shape(ctx, fn, base, lw=S.LINE, sdx=3.0, sdy=3.5, hi=None):
    S.shaded(ctx, fn, base, shade_dx=sdx, shade_dy=sdy, lw=lw, hi=hi)


def flat(ctx, fn, colour, lw=S.LINE):
    fn(ctx)
    S.fill_stroke(ctx, colour, S.OUTLINE, lw)


# --- faces ---------------------------------------------------------------------------------
def eye(ctx, x, y, r, kind="open", look=(0.6, 0.0), lid_colour=None, white=S.WHITE, lw=S.LINE_THIN):
    """Cartoon eyes by mood: open, wide, half, closed, happy, sad, angry, x, spiral, squint."""
    if kind in ("closed", "squint"):
        ctx.move_to(x - r, y + (0 if kind == "closed" else -r * 0.2))
        if kind == "closed":
            ctx.curve_to(x - r * 0.4, y + r * 0.6, x + r * 0.4, y + r * 0.6, x + r, y)
        else:
            ctx.line_to(x + r * 0.9, y + r * 0.15)
            ctx.line_to(x - r * 0.6, y + r * 0.55)
        S.stroke(ctx, S.OUTLINE, max(2.0, r * 0.45))
        return
    if kind == "happy":
        ctx.move_to(x - r, y + r * 0.3)
        ctx.curve_to(x - r * 0.5, y - r * 0.7, x + r * 0.5, y - r * 0.7, x + r, y + r * 0.3)
        S.stroke(ctx, S.OUTLINE, max(2.0, r * 0.45))
        return
    if kind == "x":
        d = r * 0.75
        S.line(ctx, [(x - d, y - d), (x + d, y + d)], S.OUTLINE, max(2.0, r * 0.45))
        S.line(ctx, [(x - d, y + d), (x + d, y - d)], S.OUTLINE, max(2.0, r * 0.45))
        return
    ry = r * (1.25 if kind == "wide" else 1.1)
    S.ellipse(ctx, x, y, r, ry)
    S.fill_stroke(ctx, white, S.OUTLINE, lw)
    if kind == "spiral":
        ctx.save()
        ctx.translate(x, y)
        ctx.move_to(0, 0)
        for i in range(1, 30):
            a = i * 0.55
            rr = r * 0.8 * i / 29
            ctx.line_to(math.cos(a) * rr, math.sin(a) * rr)
        ctx.restore()
        S.stroke(ctx, S.OUTLINE, 1.6)
        return
    pr = r * (0.42 if kind == "wide" else 0.58)
    px, py = x + look[0] * (r - pr) * 0.9, y + look[1] * (ry - pr) * 0.9
    S.circle(ctx, px, py, pr)
    S.fill(ctx, S.OUTLINE)
    S.circle(ctx, px - pr * 0.35, py - pr * 0.4, max(1.0, pr * 0.35))
    S.fill(ctx, S.WHITE)
    lid = {"half": 0.5, "sad": 0.35, "angry": 0.38}.get(kind, 0.0)
    if lid > 0:
        ctx.save()
        S.ellipse(ctx, x, y, r, ry)
        ctx.clip()
        if kind == "angry":
            S.poly(ctx, [(x - r * 1.2, y - ry * 1.2), (x + r * 1.2, y - ry * 1.2),
                         (x + r * 1.2, y - ry * 0.1), (x - r * 1.2, y - ry * 0.75)])
        elif kind == "sad":
            S.poly(ctx, [(x - r * 1.2, y - ry * 1.2), (x + r * 1.2, y - ry * 1.2),
                         (x + r * 1.2, y - ry * 0.75), (x - r * 1.2, y - ry * 0.1)])
        else:
            ctx.rectangle(x - r * 1.2, y - ry * 1.2, r * 2.4, ry * 1.2)
        S.fill(ctx, lid_colour or S.FUR_GREY)
        ctx.restore()
        S.ellipse(ctx, x, y, r, ry)
        S.stroke(ctx, S.OUTLINE, lw)


def mouth(ctx, x, y, w, kind="smile", colour=S.RED_DARK, tongue=S.PINK, teeth=False):
    """Mouths by mood: smile, grin, open, o, grit, sad, flat, laugh, roar."""
    lw = max(2.0, w * 0.16)
    if kind == "smile":
        ctx.move_to(x - w * 0.5, y - w * 0.1)
        ctx.curve_to(x - w * 0.2, y + w * 0.35, x + w * 0.3, y + w * 0.3, x + w * 0.5, y - w * 0.15)
        S.stroke(ctx, S.OUTLINE, lw)
    elif kind == "flat":
        S.line(ctx, [(x - w * 0.4, y), (x + w * 0.4, y + w * 0.05)], S.OUTLINE, lw)
    elif kind == "sad":
        ctx.move_to(x - w * 0.45, y + w * 0.2)
        ctx.curve_to(x - w * 0.2, y - w * 0.2, x + w * 0.2, y - w * 0.2, x + w * 0.45, y + w * 0.2)
        S.stroke(ctx, S.OUTLINE, lw)
    elif kind == "grit":
        S.rrect(ctx, x - w * 0.5, y - w * 0.22, w, w * 0.44, w * 0.12)
        S.fill_stroke(ctx, S.WHITE, S.OUTLINE, lw * 0.8)
        for i in (-0.17, 0.17):
            S.line(ctx, [(x + w * i, y - w * 0.22), (x + w * i, y + w * 0.22)], S.OUTLINE, 1.4)
        S.line(ctx, [(x - w * 0.5, y), (x + w * 0.5, y)], S.OUTLINE, 1.4)
    else:
        big = {"open": (0.42, 0.36), "o": (0.24, 0.3), "laugh": (0.55, 0.45),
               "roar": (0.62, 0.6), "grin": (0.55, 0.3)}.get(kind, (0.4, 0.3))
        rx, ry = w * big[0], w * big[1]
        ctx.save()
        if kind in ("laugh", "grin"):
            ctx.move_to(x - rx, y - ry * 0.4)
            ctx.line_to(x + rx, y - ry * 0.6)
            ctx.curve_to(x + rx, y + ry * 1.2, x - rx, y + ry * 1.2, x - rx, y - ry * 0.4)
            ctx.close_path()
        else:
            S.ellipse(ctx, x, y, rx, ry)
        path = ctx.copy_path()
        ctx.clip()
        ctx.append_path(path)
        S.fill(ctx, colour)
        S.ellipse(ctx, x + rx * 0.1, y + ry * 0.85, rx * 0.7, ry * 0.55)
        S.fill(ctx, tongue)
        if teeth or kind in ("laugh", "grin", "roar"):
            ctx.rectangle(x - rx * 1.2, y - ry * 1.5, rx * 2.4, ry * 0.75)
            S.fill(ctx, S.WHITE)
        ctx.restore()
        ctx.append_path(path)
        S.stroke(ctx, S.OUTLINE, lw)


def star(ctx, x, y, r, colour=S.FLOWER_YELLOW, a=0.0):
    S.poly(ctx, S.star_points(x, y, r, r * 0.45, 5, -math.pi / 2 + a))
    S.fill_stroke(ctx, colour, S.OUTLINE, 1.6)


def dizzy_stars(ctx, cx, cy, rx, phase, n=3, r=6.0):
    """Stars circling a head (phase 0..1 turns them once)."""
    items = []
    for i in range(n):
        a = 2 * math.pi * (phase + i / n)
        items.append((math.sin(a), cx + math.cos(a) * rx, cy + math.sin(a) * rx * 0.3))
    for depth, x, y in sorted(items):
        star(ctx, x, y, r * (0.8 + 0.25 * depth), S.FLOWER_YELLOW, phase * 3)


def drop(ctx, x, y, r, colour=S.ICE):
    """A tear or sweat drop pointing up."""
    ctx.move_to(x, y - r * 1.8)
    ctx.curve_to(x + r * 0.3, y - r, x + r, y - r * 0.3, x + r, y + r * 0.2)
    ctx.arc(x, y + r * 0.2, r, 0, math.pi)
    ctx.curve_to(x - r, y - r * 0.3, x - r * 0.3, y - r, x, y - r * 1.8)
    ctx.close_path()
    S.fill_stroke(ctx, colour, S.OUTLINE, 1.5)


def speed_lines(ctx, x, y, n=3, length=18, gap=8, colour=S.alpha(S.WHITE, 0.8)):
    for i in range(n):
        S.line(ctx, [(x - length, y + i * gap), (x, y + i * gap)], S.OUTLINE, 4)
        S.line(ctx, [(x - length, y + i * gap), (x, y + i * gap)], colour, 2)


# --- the biped -----------------------------------------------------------------------------
NEUTRAL = dict(bx=0.0, by=0.0, lean=0.0, sq=1.0, tilt=0.0, fall=0.0,
               ff=(6.0, 0.0), bf=(-6.0, 0.0),
               fh=(6.0, 20.0), bh=(-4.0, 20.0),
               eyes="open", mouth="smile", look=(0.6, 0.0),
               wang=0.0, fx=(), phase=0.0, prop=None, alpha=1.0)


class Biped:
    """A two-legged cartoon figure. Subclasses set sizes and colours and override the parts
    (head, torso, tail, weapon...). Poses are dicts blended over NEUTRAL."""
    leg_len = 22.0       # hip to foot line
    leg_w = 9.0
    torso_w = 22.0       # half width
    torso_h = 34.0
    head_r = 20.0
    neck = 4.0           # extra gap between torso top and head centre
    arm_w = 7.0
    hand_r = 5.5
    shoulder = (4.0, 0.22)   # x offset, and y as a fraction of torso height below its top
    fur = S.FUR_GREY
    limb = None          # limb colour (fur by default)
    leg_colour = None
    foot_colour = None
    hand_colour = None
    lid = None
    bend_arm = 7.0
    bend_leg = -4.0

    def __init__(self):
        self.limb = self.limb or self.fur
        self.leg_colour = self.leg_colour or self.limb
        self.foot_colour = self.foot_colour or S.shade(self.leg_colour, 0.8)
        self.hand_colour = self.hand_colour or self.limb
        self.lid = self.lid or self.fur

    # anchor points in body space (hip at (0, hip_y)); the body turns about the hip by lean
    def hip(self, p):
        return (p["bx"], FOOT - self.leg_len + p["by"])

    def body_pt(self, p, x, y):
        """A point given relative to the hip, with squash and lean applied."""
        hx, hy = self.hip(p)
        sq = p["sq"]
        q = (x / math.sqrt(sq), y * sq)
        q = rot(q, p["lean"])
        return (hx + q[0], hy + q[1])

    def shoulder_pt(self, p, side):
        sx = self.shoulder[0] + (0 if side > 0 else -self.torso_w * 0.35)
        return self.body_pt(p, sx, -self.torso_h * (1 - self.shoulder[1]))

    def head_pt(self, p):
        return self.body_pt(p, self.torso_w * 0.15, -self.torso_h - self.neck - self.head_r * 0.55)

    # parts, drawn in local space; override for each character
    def draw_leg(self, ctx, p, side):
        hx, hy = self.hip(p)
        f = p["ff"] if side > 0 else p["bf"]
        col = self.leg_colour if side > 0 else S.shade(self.leg_colour, 0.85)
        top = self.body_pt(p, side * self.torso_w * 0.3, -2)
        foot = (hx + f[0], FOOT + f[1] - 3)
        hose(ctx, top, foot, self.bend_leg, self.leg_w, col)
        self.draw_foot(ctx, p, foot, side)

    def draw_foot(self, ctx, p, at, side):
        col = self.foot_colour if side > 0 else S.shade(self.foot_colour, 0.85)
        S.ellipse(ctx, at[0] + 4, at[1] + 0.5, 8.0, 4.0)
        S.fill_stroke(ctx, col)

    def draw_arm(self, ctx, p, side):
        sh = self.shoulder_pt(p, side)
        h = p["fh"] if side > 0 else p["bh"]
        hand = add(sh, h)
        col = self.limb if side > 0 else S.shade(self.limb, 0.85)
        bend = p.get("fbend" if side > 0 else "bbend")
        if bend is None:
            bend = self.bend_arm * (1 if h[0] >= 0 else -1)
        hose(ctx, sh, hand, bend, self.arm_w, col)
        self.draw_hand(ctx, p, hand, side)

    def draw_hand(self, ctx, p, at, side):
        col = self.hand_colour if side > 0 else S.shade(self.hand_colour, 0.85)
        S.circle(ctx, at[0], at[1], self.hand_r)
        S.fill_stroke(ctx, col)

    def hand_pt(self, p, side):
        return add(self.shoulder_pt(p, side), p["fh"] if side > 0 else p["bh"])

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        oval(ctx, c[0], c[1], self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"],
             self.fur, p["lean"])

    def draw_head(self, ctx, p, c):
        oval(ctx, c[0], c[1], self.head_r, self.head_r, self.fur)

    def draw_tail(self, ctx, p):
        pass

    def draw_back_item(self, ctx, p):
        pass

    def draw_front_item(self, ctx, p):
        pass

    def draw_held(self, ctx, p):
        """Whatever both hands hold: drawn between the far arm and the near arm."""
        pass

    def draw_fx(self, ctx, p):
        hc = self.head_pt(p)
        for fx in p["fx"]:
            if fx == "stars":
                dizzy_stars(ctx, hc[0], hc[1] - self.head_r - 8, self.head_r * 0.9, p["phase"])
            elif fx == "sweat":
                drop(ctx, hc[0] - self.head_r * 0.9, hc[1] - self.head_r * 0.6, 3.2, S.ICE)
                drop(ctx, hc[0] - self.head_r * 1.2, hc[1] - self.head_r * 0.1, 2.4, S.ICE)

    def draw_shadow(self, ctx, p):
        w = self.torso_w * 1.25
        S.shadow(ctx, p["bx"] * 0.5, FOOT + 1, w, 5, 0.22)

    def draw(self, ctx, p):
        pose = dict(NEUTRAL)
        pose.update(p)
        p = pose
        if p.get("noshadow") is None:
            self.draw_shadow(ctx, p)
        ctx.save()
        if p["fall"]:
            # toppling about the back edge keeps most of the body above the ground
            pivot = (p.get("fall_x", -self.torso_w - 4.0), FOOT)
            ctx.translate(*pivot)
            ctx.rotate(p["fall"])
            ctx.translate(-pivot[0], -pivot[1])
        self.draw_back_item(ctx, p)
        self.draw_arm(ctx, p, -1)
        self.draw_leg(ctx, p, -1)
        self.draw_tail(ctx, p)
        self.draw_torso(ctx, p)
        self.draw_leg(ctx, p, 1)
        if p.get("head_last"):
            self.draw_held(ctx, p)
        hc = self.head_pt(p)
        ctx.save()
        ctx.translate(*hc)
        ctx.rotate(p["lean"] * 0.5 + p["tilt"])
        self.draw_head(ctx, p, (0.0, 0.0))
        ctx.restore()
        if not p.get("head_last"):
            self.draw_held(ctx, p)
        self.draw_arm(ctx, p, 1)
        self.draw_front_item(ctx, p)
        self.draw_fx(ctx, p)
        ctx.restore()


# --- pose generators (facing right; attackers are mirrored when saved) ---------------------
def walk_poses(n, stride=9.0, lift=6.0, bob=2.5, swing=9.0, lean=0.06, arm_down=18.0, **extra):
    out = []
    for i in range(n):
        ph = 2 * math.pi * i / n
        fx = stride * math.cos(ph)
        p = dict(ff=(fx, -lift * max(0.0, -math.sin(ph))),
                 bf=(-fx, -lift * max(0.0, math.sin(ph))),
                 by=-bob * abs(math.sin(ph)), lean=lean,
                 fh=(-swing * math.cos(ph) * 0.8 + 3, arm_down),
                 bh=(swing * math.cos(ph) * 0.8 - 3, arm_down), phase=i / n)
        p.update(extra)
        out.append(p)
    return out


def carry_poses(n, reach=-30.0, **kw):
    """Walking with both paws held up over the head (carrying loot)."""
    out = []
    for i, p in enumerate(walk_poses(n, swing=0.0, lean=-0.05, **kw)):
        ph = 2 * math.pi * i / n
        p["fh"] = (5 + 1.5 * math.sin(ph), reach + 1.5 * math.cos(ph))
        p["bh"] = (10 + 1.5 * math.sin(ph), reach + 1.5 * math.cos(ph))
        p["look"] = (0.5, -0.6)
        p["stow"] = True
        p.setdefault("mouth", "grin")
        out.append(p)
    return out


def flee_poses(n, **kw):
    out = []
    for i, p in enumerate(walk_poses(n, stride=13, lift=9, bob=4, lean=0.22, **kw)):
        ph = 2 * math.pi * i / n
        p["fh"] = (-8 + 6 * math.sin(ph), -26 + 5 * math.cos(ph))
        p["bh"] = (-14 - 6 * math.sin(ph), -22 - 5 * math.cos(ph))
        p.update(eyes="wide", mouth="open", look=(-0.7, -0.2), fx=("sweat",))
        out.append(p)
    return out


def idle_poses(n=4, breathe=0.035, **extra):
    out = []
    for i in range(n):
        t = 0.5 - 0.5 * math.cos(2 * math.pi * i / n)
        p = dict(sq=1 + breathe * t, by=0.0, fh=(5, 19 - 1.5 * t), bh=(-5, 19 - 1.5 * t))
        p.update(extra)
        out.append(p)
    return out


def stunned_poses(n=8, **extra):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        p = dict(tilt=0.18 * math.sin(a), lean=0.07 * math.sin(a), bx=2 * math.sin(a),
                 eyes="spiral", mouth="o", fx=("stars",), phase=i / n,
                 fh=(8 + 3 * math.sin(a), 18), bh=(-8 + 3 * math.sin(a), 18))
        p.update(extra)
        out.append(p)
    return out


def damage_poses(n=4, **extra):
    """Thrown back by a hit; the last frame is held during the knock-back."""
    out = []
    for i in range(n):
        t = ease(min(1.0, (i + 1) / (n - 0.5)))
        p = dict(lean=-0.35 * t, tilt=-0.2 * t, by=-3 * t, eyes="x" if i == 0 else "squint",
                 mouth="open", fh=(-16 * t + 4, -12 * t + 12), bh=(-20 * t, -16 * t + 10),
                 ff=(8 + 4 * t, 0), bf=(-8, 0))
        p.update(extra)
        out.append(p)
    return out


def recover_poses(hit, n=6, **extra):
    """From the last damage pose back to standing."""
    out = []
    end = dict(NEUTRAL, eyes="half", mouth="flat")
    end.update(extra)
    for i in range(n):
        t = ease((i + 1) / n)
        q = lerp_pose(dict(NEUTRAL, **hit), end, t)
        if t > 0.6:
            q["eyes"] = extra.get("eyes", "open")
            q["mouth"] = extra.get("mouth", "smile")
        out.append(q)
    return out


def dead_poses(n=10, **extra):
    """Hit, topple backwards onto the back, one small bounce, lie still."""
    out = []
    for i in range(n):
        t = i / (n - 1)
        if t < 0.2:
            f = 0.0
            lean = -0.4 * (t / 0.2)
        elif t < 0.7:
            f = -1.45 * ease((t - 0.2) / 0.5)
            lean = -0.4
        elif t < 0.8:
            f = -1.3
            lean = -0.3
        else:
            f = -1.5
            lean = -0.35
        p = dict(fall=f, lean=lean, eyes="x", mouth="open" if t < 0.7 else "o",
                 fh=(-10, -10 - 10 * min(1, t * 3)), bh=(-16, -8 - 10 * min(1, t * 3)),
                 ff=(10 + 6 * min(1, t * 2), -6 * min(1, t * 2)), bf=(-4, 0), noshadow=True)
        p.update(extra)
        out.append(p)
    return out


def steal_poses(reach=-30.0, **extra):
    """Bend down, grab at the ground in front, heave the loot up over the head. Returns
    (poses, holds)."""
    seq = [
        dict(lean=0.25, fh=(14, 14), bh=(10, 16), eyes="open", look=(0.6, 0.8), mouth="grin"),
        dict(lean=0.55, by=3, fh=(20, 24), bh=(16, 26), look=(0.6, 1.0), mouth="grin", sq=0.95),
        dict(lean=0.6, by=4, fh=(18, 26), bh=(14, 28), look=(0.6, 1.0), mouth="grit", sq=0.92),
        dict(lean=0.1, by=-2, fh=(10, reach * 0.3), bh=(14, reach * 0.25), look=(0.5, -0.5), mouth="grin", sq=1.04),
        dict(lean=-0.05, by=0, fh=(5, reach), bh=(10, reach), look=(0.5, -0.6), mouth="grin"),
    ]
    for p in seq:
        p["stow"] = True
        p.update(extra)
    return seq, [2, 3, 4, 3, 3]


def expand(poses, holds):
    """Frame list where pose i is shown holds[i] times (identical frames pack once)."""
    out = []
    for p, h in zip(poses, holds):
        out.extend([p] * h)
    return out


# --- output --------------------------------------------------------------------------------
class Writer:
    """Renders poses of one character into numbered frames of a label; identical poses are
    drawn once and written again (the packer stores them once)."""

    def __init__(self, sheet, asset, char, mirror=False, canvas=CANVAS, scale=1.0, dy=0.0):
        self.sheet, self.asset, self.char = sheet, asset, char
        self.mirror, self.canvas, self.scale, self.dy = mirror, canvas, scale, dy
        self.counts = {}

    def render(self, pose, extra=None):
        surf, ctx = S.new_frame(self.canvas, self.canvas)
        ctx.translate(self.canvas / 2, self.canvas / 2)
        if self.mirror:
            ctx.scale(-1, 1)
        ctx.translate(0, self.dy)
        ctx.scale(self.scale, self.scale)
        self.char.draw(ctx, pose)
        if extra:
            extra(ctx, pose)
        return surf

    def label(self, name, poses, extra=None):
        cache = {}
        for i, p in enumerate(poses):
            key = id(p)
            if key not in cache:
                cache[key] = self.render(p, extra)
            S.save_frame(self.sheet, self.asset, name, i, cache[key])
        self.counts[name] = (len(poses), len(cache))

    def summary(self):
        return "%s: %s" % (self.asset, ", ".join("%s %d" % (k, v[0]) for k, v in self.counts.items()))


def preview(sheet, assets=None):
    """A quick grid of every frame of a sheet (build/art/preview_<sheet>.png)."""
    root = os.path.join(S.FRAMES, sheet)
    files = []
    for a in sorted(os.listdir(root)):
        if assets and a not in assets:
            continue
        for fn in sorted(os.listdir(os.path.join(root, a))):
            if fn.endswith(".png"):
                files.append(os.path.join(root, a, fn))
    cell = 128
    cols = 16
    rows = (len(files) + cols - 1) // cols
    surf, ctx = S.new_frame(cols * cell, rows * cell)
    ctx.set_source_rgb(0.55, 0.75, 0.5)
    ctx.paint()
    for i, f in enumerate(files):
        img = cairo.ImageSurface.create_from_png(f)
        k = cell / max(img.get_width(), img.get_height())
        ctx.save()
        ctx.translate((i % cols) * cell, (i // cols) * cell)
        ctx.scale(k, k)
        ctx.set_source_surface(img)
        ctx.paint()
        ctx.restore()
    out = os.path.join(S.ROOT, "build", "art", "preview_%s.png" % sheet)
    surf.write_to_png(out)
    return out


# --- the attackers' label set ----------------------------------------------------------------
def attack_poses(reach=22.0, **extra):
    """A weapon swing at the wall: ready, wind-up held, strike, impact held, recover. Returns
    (poses, holds); the label lasts 18 frames (0.6 s at 0.033 s a frame)."""
    seq = [
        dict(lean=0.0, fh=(10, 10), wang=0.6, mouth="grin", eyes="angry"),
        dict(lean=-0.15, fh=(-6, -22), wang=-1.6, mouth="grit", eyes="angry", ff=(10, 0), bf=(-9, 0),
             bh=(-8, 14), fbend=-6),
        dict(lean=-0.2, fh=(-12, -28), wang=-2.3, mouth="grit", eyes="angry", ff=(11, 0), bf=(-10, 0),
             bh=(-10, 12), fbend=-6),
        dict(lean=0.2, fh=(reach, -6), wang=0.9, mouth="open", eyes="angry", ff=(13, 0), bf=(-10, 0),
             bh=(8, 12)),
        dict(lean=0.3, by=2, fh=(reach, 6), wang=1.5, mouth="grit", eyes="squint", ff=(14, 0),
             bf=(-11, 0), bh=(10, 14), sq=0.96),
        dict(lean=0.15, fh=(16, 8), wang=1.0, mouth="grin", eyes="angry", ff=(10, 0), bf=(-8, 0)),
        dict(lean=0.05, fh=(11, 10), wang=0.7, mouth="grin", eyes="open"),
    ]
    for p in seq:
        p.update(extra)
    return seq, [2, 2, 4, 1, 4, 3, 2]


def attacker_labels(w, walk_kw=None, idle_kw=None, base=None, extra_labels=None, walk_n=8,
                    dead_n=10, attack=None, lite=False):
    """Every label an attacker plays: walk, attack, idle, steal, return, damage, damageOut,
    dead (once at 0.066 s a frame), flee, stunned. base holds pose keys every pose shares. lite
    keeps the label lengths with fewer distinct pictures (held frames), for crowded sheets."""
    base = dict(base or {})
    walk_kw = dict(walk_kw or {})

    def b(poses):
        out = []
        for p in poses:
            q = dict(base)
            q.update(p)
            out.append(q)
        return out
    walk = b(walk_poses(walk_n, mouth=base.get("mouth", "grin"), wang=-1.1, **walk_kw))
    w.label("walk", walk)
    att, holds = attack or attack_poses()
    w.label("attack", expand(b(att), holds))
    idle = b(idle_poses(4, **(idle_kw or {})))
    for i, p in enumerate(idle):
        p["fh"] = (10, 4 - 1.5 * math.sin(math.pi * i / 2))
        p["wang"] = -0.7
    idle[3]["eyes"] = "closed"
    # 24 frames: a slow breath (0.8 s at 0.033 s a frame) with one blink
    w.label("idle", expand(idle, [7, 7, 7, 3]))
    c = w.char
    reach = -(c.torso_h * c.shoulder[1] + c.neck + c.head_r * 1.55 + 4)
    st, holds = steal_poses(reach)
    w.label("steal", expand(b(st), holds))
    w.label("return", b(carry_poses(walk_n, reach=reach, **{k: v for k, v in walk_kw.items()
                                               if k in ("stride", "lift", "bob")})))
    dmg = b(damage_poses(4, wang=-2.0))
    w.label("damage", dmg)
    moods = {k: v for k, v in base.items() if k in ("eyes", "mouth")}
    if lite:
        w.label("damageOut", expand(b(recover_poses(dmg[-1], 4, **moods)), [1, 2, 2, 1]))
        w.label("dead", expand(b(dead_poses(6, wang=-1.8)), [1, 1, 2, 2, 2, 2]))
        w.label("stunned", expand(b(stunned_poses(4, wang=1.8)), [2, 2, 2, 2]))
    else:
        w.label("damageOut", b(recover_poses(dmg[-1], 6, **moods)))
        w.label("dead", b(dead_poses(dead_n, wang=-1.8)))
        w.label("stunned", b(stunned_poses(8, wang=1.8)))
    w.label("flee", b(flee_poses(walk_n, wang=-0.4)))
    if extra_labels:
        extra_labels(w, b)
