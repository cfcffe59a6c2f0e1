#!/usr/bin/python3
"""Writes the physics gadgets' demonstration scenes, "level1" to "level8", into data/scenes/ (or the
folder given). docs/gadget-scenes.md lists what each shows. The scenes use the gadget prefabs of
config/prefabs.xml; the world has no gravity, so what falls is pulled by an impulse gainer of its own.

    tools/scenes/gadget_scenes.py [FOLDER]
"""
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "scenes")
BROWN = 0x2b1d14  # the captions' colour, the pictures' outline


def text_of(v):
    """A field's attribute text: Booleans in lower case, numbers without trailing zeros."""
    if isinstance(v, bool):
        return str(v).lower()
    if isinstance(v, float):
        s = f"{v:.4f}".rstrip('0').rstrip('.')
        return s if s not in ('-0', '') else '0'
    return str(v)


def comp(cls, **fields):
    """One component element of the class, its fields as attributes."""
    return f'<component cclass="{cls}"' + "".join(f' {k}="{text_of(v)}"' for k, v in fields.items()) + '/>'


class Scene:
    """A scene document: a camera, the dawn background and the title, then what the scene adds."""

    def __init__(self, name, title, what):
        self.name, self.lines = name, []
        self.lines.append(f'<!-- {title}: {what} -->')
        self.raw([comp('brenvale.components::Transform', x=0, y=0), comp('brenvale.components::Viewport'),
                  comp('brenvale.components::EditorProperties', id='camera')])
        self.raw([comp('brenvale.components::Transform', x=400, y=250),
                  comp('brenvale.components::SpriteRenderer', drawable="{asset:'bg'}", layer=0),
                  comp('brenvale.components::EditorProperties', id='background')])
        self.text(title, 400, 28, 30)

    def raw(self, comps):
        self.lines.append("  <entity>" + "".join(comps) + "</entity>")

    def body(self, x, y, id_, asset, layer, kind, width, height, material, group, gadgets):
        """An entity with a box body that no prefab gives, its gadget components after the body's."""
        self.raw([comp('brenvale.components::Transform', x=x, y=y),
                  comp('brenvale.components::SpriteRenderer', drawable=f"{{asset:'{asset}'}}", layer=layer),
                  comp('brenvale.components::RigidBody', type=kind),
                  comp('brenvale.components::ColliderBox', width=width, height=height,
                       material=f"{{prefab:'{material}'}}"),
                  comp('brenvale.components::Collisions', collisionGroup=group,
                       collideWith="['default','ground']")] + gadgets +
                 [comp('brenvale.components::EditorProperties', id=id_)])

    def prefab(self, prefab, x, y, id_='', rotation=0.0, scale=None, extra=()):
        t = dict(x=x, y=y)
        if rotation: t['rotation'] = rotation
        if scale: t['scale_x'], t['scale_y'] = scale
        self.raw([comp('brenvale.components::Prefab', name=prefab), comp('brenvale.components::Transform', **t),
                  comp('brenvale.components::EditorProperties', id=id_)] + list(extra))

    def text(self, text, x, y, size=18, colour=BROWN, id_='caption'):
        # The notation reads "two words:" inside a text as a key of its own: captions use dashes.
        assert ': ' not in text, text
        handler = (f"{{font:'TAVERLIN_SANDOME',color:'{colour}',size:'{size}',bold:'true',italic:'true',"
                   f"align:'center',html:'false',fieldWidth:'0',text:'{text}'}}")
        self.raw([comp('brenvale.components::Transform', x=x, y=y),
                  comp('brenvale.components::SpriteRenderer', drawable="{asset:'level_stats'}", layer=8),
                  comp('brenvale.components::DynamicText', textHandler=handler),
                  comp('brenvale.components::EditorProperties', id=id_)])

    def floor(self, y=488, x0=0, x1=800):
        x = x0 + 128
        while x - 128 < x1:
            self.prefab('floor1', x, y)
            x += 256
        self.borders()

    def borders(self):
        # Walls, a ceiling and a floor just outside the stage keep every body in sight.
        self.prefab('block1', -24, 250, 'border', scale=(1, 11))
        self.prefab('block1', 824, 250, 'border', scale=(1, 11))
        self.prefab('block1', 400, -24, 'border', scale=(17, 1))
        self.prefab('block1', 400, 524, 'border', scale=(17, 1))

    def switch(self, x, y, id_, target, pairs, caption):
        data = "[" + ",".join(f"'{p}'" for p in pairs) + "]"
        self.prefab('switch1', x, y, id_, extra=[comp('components::Switcher', id=target, switchData=data)])
        # High switches stand on the hedge, where dark text is lost: their captions go in the sky.
        self.text(caption, x, y - 40 if y < 200 else y + 40, 15)

    def write(self):
        with open(os.path.join(OUT, self.name + '.xml'), 'w') as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<level>\n' + "\n".join(self.lines) + "\n</level>\n")


def spring_scene():
    s = Scene('level1', 'SPRINGS', 'three pads launch falling balls; each recharges while it plays "activate"')
    s.floor()
    for x, prefab, caption, note in [(170, 'spring_pad', 'pre-contact pad', 'never solid'),
                                     (400, 'spring_pad_solid', 'ongoing-contact pad', 'solid'),
                                     (630, 'spring_head_pad', 'head mode', 'its hidden head fires it')]:
        s.prefab(prefab, x, 456, 'spring')
        s.text(caption, x, 396, 17)
        s.text(note, x, 416, 13)
        # The second ball arrives while the pad recharges: it waits in the pad, or on it.
        s.prefab('ball1', x - 15, 130, 'ball')
        s.prefab('ball1', x + 15, 90, 'ball')
    s.switch(735, 110, 'pads', 'spring', ['components::Spring', 'on/off'], 'pads on / off')
    s.write()


def fan_scene():
    s = Scene('level2', 'FANS AND IMPULSE GIVERS', 'a fan holds balls up in its air; two givers turned their own ways push balls along')
    s.floor()
    s.prefab('fan1', 150, 458, 'fan')
    s.text('a fan - its air holds balls up', 150, 230, 15)
    for k, x in enumerate((135, 165)):
        s.prefab('ball1', x, 80 + 60 * k, 'ball')
    # Givers placed alone, pushing their own ways.
    # Each throws the ball lying in its lower end out of its upper end.
    for x, turn, caption in ((400, 0.9, 'a giver turned 0.9'), (660, -0.6, 'a giver turned -0.6')):
        s.prefab('impulser1', x, 390, 'giver', rotation=turn)
        s.text(caption, x + 40, 245, 15)
        s.prefab('ball1', x - 70 * math.sin(turn), 390 + 70 * math.cos(turn), 'ball')
    s.switch(300, 110, 'fanSwitch', 'fan', ['components::Fan', 'on/off'], 'fan on / off')
    s.write()


def forces_scene():
    s = Scene('level3', 'CONSTANT FORCES AND MOVERS', 'gainers lift balloons and drive a cart that pushes a stone; movers lift a block and drift a cloud')
    s.floor()
    s.prefab('floor1', 150, 120, 'ceiling')
    for k, x in enumerate((70, 130, 190, 250)):
        s.prefab('balloon1', x, 440 - 25 * k, 'balloon')
    s.text('impulse gainers lift balloons', 160, 210, 15)
    # A kinematic cart whose gainer sets its velocity every frame.
    s.body(330, 466, 'cart', 'gadget_platform', 4, 'kinematic', 124, 20, 'wood', 'ground',
           [comp('components::ImpulseGainer', impulseX=90, impulseY=0)])
    s.prefab('stone1', 430, 452, 'pushed')
    s.text('a kinematic gainer drives the cart at 30 px/s', 400, 380, 15)
    # A static block lifted by hand, with a ball riding on it.
    s.body(690, 452, 'lift', 'gadget_block', 3, 'static', 48, 48, 'rock', 'ground',
           [comp('components::ConstantMover', velX=0, velY=-30)])
    s.prefab('ball1', 690, 412, 'rider')
    s.text('a mover lifts a block', 690, 230, 15)
    s.text('with a ball on it', 690, 248, 13)
    # A cloud without body, drifting by its Transform.
    s.raw([comp('brenvale.components::Transform', x=560, y=200),
           comp('brenvale.components::SpriteRenderer', drawable="{asset:'gadget_cloud'}", layer=2),
           comp('components::ConstantMover', velX=-25, velY=0),
           comp('brenvale.components::EditorProperties', id='cloud')])
    s.switch(420, 110, 'gainers', 'balloon', ['components::ImpulseGainer', 'on/off'], 'balloons on / off')
    s.write()


def magnet_scene():
    s = Scene('level4', 'MAGNETS', 'one pulls the balls wholly inside its ring, one pushes them out of its own')
    s.borders()
    s.prefab('magnet1', 250, 260, 'magnet')
    s.raw([comp('brenvale.components::Transform', x=250, y=260, scale_x=150 / 64, scale_y=150 / 64),
           comp('brenvale.components::SpriteRenderer', drawable="{asset:'gadget_ring'}", layer=2),
           comp('brenvale.components::EditorProperties', id='reach')])
    s.text('pull - constant inside its radius', 250, 440, 16)
    for k, (dx, dy) in enumerate([(-110, -40), (90, 70), (20, -120), (-60, 100), (175, -20), (-60, 165)]):
        s.prefab('ball_free', 250 + dx, 260 + dy, 'ball')
    s.prefab('magnet1', 600, 260, 'repeller', extra=[comp('components::Magnet', impulse=-300, radius=110, bConstant=False)])
    s.raw([comp('brenvale.components::Transform', x=600, y=260, scale_x=110 / 64, scale_y=110 / 64),
           comp('brenvale.components::SpriteRenderer', drawable="{asset:'gadget_ring'}", layer=2),
           comp('brenvale.components::EditorProperties', id='reach')])
    s.text('push - falls off to the rim', 600, 440, 16)
    for dx, dy in [(-30, -20), (40, 10), (0, 50)]:
        s.prefab('ball_free', 600 + dx, 260 + dy, 'ball')
    s.switch(425, 110, 'magnets', 'magnet', ['components::Magnet', 'on/off'], 'switch the pull')
    s.write()


def teleport_scene():
    s = Scene('level5', 'TELEPORTERS', 'balls fall into entries and leave the exits with the same id, turned by the exit')
    s.floor()
    s.prefab('teleport1', 140, 230, '1')
    s.text('entry 1', 140, 280, 14)
    s.prefab('teleport1_out', 640, 130, '1', rotation=math.pi / 2)
    s.text('exit 1, turned - falls become throws left', 600, 180, 14)
    for k in range(2):
        s.prefab('ball1', 140, 70 - 90 * k, 'ball')
    s.prefab('teleporter1In', 300, 360, 't2')
    # The picture of its solid ledge.
    s.raw([comp('brenvale.components::Transform', x=300, y=396, scale_x=72 / 128, scale_y=0.5),
           comp('brenvale.components::SpriteRenderer', drawable="{asset:'gadget_platform'}", layer=3),
           comp('brenvale.components::EditorProperties', id='ledge')])
    s.text('entry t2 - only its mouth sends', 300, 420, 14)
    s.prefab('ball1', 300, 200, 'ball')
    s.prefab('ball1', 348, 250, 'ball')
    s.prefab('teleport1Out', 560, 330, 't2')
    s.text('exit t2 - sends back up, slower', 560, 380, 14)
    s.switch(760, 110, 'tp', '1', ['components::Teleporter', 'on/off'], 'switch entry 1')
    s.write()


def rope_scene():
    s = Scene('level6', 'ROPES', 'weights hang by ropes of pinned links; a cut rope comes apart link by link')
    s.floor()
    for rope, x, links in (('left', 260, 9), ('right', 540, 9)):
        s.prefab('rope_anchor', x, 90, rope + 'Anchor')
        s.prefab('rope_pin', x, 90, rope + 'Pin')
        pin = 90
        for k in range(1, links + 1):
            centre = 102 + 24 * (k - 1)
            s.prefab('rope_segment', x, centre, 'cut' if (rope == 'right' and k == 5) else rope)
            pin = centre + 12
            s.prefab('rope_pin', x, pin, rope + 'Pin')
        s.prefab('rope_weight', x, pin + 7, rope + 'Weight')
    # A giver beside the left weight swings it on its rope.
    s.prefab('impulser1', 170, 330, 'push', rotation=math.pi / 2,
             extra=[comp('components::ImpulseGiver', impulseValue=4)])
    s.text('a giver beside it swings it', 260, 420, 16)
    s.text('press to cut the fifth link', 540, 400, 16)
    s.switch(700, 200, 'cutter', 'cut', ['brenvale.components::Collisions', 'on/off'], 'cut')
    s.write()


def switch_scene():
    s = Scene('level7', 'SWITCHES AND PREFAB SWITCHING', 'a press sends commands to every entity bearing the switch id')
    s.floor()
    # Switch A: the fan and the spring.
    s.prefab('fan1', 140, 458, 'a')
    s.prefab('ball1', 140, 150, 'ball')
    s.prefab('spring_pad', 300, 456, 'a')
    s.prefab('ball1', 300, 200, 'ball')
    s.switch(220, 120, 'switchA', 'a', ['components::Fan', 'on/off', 'components::Spring', 'on/off'],
             'A - the fan and the spring')
    # Switch B: crates and stones swap, back and forth.
    for x in (470, 530, 590):
        s.prefab('crate1', x, 452, 'box')
    s.switch(530, 300, 'box', 'box', ['components::PrefabSwitcher', 'on/off', 'brenvale.components::Animation',
                                      'idle/off'], 'B - crates to stones and back')
    # Switch C: blows up a crate through its Health.
    s.body(720, 452, 'bomb', 'gadget_crate', 5, 'dynamic', 46, 46, 'wood', 'default',
           [comp('components::Health', curHealth=1, killFX='explosion', killSound="{asset:'rocket_boom'}"),
            comp('components::Exploder', radius=140, impulse=400, bUseDistance=True, collisionTypes="['default']",
                 specialFX='none')])
    # Balls at rest on the bomb and beside it, for the blast to throw.
    for x, y in ((720, 415), (668, 462), (772, 462)):
        s.prefab('ball1', x, y, 'ball')
    s.switch(720, 120, 'c', 'bomb', ['components::Exploder', 'on/off'], 'C - explode')
    s.write()


def path_scene():
    s = Scene('level8', 'PATH FOLLOWING', 'platforms loop, turn back, or stop at the end of their waypoints')
    s.floor()
    def follower(prefab, x, y, id_, points, speed, loop, repeat):
        flat = ",".join(f"{px},{py},0" for px, py in points)
        s.prefab(prefab, x, y, id_, extra=[comp('components::PathFollower', speed=speed, bLoop=loop, bRepeat=repeat,
                                                waypoints=f"[{flat}]")])
    follower('platform1', 150, 150, 'pingpong', [(150, 150), (650, 150)], 3, False, True)
    s.text('ping-pong', 400, 185, 16)
    follower('platform1', 160, 300, 'loop', [(120, 300), (300, 300), (210, 400)], 2, True, False)
    s.text('loop', 210, 350, 16)
    follower('platform1', 480, 420, 'lift', [(480, 420), (480, 260), (640, 260)], 2, False, False)
    s.text('one way - stops at the end', 560, 450, 16)
    # A weighted crate rides it: a ball would roll off when the lift turns.
    s.body(480, 387, 'rider', 'gadget_crate', 5, 'dynamic', 46, 46, 'wood', 'default',
           [comp('components::ImpulseGainer', impulseY=850)])
    # A follower without body moves its sprite.
    s.raw([comp('brenvale.components::Transform', x=700, y=80),
           comp('brenvale.components::SpriteRenderer', drawable="{asset:'gadget_ball'}", layer=5),
           comp('components::PathFollower', speed=4, bLoop=True, waypoints="[660,70,0,760,70,0,760,110,0,660,110,0]"),
           comp('brenvale.components::EditorProperties', id='sprite')])
    s.switch(90, 380, 'back', 'lift', ['components::PathFollower', 'directional'], 'send the lift back')
    s.switch(720, 380, 'pause', 'pingpong', ['components::PathFollower', 'on/off'], 'stop / go')
    s.write()


for f in (spring_scene, fan_scene, forces_scene, magnet_scene, teleport_scene, rope_scene, switch_scene, path_scene):
    f()
