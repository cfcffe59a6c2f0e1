#!/usr/bin/python3
"""Sheet "enemies1": the goblin, the imp who teleports, the orc and the snake.

Attackers face LEFT, towards the player: they are drawn facing right and mirrored. Origin 30 px
above the foot line at the body's axis; the feet stand on the foot line in every frame, so the
bottom edge of a trimmed frame is the line the grab point uses.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style as S  # noqa: E402
import chars_rig as R  # noqa: E402
from chars_rig import FOOT, Writer, expand  # noqa: E402

SHEET = "enemies1"


class Attacker(R.Biped):
    """A biped with a one-handed weapon, stowed on the back while its paws carry loot."""

    def weapon(self, ctx):
        pass

    def draw_weapon_at(self, ctx, at, ang):
        ctx.save()
        ctx.translate(*at)
        ctx.rotate(ang)
        self.weapon(ctx)
        ctx.restore()

    def draw_back_item(self, ctx, p):
        if p.get("stow"):
            at = self.body_pt(p, -self.torso_w * 0.5, -self.torso_h * 0.1)
            self.draw_weapon_at(ctx, at, -1.0 + p["lean"])

    def draw_front_item(self, ctx, p):
        if not p.get("stow"):
            self.draw_weapon_at(ctx, self.hand_pt(p, 1), p["wang"] + p["lean"] * 0.5)
            h = self.hand_pt(p, 1)
            self.draw_hand(ctx, p, h, 1)


def club(ctx, length=34, col=S.WOOD):
    ctx.move_to(-3, 6)
    ctx.line_to(3, 6)
    ctx.line_to(7, -length)
    ctx.curve_to(9, -length - 12, -9, -length - 12, -7, -length)
    ctx.close_path()
    S.fill_stroke(ctx, col)
    for y in (-length * 0.5, -length * 0.8):
        S.circle(ctx, 2, y, 1.8)
        S.fill(ctx, S.shade(col, 0.7))


# --- goblin ----------------------------------------------------------------------------------
class Goblin(Attacker):
    leg_len = 16.0
    leg_w = 8.0
    torso_w = 17.0
    torso_h = 30.0
    head_r = 19.0
    neck = 0.0
    arm_w = 6.5
    hand_r = 5.0
    fur = S.SKIN_GREEN
    lid = S.shade(S.SKIN_GREEN, 0.8)
    tunic = S.hexc("9b6b3f")
    foot_colour = S.hexc("6b4a2b")

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]
        ctx.save()
        ctx.translate(*c)
        ctx.rotate(p["lean"])

        def tunic(c2):
            c2.move_to(-rx * 0.8, -ry)
            c2.line_to(rx * 0.8, -ry)
            c2.line_to(rx * 1.15, ry * 0.9)
            for i in range(6):
                x = rx * 1.15 - (i + 0.5) * rx * 2.3 / 6
                c2.line_to(x, ry * (1.25 if i % 2 == 0 else 0.95))
            c2.line_to(-rx * 1.15, ry * 0.9)
            c2.close_path()
        R.shape(ctx, tunic, self.tunic)
        ctx.rectangle(-rx * 1.0, ry * 0.1, rx * 2.0, 5)
        S.fill_stroke(ctx, S.WOOD_DARK, S.OUTLINE, S.LINE_THIN)
        ctx.restore()

    def draw_head(self, ctx, p, c):
        r = self.head_r
        # big pointed ears swept back
        for ex, col in ((-0.2, S.shade(self.fur, 0.85)), (0.15, self.fur)):
            S.poly(ctx, [(ex * r - 4, -r * 0.35), (ex * r - r * 1.35, -r * 0.8), (ex * r + 2, r * 0.1)])
            S.fill_stroke(ctx, col)
        R.oval(ctx, 0, 0, r, r * 0.92, self.fur)
        S.poly(ctx, [(r * 0.75, -r * 0.15), (r * 1.45, r * 0.2), (r * 0.8, r * 0.35)])
        S.fill_stroke(ctx, self.fur)
        R.eye(ctx, r * 0.35, -r * 0.2, r * 0.26, p["eyes"], p["look"], self.lid, white=S.hexc("fff3a0"))
        R.eye(ctx, r * 0.8, -r * 0.22, r * 0.19, p["eyes"], p["look"], self.lid, white=S.hexc("fff3a0"))
        R.mouth(ctx, r * 0.55, r * 0.5, r * 0.5, p["mouth"])
        if p["mouth"] in ("grin", "smile", "flat"):
            S.poly(ctx, [(r * 0.4, r * 0.42), (r * 0.48, r * 0.62), (r * 0.56, r * 0.42)])
            S.fill_stroke(ctx, S.WHITE, S.OUTLINE, 1.2)

    def weapon(self, ctx):
        club(ctx, 30)


# --- imp (teleports) -----------------------------------------------------------------------
class Imp(Attacker):
    leg_len = 18.0
    leg_w = 7.5
    torso_w = 16.0
    torso_h = 32.0
    head_r = 19.0
    neck = 1.0
    arm_w = 6.0
    hand_r = 4.8
    fur = S.SKIN_RED
    lid = S.shade(S.SKIN_RED, 0.8)
    foot_colour = S.hexc("3a2a2a")

    def draw_foot(self, ctx, p, at, side):
        col = self.foot_colour if side > 0 else S.shade(self.foot_colour, 0.85)
        S.poly(ctx, [(at[0] - 5, at[1] - 3), (at[0] + 8, at[1] - 3), (at[0] + 5, at[1] + 4), (at[0] - 5, at[1] + 4)])
        S.fill_stroke(ctx, col)

    def draw_tail(self, ctx, p):
        b = self.body_pt(p, -self.torso_w * 0.7, -4)
        sw = 6 * math.sin(2 * math.pi * p["phase"])
        tip = (b[0] - 26, b[1] - 22 + sw)
        ctx.move_to(*b)
        ctx.curve_to(b[0] - 22, b[1] + 12, b[0] - 34, b[1] - 4, *tip)
        S.stroke(ctx, S.OUTLINE, 7)
        ctx.move_to(*b)
        ctx.curve_to(b[0] - 22, b[1] + 12, b[0] - 34, b[1] - 4, *tip)
        S.stroke(ctx, S.shade(self.fur, 0.85), 3.5)
        S.poly(ctx, [(tip[0], tip[1] - 8), (tip[0] + 6, tip[1] + 3), (tip[0] - 6, tip[1] + 4)])
        S.fill_stroke(ctx, S.shade(self.fur, 0.85), S.OUTLINE, S.LINE_THIN)
        # little bat wings
        w0 = self.body_pt(p, -4, -self.torso_h * 0.8)
        flap = 0.25 * math.sin(4 * math.pi * p["phase"])
        ctx.save()
        ctx.translate(*w0)
        ctx.rotate(-0.3 + flap)
        S.poly(ctx, [(0, 0), (-14, -22), (-20, -14), (-28, -12), (-26, -2), (-30, 4), (-10, 4)])
        S.fill_stroke(ctx, S.hexc("6b2230"))
        ctx.restore()

    def draw_torso(self, ctx, p):
        c = self.body_pt(p, 0, -self.torso_h * 0.5)
        rx, ry = self.torso_w / math.sqrt(p["sq"]), self.torso_h * 0.5 * p["sq"]
        R.oval(ctx, c[0], c[1], rx, ry, self.fur, p["lean"])
        ctx.save()
        ctx.translate(*c)
        ctx.rotate(p["lean"])
        S.ellipse(ctx, rx * 0.35, ry * 0.15, rx * 0.55, ry * 0.65)
        S.fill(ctx, S.light(self.fur, 0.35))
        S.rrect(ctx, -rx * 1.05, ry * 0.35, rx * 2.1, ry * 0.65, 4)
        S.fill_stroke(ctx, S.hexc("3a2a2a"), S.OUTLINE, S.LINE_THIN)
        ctx.restore()

    def draw_head(self, ctx, p, c):
        r = self.head_r
        for hx, col in ((-0.35, S.shade(S.CREAM, 0.8)), (0.25, S.CREAM)):
            ctx.move_to(hx * r - 6, -r * 0.7)
            ctx.curve_to(hx * r - 6, -r * 1.3, hx * r + 2, -r * 1.6, hx * r + 8, -r * 1.75)
            ctx.curve_to(hx * r + 4, -r * 1.3, hx * r + 6, -r * 1.0, hx * r + 6, -r * 0.75)
            ctx.close_path()
            S.fill_stroke(ctx, col)
        R.oval(ctx, 0, 0, r, r * 0.95, self.fur)
        S.poly(ctx, [(r * 0.8, -r * 0.1), (r * 1.3, r * 0.15), (r * 0.85, r * 0.3)])
        S.fill_stroke(ctx, self.fur)
        R.eye(ctx, r * 0.35, -r * 0.18, r * 0.25, p["eyes"], p["look"], self.lid, white=S.hexc("ffe96a"))
        R.eye(ctx, r * 0.78, -r * 0.2, r * 0.18, p["eyes"], p["look"], self.lid, white=S.hexc("ffe96a"))
        if p["eyes"] in ("open", "angry", "wide"):
            S.line(ctx, [(r * 0.1, -r * 0.55), (r * 0.6, -r * 0.35)], S.OUTLINE, 2.6)
        R.mouth(ctx, r * 0.55, r * 0.5, r * 0.5, p["mouth"])
        # pointy beard
        S.poly(ctx, [(r * 0.2, r * 0.75), (r * 0.55, r * 0.8), (r * 0.3, r * 1.3)])
        S.fill_stroke(ctx, S.hexc("3a2a2a"), S.OUTLINE, S.LINE_THIN)

    def weapon(self, ctx):
        S.line(ctx, [(0, 12), (0, -40)], S.OUTLINE, 6)
        S.line(ctx, [(0, 12), (0, -40)], S.WOOD_DARK, 3)
        for x in (-8, 0, 8):
            S.poly(ctx, [(x - 3, -40), (x, -54 if x == 0 else -50), (x + 3, -40)])
            S.fill_stroke(ctx, S.STEEL, S.OUTLINE, S.LINE_THIN)
        S.rrect(ctx, -10, -42, 20, 5, 2)
        S.fill_stroke(ctx, S.STEEL, S.OUTLINE, S.LINE_THIN)


# --- orc -----------------------------------------------------------------------------------
class Orc(Attacker):
    leg_len = 24.0
    leg_w = 13.0
    torso_w = 29.0
    torso_h = 50.0
    head_r = 23.0
    neck = -4.0
    arm_w = 12.0
    hand_r = 8.0
    fur = S.hexc("7fa35a")
    lid = S.hexc("5e7d40")
    leg_colour = S.hexc("6b5440")
    foot_colour = S.hexc("4a3a2c")
    bend_arm = 9.0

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
        # leather jerkin with iron studs and a belt
        ctx.rectangle(-rx - 2, -ry * 0.5, 2 * rx + 4, ry * 1.6)
        S.fill_stroke(ctx, S.hexc("7a5a3c"), S.OUTLINE, S.LINE)
        ctx.rectangle(-rx - 2, ry * 0.35, 2 * rx + 4, 8)
        S.fill_stroke(ctx, S.hexc("4a3a2c"), S.OUTLINE, S.LINE_THIN)
        S.rrect(ctx, rx * 0.2, ry * 0.32, 10, 10, 2)
        S.fill_stroke(ctx, S.STEEL, S.OUTLINE, S.LINE_THIN)
        for x, y in ((-0.5, -0.2), (0.0, -0.3), (0.5, -0.2), (-0.3, 0.1), (0.3, 0.1)):
            S.circle(ctx, rx * x, ry * y, 2.2)
            S.fill_stroke(ctx, S.STEEL, S.OUTLINE, 1.2)
        ctx.restore()
        body(ctx)
        S.stroke(ctx)
        # shoulder pad
        sp = self.shoulder_pt(p, 1)
        S.ellipse(ctx, sp[0] - 2, sp[1] - 2, 13, 9, p["lean"] - 0.2)
        S.fill_stroke(ctx, S.STEEL_DARK)

    def draw_head(self, ctx, p, c):
        r = self.head_r
        S.poly(ctx, [(-r * 0.6, -r * 0.2), (-r * 1.3, -r * 0.5), (-r * 0.5, r * 0.2)])
        S.fill_stroke(ctx, S.shade(self.fur, 0.85))
        def head(c2):
            c2.move_to(-r, 0)
            c2.curve_to(-r, -r * 1.1, r * 0.9, -r * 1.1, r, -r * 0.1)
            c2.curve_to(r * 1.25, r * 0.2, r * 1.2, r * 0.9, r * 0.4, r * 1.0)
            c2.curve_to(-r * 0.4, r * 1.05, -r, r * 0.6, -r, 0)
            c2.close_path()
        R.shape(ctx, head, self.fur)
        # iron helmet with a nose guard
        ctx.move_to(-r * 1.05, -r * 0.2)
        ctx.curve_to(-r * 1.05, -r * 1.3, r * 1.0, -r * 1.3, r * 1.02, -r * 0.25)
        ctx.close_path()
        S.fill_stroke(ctx, S.STEEL)
        S.rrect(ctx, -r * 1.1, -r * 0.35, r * 2.15, r * 0.2, 2)
        S.fill_stroke(ctx, S.STEEL_DARK, S.OUTLINE, S.LINE_THIN)
        for sx in (-0.7, -0.2, 0.3):
            S.poly(ctx, [(r * sx - 4, -r * 0.95), (r * sx, -r * 1.45), (r * sx + 4, -r * 0.98)])
            S.fill_stroke(ctx, S.CREAM, S.OUTLINE, S.LINE_THIN)
        R.eye(ctx, r * 0.35, -r * 0.02, r * 0.2, p["eyes"], p["look"], self.lid, white=S.hexc("ffd9a0"))
        R.eye(ctx, r * 0.78, -r * 0.04, r * 0.15, p["eyes"], p["look"], self.lid, white=S.hexc("ffd9a0"))
        S.line(ctx, [(r * 0.1, -r * 0.25), (r * 0.95, -r * 0.2)], S.OUTLINE, 3.5)
        R.mouth(ctx, r * 0.55, r * 0.62, r * 0.6, p["mouth"])
        for tx in (0.3, 0.8):
            S.poly(ctx, [(r * tx - 3, r * 0.6), (r * tx, r * 0.25), (r * tx + 3, r * 0.6)])
            S.fill_stroke(ctx, S.CREAM, S.OUTLINE, 1.5)

    def weapon(self, ctx):
        S.line(ctx, [(0, 14), (0, -52)], S.OUTLINE, 8)
        S.line(ctx, [(0, 14), (0, -52)], S.WOOD_DARK, 4.5)
        ctx.move_to(2, -54)
        ctx.curve_to(22, -62, 28, -42, 24, -26)
        ctx.curve_to(16, -34, 8, -34, 2, -32)
        ctx.close_path()
        S.fill_stroke(ctx, S.STEEL)
        ctx.move_to(22, -56)
        ctx.curve_to(28, -46, 28, -36, 24, -28)
        S.stroke(ctx, S.WHITE, 2)
        S.poly(ctx, [(-2, -50), (-12, -46), (-2, -38)])
        S.fill_stroke(ctx, S.STEEL_DARK)


# --- snake ----------------------------------------------------------------------------------
class Snake:
    """A snake drawn along a spine from the tail (left) to the head (right, raised)."""
    skin = S.hexc("6fbf4a")
    belly = S.hexc("e8e08a")
    spots = S.hexc("3f7d2e")
    lid = S.hexc("4f9a36")

    def spine(self, p):
        ph = p["phase"] * 2 * math.pi
        amp = p.get("amp", 5.0)
        length = p.get("length", 1.0)
        rise = p.get("rise", 40.0)
        lunge = p.get("lunge", 0.0)
        pts = []
        n = 24
        for i in range(n + 1):
            s = i / n
            x = (-46 + 56 * s) * length + (lunge * max(0.0, s - 0.6) / 0.4)
            y = FOOT - 9 - amp * math.sin(2 * math.pi * 1.3 * s - ph) * (1 - s * 0.7)
            if s > 0.62:
                k = (s - 0.62) / 0.38
                y -= rise * R.ease(k)
                x += p.get("neck_x", 6.0) * math.sin(math.pi * k)
            pts.append((x, y))
        return pts

    def draw(self, ctx, p):
        pose = dict(R.NEUTRAL)
        pose.update(p)
        p = pose
        if not p.get("noshadow"):
            S.shadow(ctx, -10, FOOT + 1, 38, 5, 0.22)
        ctx.save()
        # the belly lies on the ground: nothing reaches below the shadow, so the bottom of every
        # frame stays on the same line
        ctx.rectangle(-200, -200, 400, 200 + FOOT + 4)
        ctx.clip()
        pts = self.spine(p)
        flat = p.get("flat", 0.0)
        if flat:
            pts = [(x, R.lerp(y, FOOT - 8, flat)) for x, y in pts]
        n = len(pts) - 1
        left, right = [], []
        for i, (x, y) in enumerate(pts):
            a = pts[max(0, i - 1)]
            b = pts[min(n, i + 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1
            nx, ny = -dy / ln, dx / ln
            s = i / n
            wdt = 2.5 + 9.5 * math.sin(math.pi * min(1.0, s * 1.15)) ** 0.6 if s < 0.9 else 8
            left.append((x + nx * wdt, y + ny * wdt))
            right.append((x - nx * wdt, y - ny * wdt))
        outline = left + right[::-1]

        def body(c):
            S.poly(c, outline)
        body(ctx)
        S.fill_stroke(ctx, self.skin, S.OUTLINE, S.LINE)
        ctx.save()
        body(ctx)
        ctx.clip()
        S.poly(ctx, [(x + (l[0] - x) * 0.2, y + (l[1] - y) * 0.2) for (x, y), l in zip(pts, left)]
               + left[::-1])
        S.fill(ctx, self.belly)
        for i in range(3, n - 3, 3):
            x, y = pts[i]
            S.ellipse(ctx, x - (left[i][0] - x) * 0.3, y - (left[i][1] - y) * 0.3, 3.5, 2.5)
            S.fill(ctx, self.spots)
        ctx.restore()
        body(ctx)
        S.stroke(ctx, S.OUTLINE, S.LINE)
        # the head at the end of the neck
        hx, hy = pts[-1]
        ctx.save()
        ctx.translate(hx + 6, hy)
        ctx.rotate(p["tilt"])
        r = 15.0
        jaw = p.get("jaw", 0.0)
        if jaw > 0:
            S.poly(ctx, [(-6, 4), (r * 1.5, 6 + jaw * 10), (r * 1.3, 10 + jaw * 12), (-6, 10)])
            S.fill_stroke(ctx, S.shade(self.skin, 0.85))
            S.poly(ctx, [(r * 0.6, 6), (r * 1.4, 7 + jaw * 9), (r * 0.7, 10)])
            S.fill(ctx, S.RED_DARK)
        def head(c):
            c.move_to(-r, 0)
            c.curve_to(-r, -r * 1.1, r * 0.6, -r * 1.1, r * 1.6, -r * 0.2)
            c.curve_to(r * 1.8, r * 0.2, r * 1.4, r * 0.55, r * 0.6, r * 0.6)
            c.curve_to(-r * 0.2, r * 0.7, -r, r * 0.6, -r, 0)
            c.close_path()
        R.shape(ctx, head, self.skin)
        R.eye(ctx, r * 0.35, -r * 0.35, r * 0.36, p["eyes"], p["look"], self.lid, white=S.hexc("ffe96a"))
        if p["eyes"] in ("open", "angry"):
            S.line(ctx, [(r * 0.0, -r * 0.8), (r * 0.7, -r * 0.55)], S.OUTLINE, 2.5)
        S.circle(ctx, r * 1.45, -r * 0.15, 1.5)
        S.fill(ctx, S.OUTLINE)
        if p.get("tongue"):
            S.line(ctx, [(r * 1.6, r * 0.25), (r * 2.3, r * 0.3)], S.RED, 2.2)
            S.line(ctx, [(r * 2.3, r * 0.3), (r * 2.7, r * 0.1)], S.RED, 1.8)
            S.line(ctx, [(r * 2.3, r * 0.3), (r * 2.7, r * 0.5)], S.RED, 1.8)
        if p["mouth"] in ("grin", "smile"):
            ctx.move_to(r * 0.5, r * 0.35)
            ctx.curve_to(r * 0.9, r * 0.5, r * 1.3, r * 0.35, r * 1.5, r * 0.15)
            S.stroke(ctx, S.OUTLINE, 1.8)
        ctx.restore()
        for fx in p["fx"]:
            if fx == "stars":
                R.dizzy_stars(ctx, hx + 8, hy - 20, 14, p["phase"])
            elif fx == "sweat":
                R.drop(ctx, hx - 6, hy - 14, 3, S.ICE)
        ctx.restore()


def snake_labels(w):
    walk = [dict(phase=i / 8, amp=6, rise=36, tongue=(i % 4 == 0), mouth="grin") for i in range(8)]
    w.label("walk", walk)
    att = [dict(rise=40, lunge=-10, neck_x=-4, eyes="angry", mouth="grin"),
           dict(rise=46, lunge=-16, neck_x=-10, eyes="angry", jaw=0.4, tilt=-0.2),
           dict(rise=24, lunge=26, neck_x=10, eyes="angry", jaw=1.0, tilt=0.3),
           dict(rise=20, lunge=28, neck_x=12, eyes="squint", jaw=0.2, tilt=0.35),
           dict(rise=34, lunge=6, eyes="angry", mouth="grin")]
    w.label("attack", expand(att, [3, 4, 2, 5, 4]))
    idle = [dict(phase=0.1 * math.sin(2 * math.pi * i / 4), amp=3, rise=38 + 2 * math.sin(2 * math.pi * i / 4),
                 tilt=0.05 * math.sin(2 * math.pi * i / 4), tongue=(i == 1), mouth="grin") for i in range(4)]
    idle[3]["eyes"] = "closed"
    w.label("idle", expand(idle, [7, 7, 7, 3]))
    st = [dict(rise=20, lunge=10, tilt=0.5, look=(0.5, 1.0), mouth="grin"),
          dict(rise=2, lunge=18, tilt=0.7, look=(0.5, 1.0), jaw=0.5),
          dict(rise=0, lunge=20, tilt=0.75, look=(0.5, 1.0), mouth="flat"),
          dict(rise=34, lunge=6, tilt=-0.1, look=(0.3, -0.8), mouth="grin"),
          dict(rise=52, lunge=0, tilt=-0.25, look=(0.3, -1.0), mouth="grin")]
    w.label("steal", expand(st, [2, 3, 4, 3, 3]))
    # loot carried on the raised head
    w.label("return", [dict(phase=i / 8, amp=6, rise=52, tilt=-0.25, look=(0.3, -1.0), mouth="grin")
                       for i in range(8)])
    dmg = [dict(rise=44, lunge=-14, tilt=-0.5 * t, eyes="x" if i == 0 else "squint", jaw=0.5, amp=3)
           for i, t in enumerate((0.5, 0.8, 1.0, 1.0))]
    w.label("damage", dmg)
    w.label("damageOut", [R.lerp_pose(dmg[-1], dict(rise=38, lunge=0, tilt=0.0, jaw=0.0, amp=5, eyes="open",
                                                    mouth="grin"), R.ease((i + 1) / 6)) for i in range(6)])
    dead = []
    for i in range(10):
        t = i / 9
        dead.append(dict(rise=R.lerp(44, 0, R.ease(min(1, t * 1.6))), lunge=-6 * t, tilt=1.2 * R.ease(t),
                         eyes="x", jaw=0.6, tongue=t > 0.5, flat=R.ease(t) * 0.9, noshadow=True))
    w.label("dead", dead)
    w.label("flee", [dict(phase=i / 8, amp=8, rise=28, tilt=0.15, eyes="wide", jaw=0.6, fx=("sweat",),
                          look=(-0.8, 0), length=1.05) for i in range(8)])
    w.label("stunned", [dict(phase=i / 8, amp=2, rise=34, tilt=0.3 * math.sin(2 * math.pi * i / 8),
                             neck_x=6 + 5 * math.sin(2 * math.pi * i / 8), eyes="spiral", tongue=True,
                             fx=("stars",)) for i in range(8)])


def main():
    S.clear_sheet(SHEET)
    ws = []
    w = Writer(SHEET, "enemy_goblin1", Goblin(), mirror=True)
    R.attacker_labels(w, walk_kw=dict(stride=8, lift=6, bob=3, swing=8, lean=0.1))
    ws.append(w)
    w = Writer(SHEET, "enemy_jumperBeast", Imp(), mirror=True)
    R.attacker_labels(w, walk_kw=dict(stride=9, lift=9, bob=6, swing=8, lean=0.12))
    ws.append(w)
    w = Writer(SHEET, "enemy_orc", Orc(), mirror=True, canvas=320)
    R.attacker_labels(w, walk_kw=dict(stride=12, lift=6, bob=3, swing=10, lean=0.06, arm_down=28),
                      base=dict(mouth="grit"))
    ws.append(w)
    w = Writer(SHEET, "enemy_snake", Snake(), mirror=True)
    snake_labels(w)
    ws.append(w)
    for w in ws:
        print(w.summary())


if __name__ == "__main__":
    main()
