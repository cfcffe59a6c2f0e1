"""The physics gadgets of the puzzle scenes, drawn into sheet misc1 by gen_misc1.py: spring pads and
their heads, fans and their air columns, magnets, teleporters, switches, the pieces that switch
into each other, ropes with their anchors and weights, moving platforms, and the balls, blocks,
floors and clouds the scenes are built from.

Pictures whose height places a companion (a spring's head, a fan's air column) fill their frame from
top to bottom, so that the trimmed drawable is centred on the entity's position."""
import math

from style import *  # noqa: E401,F403

SHEET = "misc1"

SPRING_W, SPRING_H = 64, 40
FAN_W, FAN_H = 72, 36
AIR_W, AIR_H = 64, 180
PORTAL = 72


def save(asset, label, f, surf):
    save_frame(SHEET, asset, label, f, surf)


# --- spring pad ----------------------------------------------------------------------------
def coil(ctx, x, top, bottom, width, turns, col, lw=3.0):
    """A zigzag steel coil from top to bottom, centred on x."""
    pts = [(x, top)]
    n = turns * 2
    for k in range(1, n):
        y = top + (bottom - top) * k / n
        pts.append((x + (width / 2 if k % 2 else -width / 2), y))
    pts.append((x, bottom))
    line(ctx, pts, OUTLINE, lw + 2.5)
    line(ctx, pts, col, lw)


def spring_frame(plate_y, lamp, streaks=0.0):
    """The pad: a wooden base, a coil and the launch plate whose top lies at plate_y."""
    surf, ctx = new_frame(SPRING_W, SPRING_H)
    w, h = SPRING_W, SPRING_H
    base_top = h - 11
    plate_col = RED if lamp else GREY
    coil(ctx, w / 2, plate_y + 7, base_top, 30, 3, STEEL if lamp else GREY_DARK)
    rrect(ctx, 1.5, base_top, w - 3, 9.5, 3)
    fill_stroke(ctx, WOOD, OUTLINE, LINE_THIN)
    line(ctx, [(6, base_top + 4.5), (w - 6, base_top + 4.5)], WOOD_DARK, 1.5)
    rrect(ctx, 3, plate_y + 1, w - 6, 7, 3)
    fill_stroke(ctx, plate_col, OUTLINE, LINE_THIN)
    rrect(ctx, 8, plate_y + 2.5, w - 30, 2, 1)
    fill(ctx, light(plate_col, 0.5))
    circle(ctx, w - 10, base_top + 4.7, 2.4)
    fill_stroke(ctx, HEAL if lamp else RED_DARK, OUTLINE, 1.2)
    if streaks > 0:
        for x in (10, w - 10):
            line(ctx, [(x, plate_y + 12), (x, plate_y + 12 + 10 * streaks)], alpha(WHITE, 0.9), 2)
    return surf


def springs():
    save("gadget_spring", "idle", 0, spring_frame(0, True))
    # Squashed, then flung up and ringing out: six frames of recharge.
    for f, (y, s) in enumerate([(12, 0), (0, 1), (7, 0.5), (0, 0.6), (4, 0.3), (0, 0)]):
        save("gadget_spring", "activate", f, spring_frame(y, True, s))
    save("gadget_spring", "off", 0, spring_frame(14, False))
    # The head is never seen (drawn at alpha 0); its height places it inside the pad's top edge.
    surf, ctx = new_frame(56, 8)
    rrect(ctx, 0.5, 0.5, 55, 7, 3)
    fill(ctx, alpha(RED, 0.5))
    save("gadget_springHead", "", 0, surf)


# --- fan and air column --------------------------------------------------------------------
def fan_frame(phase, on):
    surf, ctx = new_frame(FAN_W, FAN_H)
    w, h = FAN_W, FAN_H
    rrect(ctx, 1.5, 8, w - 3, h - 9.5, 6)
    fill_stroke(ctx, STEEL if on else GREY, OUTLINE, LINE_THIN)
    # The blades seen edge on, turning: three ellipses whose widths follow the phase.
    for k in range(3):
        a = phase + k * 2 * math.pi / 3
        x = w / 2 + math.cos(a) * 18
        rx = 3 + 9 * abs(math.sin(a))
        ellipse(ctx, x, 7, rx, 5)
        fill_stroke(ctx, BLUE_BTN if on else GREY_DARK, OUTLINE, 1.6)
    rrect(ctx, w / 2 - 4, 3, 8, 9, 2)
    fill_stroke(ctx, STEEL_DARK, OUTLINE, 1.6)
    for x in range(10, w - 8, 8):
        line(ctx, [(x, 16), (x, h - 6)], shade(STEEL if on else GREY, 0.75), 2)
    circle(ctx, w - 10, h - 8, 3)
    fill_stroke(ctx, HEAL if on else RED, OUTLINE, 1.2)
    return surf


def air_frame(phase, strength):
    surf, ctx = new_frame(AIR_W, AIR_H)
    rrect(ctx, 0, 0, AIR_W, AIR_H, 14)
    fill(ctx, alpha(ICE, 0.3 * strength + 0.08))
    # Streaks rise through the column; the phase moves them up by a quarter of their spacing.
    gap = 44
    for col, x in enumerate((16, 32, 48)):
        for k in range(-1, AIR_H // gap + 2):
            y0 = AIR_H - (k * gap + phase * gap / 4 + col * 15) % (AIR_H + gap)
            pts = [(x + 4 * math.sin((y0 - t) / 9.0), y0 - t) for t in range(0, 26, 4)]
            pts = [(px, py) for px, py in pts if 2 < py < AIR_H - 2]
            if len(pts) > 1:
                line(ctx, pts, alpha(WHITE, 0.75 * strength), 2.2)
    for k in range(3):
        y = 18 + k * 10
        poly(ctx, [(AIR_W / 2 - 8, y + 6), (AIR_W / 2, y), (AIR_W / 2 + 8, y + 6)], close=False)
        stroke(ctx, alpha(WHITE, 0.6 * strength), 2.5)
    return surf


def fans():
    for f in range(4):
        save("gadget_fan", "on", f, fan_frame(f * math.pi / 6, True))
    save("gadget_fan", "off", 0, fan_frame(0.4, False))
    for f in range(4):
        save("gadget_airflow", "on", f, air_frame(f, 1.0))
    save("gadget_airflow", "off", 0, air_frame(0, 0.15))


# --- magnet and its reach ------------------------------------------------------------------
def magnets():
    surf, ctx = new_frame(56, 56)
    ctx.save()
    ctx.translate(28, 30)
    ctx.new_path()
    ctx.arc(0, 0, 20, math.pi, 2 * math.pi)
    ctx.line_to(20, 22)
    ctx.line_to(9, 22)
    ctx.line_to(9, 0)
    ctx.arc_negative(0, 0, 9, 0, math.pi)
    ctx.line_to(-9, 22)
    ctx.line_to(-20, 22)
    ctx.close_path()
    fill_stroke(ctx, RED, OUTLINE, LINE)
    ctx.restore()
    for x in (8, 37):
        rrect(ctx, x + 0.5, 42, 10, 9, 1.5)
        fill_stroke(ctx, STEEL, OUTLINE, LINE_THIN)
    ctx.new_path()
    ctx.arc(28, 30, 15, math.pi * 1.15, math.pi * 1.5)
    stroke(ctx, light(RED, 0.5), 2.5)
    save("gadget_magnet", "", 0, surf)
    # The reach of a magnet, scaled to its radius by the scene: a dashed ring of radius 64.
    surf, ctx = new_frame(132, 132)
    ctx.set_dash([8, 7])
    circle(ctx, 66, 66, 64)
    stroke(ctx, alpha(RED, 0.55), 2.5)
    save("gadget_ring", "", 0, surf)


# --- teleporters ---------------------------------------------------------------------------
def portal_frame(phase, rim, inner, on, arrows_out):
    surf, ctx = new_frame(PORTAL, PORTAL)
    c = PORTAL / 2
    circle(ctx, c, c, c - 3)
    fill_stroke(ctx, shade(inner, 0.55) if on else GREY_DARK, OUTLINE, LINE)
    if on:
        # Spiral arms turning with the phase.
        for k in range(3):
            pts = []
            for t in range(0, 28):
                r = 4 + t * 0.95
                a = phase + k * 2 * math.pi / 3 + t * 0.22 * (-1 if arrows_out else 1)
                pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
            line(ctx, pts, light(inner, 0.3), 3)
        circle(ctx, c, c, 5)
        fill(ctx, WHITE)
    circle(ctx, c, c, c - 3)
    stroke(ctx, rim if on else GREY, 5)
    circle(ctx, c, c, c - 3)
    stroke(ctx, OUTLINE, 1.5)
    if arrows_out:
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            x, y = c + math.cos(a) * (c - 3), c + math.sin(a) * (c - 3)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(a)
            poly(ctx, [(-3, -5), (4, 0), (-3, 5)])
            fill_stroke(ctx, WHITE if on else GREY, OUTLINE, 1.2)
            ctx.restore()
    return surf


def teleporters():
    for f in range(4):
        save("gadget_teleporter", "on", f, portal_frame(f * math.pi / 6, MAGIC, MAGIC, True, False))
    save("gadget_teleporter", "off", 0, portal_frame(0, MAGIC, MAGIC, False, False))
    for f in range(4):
        save("gadget_teleporterOut", "on", f, portal_frame(-f * math.pi / 6, FIRE, BLUE_BTN, True, True))
    save("gadget_teleporterOut", "off", 0, portal_frame(0, FIRE, BLUE_BTN, False, True))


# --- switch --------------------------------------------------------------------------------
def switch_frame(on):
    surf, ctx = new_frame(56, 56)
    rrect(ctx, 3, 20, 50, 33, 7)
    fill_stroke(ctx, WOOD, OUTLINE, LINE)
    rrect(ctx, 9, 26, 38, 21, 5)
    fill_stroke(ctx, WOOD_DARK, OUTLINE, LINE_THIN)
    # The lever leans left when on, right when off.
    a = -0.55 if on else 0.55
    tip = (28 + math.sin(a) * 26, 40 - math.cos(a) * 26)
    line(ctx, [(28, 40), tip], OUTLINE, 6.5)
    line(ctx, [(28, 40), tip], STEEL, 3.5)
    circle(ctx, tip[0], tip[1], 7)
    fill_stroke(ctx, GREEN_BTN if on else RED, OUTLINE, LINE_THIN)
    circle(ctx, tip[0] - 2, tip[1] - 2, 2.2)
    fill(ctx, WHITE)
    ellipse(ctx, 28, 41, 9, 4)
    fill_stroke(ctx, STEEL_DARK, OUTLINE, LINE_THIN)
    return surf


def switches():
    save("gadget_switch", "idle", 0, switch_frame(True))
    save("gadget_switch", "off", 0, switch_frame(False))


# --- bodies: ball, balloon, crate, stone, blocks, floor, platform ---------------------------
def bodies():
    surf, ctx = new_frame(32, 32)
    circle(ctx, 16, 16, 14)
    fill(ctx, WHITE)
    for k, col in enumerate([RED, BLUE_BTN, FLOWER_YELLOW]):
        ctx.save()
        circle(ctx, 16, 16, 14)
        ctx.clip()
        ctx.move_to(16, 16)
        ctx.arc(16, 16, 16, k * 2 * math.pi / 3, k * 2 * math.pi / 3 + math.pi / 3)
        ctx.close_path()
        fill(ctx, col)
        ctx.restore()
    circle(ctx, 16, 16, 14)
    stroke(ctx, OUTLINE, LINE_THIN)
    circle(ctx, 11, 10, 3)
    fill(ctx, alpha(WHITE, 0.8))
    save("gadget_ball", "", 0, surf)

    surf, ctx = new_frame(40, 64)
    line(ctx, [(20, 40), (17, 50), (22, 56), (19, 63)], OUTLINE, 1.6)
    shaded(ctx, lambda c: ellipse(c, 20, 20, 16, 19), MUSHROOM, 4, 3, lw=LINE_THIN,
           hi=lambda c: ellipse(c, 14, 12, 4, 6, -0.4))
    poly(ctx, [(16, 41), (24, 41), (20, 37)])
    fill_stroke(ctx, MUSHROOM, OUTLINE, 1.6)
    save("gadget_balloon", "", 0, surf)

    surf, ctx = new_frame(48, 48)
    rrect(ctx, 1.5, 1.5, 45, 45, 3)
    fill_stroke(ctx, WOOD, OUTLINE, LINE)
    rrect(ctx, 7, 7, 34, 34, 2)
    fill_stroke(ctx, WOOD_LIGHT, shade(WOOD, 0.7), 2)
    line(ctx, [(9, 39), (39, 9)], WOOD_DARK, 5)
    line(ctx, [(9, 39), (39, 9)], WOOD, 2.5)
    for x, y in [(5, 5), (43, 5), (5, 43), (43, 43)]:
        circle(ctx, x, y, 1.5)
        fill(ctx, OUTLINE)
    save("gadget_crate", "", 0, surf)

    surf, ctx = new_frame(48, 48)
    shaded(ctx, lambda c: rrect(c, 1.5, 1.5, 45, 45, 9), STONE, 5, 5, lw=LINE,
           hi=lambda c: rrect(c, 6, 6, 14, 8, 4))
    line(ctx, [(14, 30), (22, 26), (26, 34)], STONE_DARK, 2)
    save("gadget_stone", "", 0, surf)

    surf, ctx = new_frame(48, 48)
    ctx.rectangle(0, 0, 48, 48)
    fill(ctx, BRICK)
    for row in range(4):
        y = row * 12
        line(ctx, [(0, y), (48, y)], BRICK_DARK, 2)
        for x in range(-12 + (row % 2) * 12, 48, 24):
            line(ctx, [(x, y), (x, y + 12)], BRICK_DARK, 2)
    ctx.rectangle(1, 1, 46, 46)
    stroke(ctx, OUTLINE, 2)
    save("gadget_block", "", 0, surf)

    surf, ctx = new_frame(256, 24)
    ctx.rectangle(0, 6, 256, 18)
    fill(ctx, SOIL)
    for x in range(6, 256, 22):
        circle(ctx, x, 17 + (x % 3), 1.6)
        fill(ctx, SOIL_DARK)
    ctx.rectangle(0, 0, 256, 8)
    fill(ctx, GRASS)
    for x in range(0, 256, 8):
        poly(ctx, [(x, 8), (x + 4, 11), (x + 8, 8)])
        fill(ctx, GRASS)
    ctx.rectangle(1, 1, 254, 22)
    stroke(ctx, OUTLINE, 2)
    save("gadget_floor", "", 0, surf)

    surf, ctx = new_frame(128, 24)
    rrect(ctx, 1.5, 3, 125, 18, 5)
    fill_stroke(ctx, WOOD, OUTLINE, LINE)
    for x in (32, 64, 96):
        line(ctx, [(x, 5), (x, 19)], WOOD_DARK, 1.6)
    for x in (3, 109):
        rrect(ctx, x, 1.5, 16, 21, 4)
        fill_stroke(ctx, STEEL, OUTLINE, LINE_THIN)
        circle(ctx, x + 8, 12, 2.5)
        fill(ctx, STEEL_DARK)
    save("gadget_platform", "", 0, surf)

    # A cloud for things that drift with no body.
    surf, ctx = new_frame(96, 52)
    for x, y, r in ((26, 32, 16), (46, 22, 20), (68, 28, 17), (80, 36, 12), (16, 38, 10)):
        circle(ctx, x, y, r)
    ctx.rectangle(16, 32, 66, 16)
    fill(ctx, OUTLINE)
    for x, y, r in ((26, 32, 14), (46, 22, 18), (68, 28, 15), (80, 36, 10), (16, 38, 8)):
        circle(ctx, x, y, r)
    ctx.rectangle(16, 32, 66, 14)
    fill(ctx, CLOUD)
    ctx.rectangle(12, 42, 74, 4)
    fill(ctx, shade(CLOUD, 0.9))
    save("gadget_cloud", "", 0, surf)


# --- rope ----------------------------------------------------------------------------------
def ropes():
    # One link of braided rope; neighbours overlap by 6 px at their ends, where their pins go.
    surf, ctx = new_frame(12, 30)
    rrect(ctx, 2, 0.5, 8, 29, 4)
    fill_stroke(ctx, hexc("c89a5c"), OUTLINE, 1.6)
    for y in range(3, 29, 5):
        line(ctx, [(2.5, y), (9.5, y + 3)], hexc("8a6336"), 1.4)
    save("gadget_ropeSegment", "", 0, surf)

    surf, ctx = new_frame(28, 28)
    circle(ctx, 14, 14, 12)
    fill_stroke(ctx, STEEL_DARK, OUTLINE, LINE_THIN)
    circle(ctx, 14, 14, 6)
    fill_stroke(ctx, STEEL, OUTLINE, LINE_THIN)
    circle(ctx, 14, 14, 2.2)
    fill(ctx, OUTLINE)
    save("gadget_anchor", "", 0, surf)

    surf, ctx = new_frame(48, 44)
    ctx.arc(24, 9, 7, math.pi, 2 * math.pi)
    stroke(ctx, OUTLINE, 5)
    ctx.arc(24, 9, 7, math.pi, 2 * math.pi)
    stroke(ctx, STEEL_DARK, 2.5)
    poly(ctx, [(10, 12), (38, 12), (46, 42), (2, 42)])
    fill_stroke(ctx, hexc("4a4f57"), OUTLINE, LINE)
    text(ctx, "1t", 24, 28, 14, WHITE, OUTLINE)
    save("gadget_weight", "", 0, surf)


def draw():
    springs()
    fans()
    magnets()
    teleporters()
    switches()
    bodies()
    ropes()
