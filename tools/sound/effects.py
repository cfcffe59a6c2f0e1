#!/usr/bin/python3
"""One recipe per sound effect key. Each takes a seeded random generator and returns a mono
signal; level, trimming and the end ramps are left to the caller."""
import numpy as np

from synth import (TAU, adsr, band, bell, crackle, drive, echo, fade, filt, fm, formant, glide, line, noise,
                   note, partials, perc, place, reverb, sine, swell, sweep, times, vibrato, voice,
                   vowel_path, wander, wave)

# ---- shared building blocks -----------------------------------------------------------------


def thump(f0, f1, dur, tau, span=None):
    """Pitched low hit: a sine falling from f0 to f1."""
    return sine(glide(f0, f1, dur, span or tau * 2), dur) * perc(dur, tau, 0.0008)


def snap(rng, dur, lo, hi, tau):
    """Band of noise with a hard attack: the crack of a shot or the smack of an impact."""
    return band(noise(dur, rng), lo, hi) * perc(dur, tau, 0.0003)


def click(rng, freq, tau=0.006, level=1.0):
    """Mechanical click: a bright tick and the short inharmonic ring of a small metal part."""
    d = 0.06
    tick = filt(noise(d, rng), "highpass", 2500) * perc(d, 0.0015, 0.0002)
    ring = sum(sine(freq * r, d) / (i + 1) for i, r in enumerate((1.0, 2.76, 5.4, 8.9)))
    return level * (tick + 0.5 * ring * perc(d, tau, 0.0002))


def slide(rng, dur, lo=900, hi=3500):
    """Metal sliding on metal: band-limited noise swelling in and out."""
    return band(noise(dur, rng, 0.5), lo, hi) * swell(dur, dur * 0.4, 1.0)


def chime(freq, dur, tau):
    """Bright square-ish coin tone."""
    return partials(freq, dur, (1.0, 0.0, 0.35, 0.0, 0.18, 0.0, 0.08)) * perc(dur, tau, 0.001)


def whoosh(rng, dur, path, q=2.0, peak=None, slope=1.0):
    """Air rushing past: noise through a band whose centre follows `path` (time, Hz)."""
    body = sweep(noise(dur, rng, slope), "bandpass", line(path, dur), q)
    return body * swell(dur, peak or dur * 0.4, 1.5)


def knock(rng, freq, dur, tau, modes=(1.0, 1.58, 2.34)):
    """Resonant knock on wood or stone: a few inharmonic modes excited by a click."""
    body = sum(sine(freq * m * rng.uniform(0.98, 1.02), dur) / (i + 1) for i, m in enumerate(modes))
    return body * perc(dur, tau, 0.0005) + 0.4 * snap(rng, dur, 800, 5000, tau * 0.3)


# ---- interface ------------------------------------------------------------------------------


def button_down(rng):
    d = 0.09
    body = sine(glide(1100, 520, d, 0.03), d) * perc(d, 0.016, 0.001)
    tick = filt(noise(d, rng), "lowpass", 3000) * perc(d, 0.003, 0.0005)
    return filt(body + 0.35 * tick, "lowpass", 4500)


def button_over(rng):
    d = 0.05
    return sine(2600, d) * perc(d, 0.005, 0.0006) + 0.3 * snap(rng, d, 4000, 9000, 0.002)


def throw_carrot(rng):
    d = 0.55
    air = whoosh(rng, d, [(0, 450), (0.22, 2200), (0.55, 650)], q=2.5, peak=0.22)
    woop = sine(glide(260, 520, d, 0.3), d) * swell(d, 0.2, 2.0)
    return air + 0.15 * woop


# ---- guns -----------------------------------------------------------------------------------


def cannon(rng):
    d = 1.4
    boom = thump(150, 38, d, 0.32, span=0.35)
    blast = filt(noise(d, rng), "lowpass", 1800, order=2) * perc(d, 0.12, 0.001)
    crack = snap(rng, d, 2500, 12000, 0.01)
    rumble = filt(noise(d, rng, 2.0), "lowpass", 200) * perc(d, 0.5, 0.02)
    shot = drive(boom + 0.9 * blast + 0.5 * crack + 0.8 * rumble, 2.5)
    return reverb(shot, rng, rt60=1.0, wet=0.2)


def harpoon(rng):
    d = 0.8
    t = times(d)
    zap = wave(glide(1800, 170, d, 0.45), d, "square", 25) * perc(d, 0.22, 0.002)
    ray = fm(glide(900, 120, d, 0.5), 1.5, 4 * perc(d, 0.2), d) * perc(d, 0.3, 0.002)
    wobble = 1 + 0.35 * np.sin(TAU * 45 * t)
    body = filt((0.5 * zap + ray) * wobble, "lowpass", 7000)
    return reverb(body + thump(95, 40, d, 0.12), rng, rt60=0.6, wet=0.2)


def pistol_shot(rng):
    d = 0.45
    crack = filt(noise(d, rng), "highpass", 3000) * perc(d, 0.006, 0.0002)
    body = snap(rng, d, 400, 2500, 0.05)
    shot = drive(crack + body + thump(180, 60, d, 0.06, span=0.08), 2.0)
    return reverb(shot, rng, rt60=0.5, wet=0.15)


def pistol_reload(rng):
    parts = [
        (click(rng, 1800), 0.0, 0.7),                  # magazine out
        (slide(rng, 0.08, 1500, 5000), 0.05, 0.25),
        (click(rng, 1400, 0.01), 0.2, 1.0),            # magazine in
        (thump(300, 180, 0.06, 0.015), 0.2, 0.5),
        (slide(rng, 0.07), 0.34, 0.4),                 # slide back
        (click(rng, 2300), 0.41, 0.9),                 # slide home
    ]
    return drive(place(parts, 0.5), 3.0)


def silenced_pistol(rng):
    d = 0.25
    pfft = sweep(noise(d, rng, 0.5), "lowpass", line([(0, 5000), (0.08, 600)], d)) * perc(d, 0.03, 0.001)
    return place([(pfft, 0, 1.0), (thump(140, 70, d, 0.03), 0, 0.5), (click(rng, 3000), 0.004, 0.3)], d)


def shotgun(rng):
    d = 0.9
    crack = filt(noise(d, rng), "highpass", 2500) * perc(d, 0.01, 0.0002)
    blast = filt(noise(d, rng, 1.0), "lowpass", 3500) * perc(d, 0.12, 0.0005)
    body = snap(rng, d, 200, 1200, 0.2)
    shot = drive(crack + blast + 0.8 * body + thump(110, 45, d, 0.15), 3.0)
    return reverb(shot, rng, rt60=0.9, wet=0.2)


def shotgun_reload(rng):
    parts = [
        (click(rng, 1200, 0.008), 0.0, 0.7),           # pump back
        (slide(rng, 0.1, 800, 3000), 0.02, 0.5),
        (click(rng, 900, 0.012), 0.13, 1.0),
        (thump(260, 140, 0.08, 0.02), 0.13, 0.7),
        (slide(rng, 0.08, 900, 3200), 0.22, 0.5),      # pump forward
        (click(rng, 1600, 0.01), 0.3, 1.0),
        (thump(300, 160, 0.08, 0.02), 0.3, 0.6),
    ]
    return drive(place(parts, 0.45), 3.0)


def rifle1(rng):
    d = 0.45
    crack = filt(noise(d, rng), "highpass", 4000) * perc(d, 0.004, 0.0002)
    body = snap(rng, d, 600, 4000, 0.03)
    shot = drive(crack + body + thump(220, 80, d, 0.05), 2.0)
    return reverb(echo(shot, 0.11, 0.35, 3, damp=2500), rng, rt60=0.7, wet=0.2)


# ---- hits and explosions --------------------------------------------------------------------


def rocket_boom(rng):
    d = 2.0
    blast = sweep(noise(d, rng, 1.0), "lowpass", line([(0, 4500), (0.5, 300)], d)) * perc(d, 0.3, 0.002)
    boom = thump(90, 30, d, 0.6, span=0.6)
    rumble = filt(noise(d, rng, 2.0), "lowpass", 150) * perc(d, 0.8, 0.03) * wander(d, rng, 8, 0.4)
    debris = band(crackle(d, rng, 40), 1000, 5000) * perc(d, 0.5, 0.05)
    crack = snap(rng, d, 2000, 10000, 0.015)
    body = drive(blast + boom + rumble + 0.6 * debris + 0.6 * crack, 2.0)
    return reverb(body, rng, rt60=1.5, wet=0.25)


def enemy_hit(rng):
    d = 0.22
    return drive(thump(160, 55, d, 0.05) + 0.7 * snap(rng, d, 300, 2500, 0.012), 2.0)


def bullet_collide(rng):
    d = 0.25
    tok = partials(glide(380, 240, d, 0.05), d, (1.0, 0.3, 0.1)) * perc(d, 0.03, 0.0005)
    ping = sum(sine(2500 * r, d) / (i + 1) for i, r in enumerate((1.0, 1.47, 2.09))) * perc(d, 0.05, 0.0005)
    return tok + snap(rng, d, 1500, 6000, 0.006) + 0.25 * ping


def knock_down(rng):
    d = 0.9
    fall = sine(vibrato(glide(900, 250, d, 0.45), d, 7, 0.03), d) * line([(0, 0), (0.03, 0.5), (0.45, 0.4), (0.5, 0)], d)
    impact = thump(120, 45, 0.4, 0.12) + 0.6 * filt(noise(0.4, rng), "lowpass", 800) * perc(0.4, 0.05, 0.001)
    dust = band(noise(0.35, rng), 1500, 6000) * perc(0.35, 0.08, 0.01)
    return place([(fall, 0, 0.6), (impact, 0.47, 1.0), (dust, 0.49, 0.15)], d)


def rock_damage(rng):
    d = 0.45
    stone = knock(rng, 650, d, 0.03, modes=(1.0, 1.89, 2.71, 3.6))
    grit = band(crackle(0.3, rng, 150), 1500, 6000) * perc(0.3, 0.1, 0.002)
    return drive(place([(thump(110, 60, d, 0.05), 0, 1.0), (stone, 0, 1.0), (grit, 0.01, 0.6)], d), 2.0)


def wood_destroyed(rng):
    d = 1.8
    creak = filt(wave(glide(70, 140, 0.28), 0.28, "saw"), "bandpass", 650, 3.0) * swell(0.28, 0.2, 1.0)
    crack = filt(filt(noise(0.3, rng), "peak", 800, 5, gain_db=12), "peak", 1500, 5, gain_db=10) \
        * perc(0.3, 0.04, 0.0003)
    crash = thump(90, 40, 0.6, 0.15) + filt(noise(0.6, rng, 1.0), "lowpass", 1200) * perc(0.6, 0.12, 0.002)
    parts = [(creak, 0.0, 0.5), (crack * 0.6, 0.06, 1.0), (crack, 0.26, 1.2), (crash, 0.3, 1.0)]
    for at in np.sort(rng.uniform(0.38, 1.4, 14)):  # splinters and planks clattering down
        parts.append((knock(rng, rng.uniform(300, 1200), 0.2, rng.uniform(0.02, 0.05)), at,
                      rng.uniform(0.15, 0.5) * (1.6 - at)))
    return reverb(place(parts, d), rng, rt60=0.8, wet=0.15)


def wall0(rng):  # wooden cartoon "bonk"
    d = 0.3
    tone = partials(glide(620, 480, d, 0.04), d, (1.0, 0.0, 0.0, 0.25), decays=(0.07, 1, 1, 0.02))
    return tone + 0.3 * snap(rng, d, 1000, 5000, 0.004)


def wall1(rng):  # slap "thwack"
    d = 0.25
    return snap(rng, d, 800, 5000, 0.015) + 0.8 * thump(250, 120, d, 0.04) \
        + 0.4 * filt(noise(d, rng, 1.0), "lowpass", 1500) * perc(d, 0.03, 0.001)


def wall2(rng):  # heavy "pow"
    d = 0.45
    crunch = drive(snap(rng, d, 200, 2000, 0.05), 4.0)
    return drive(thump(90, 40, d, 0.12) + 0.6 * crunch + 0.5 * thump(55, 30, d, 0.15), 1.5)


# ---- pick-ups, rewards and fanfare ----------------------------------------------------------


def pickup_carrot(rng):
    d = 0.3
    pop = sine(glide(200, 650, d, 0.04), d) * perc(d, 0.04, 0.002)
    squeak = sine(glide(700, 1300, d, 0.1), d) * swell(d, 0.06, 1.0) * (times(d) < 0.14)
    rustle = band(noise(d, rng), 1000, 4000) * perc(d, 0.04, 0.005)
    return pop + 0.35 * squeak + 0.4 * rustle


def score(rng):
    d = 0.45
    parts = [(chime(note("B5"), 0.1, 0.05), 0, 0.8), (chime(note("E6"), 0.38, 0.12), 0.07, 1.0)]
    return reverb(place(parts, d), rng, rt60=0.5, wet=0.15)


def score_end(rng):
    d = 0.9
    ring = sum(sine(1800 * r, d) / (i + 1) for i, r in enumerate((1.0, 2.01, 2.76, 5.4))) * perc(d, 0.08, 0.001)
    parts = [(ring, 0, 0.35), (snap(rng, 0.1, 3000, 9000, 0.01), 0, 0.3)]
    for i, n in enumerate(("C6", "E6", "G6", "C7")):
        parts.append((bell(note(n), 0.6, 0.25, ratio=2.0, index=1.5), 0.04 + 0.055 * i, 0.8))
    return reverb(place(parts, d), rng, rt60=1.0, wet=0.3)


def gem(rng):
    d = 1.1
    parts = [(bell(note(n), 0.7, 0.3, ratio=3.0, index=1.8), 0.07 * i, 0.8)
             for i, n in enumerate(("E6", "G#6", "B6", "E7"))]
    for at in rng.uniform(0.1, 0.6, 10):  # glints
        parts.append((sine(rng.uniform(4000, 7000), 0.1) * perc(0.1, 0.02, 0.001), at, 0.15))
    return reverb(place(parts, d), rng, rt60=1.2, wet=0.4)


def stolen_bonus(rng):
    d = 0.6
    notes = (("E5", 0.0), ("D#5", 0.09), ("E5", 0.18), ("C5", 0.3))
    parts = [(partials(note(n), 0.25, (1.0, 0.3, 0.25, 0.1), decays=(0.08, 0.05, 0.03, 0.02)), at, 1.0)
             for n, at in notes]
    return reverb(place(parts, d), rng, rt60=0.6, wet=0.15)


def success1(rng):
    d = 1.3

    def brass(freq, dur):
        tone = wave(vibrato(freq, dur, 5.5, 0.006, delay=0.2), dur, "saw", 30)
        opening = line([(0, 500), (0.04, 4000), (dur, 2500)], dur)
        return sweep(tone, "lowpass", opening) * adsr(dur, 0.015, 0.08, 0.75, 0.08)

    parts = [(brass(note(n), 0.14), 0.12 * i, 0.8) for i, n in enumerate(("G4", "C5", "E5"))]
    parts += [(brass(note(n), 0.8), 0.36, 0.5) for n in ("C5", "E5", "G5", "C6")]
    return reverb(place(parts, d), rng, rt60=1.0, wet=0.25)


# ---- creatures ------------------------------------------------------------------------------


def demon_die(rng):
    d = 1.1
    t = times(d)
    f0 = glide(210, 60, d, 0.9) * (1 + 0.06 * np.sin(TAU * 7 * t))
    src = voice(f0, d, rng, jitter=0.04, breath=0.15, bright=1.1) + 0.5 * voice(f0 / 2, d, rng, bright=1.1)
    growl = src * (1 + 0.5 * np.sin(TAU * 33 * t))
    cry = vowel_path(growl, [(0, "a"), (0.5, "o"), (1.0, "u")], scale=0.8)
    return reverb(drive(cry * swell(d, 0.08, 1.0), 3.0), rng, rt60=0.9, wet=0.25)


def roar(rng):
    d = 1.6
    t = times(d)
    f0 = line([(0, 80), (0.3, 120), (1.0, 105), (1.6, 70)], d)
    src = voice(f0, d, rng, jitter=0.05, breath=0.35, bright=1.0) * (1 + 0.6 * np.sin(TAU * 28 * t))
    growl = band(noise(d, rng), 200, 1200) * wander(d, rng, 40, 0.8)
    body = vowel_path(src, [(0, "u"), (0.25, "a"), (1.1, "a"), (1.6, "o")], scale=0.75) + 0.3 * growl
    return reverb(drive(body * swell(d, 0.35, 1.2), 4.0), rng, rt60=1.0, wet=0.2)


def boss_laugh(rng):
    syllables = ((0.0, 0.22, 165, 135), (0.27, 0.22, 158, 128), (0.52, 0.22, 150, 120),
                 (0.77, 0.22, 142, 112), (1.02, 0.85, 150, 80))
    parts = []
    for at, dur, f0, f1 in syllables:
        pitch = glide(f0, f1, dur)
        src = voice(pitch, dur, rng, jitter=0.02, breath=0.1, bright=1.2) + 0.4 * voice(pitch / 2, dur, rng)
        aspiration = formant(noise(0.12, rng), "a", 0.85)  # the "h" before each "a"
        parts.append((aspiration * perc(0.12, 0.02, 0.005), at, 2.0))
        parts.append((formant(src, "a", 0.85) * adsr(dur, 0.02, 0.05, 0.7, 0.08), at + 0.03, 1.0))
    return reverb(drive(place(parts), 1.5), rng, rt60=1.0, wet=0.35)


def kids_yeah(rng):
    d = 1.8
    parts = []
    for _ in range(9):
        base = rng.uniform(260, 420)
        f0 = line([(0, 0.85), (0.3, 1.15), (0.9, 1.1), (1.8, 0.9)], d) * base
        f0 = vibrato(f0, d, rng.uniform(5, 6.5), 0.012, delay=0.3)
        src = voice(f0, d, rng, jitter=0.015, breath=0.08, bright=1.3)
        shout = vowel_path(src, [(0, "i"), (0.12, "e"), (0.38, "a")], scale=1.3)
        parts.append((shout * swell(d, 0.35, 1.2), rng.uniform(0, 0.08), rng.uniform(0.6, 1.0)))
    parts.append((band(noise(d, rng), 1000, 4000) * swell(d, 0.4, 1.0), 0, 0.1))  # breath of the crowd
    return reverb(place(parts), rng, rt60=1.0, wet=0.3)


# ---- magic and weather ----------------------------------------------------------------------


def disappear(rng):
    d = 0.6
    puff = sweep(noise(d, rng, 1.0), "lowpass", line([(0, 3000), (0.4, 400)], d)) * perc(d, 0.12, 0.005)
    rise = sine(vibrato(glide(600, 2400, d, 0.35), d, 12, 0.02), d) * perc(d, 0.18, 0.01)
    return puff + 0.35 * rise


def freezer(rng):
    d = 1.2
    parts = [(bell(note(n), 0.9, 0.35, ratio=1.41, index=2.0), 0.04 * i, 0.5)
             for i, n in enumerate(("C7", "E7", "G7", "B7"))]
    ice = filt(crackle(0.7, rng, 60), "highpass", 3000) * perc(0.7, 0.25, 0.002)
    frost = whoosh(rng, d, [(0, 8000), (1.2, 3000)], q=1.5, peak=0.1, slope=0.0)
    parts += [(ice, 0.0, 0.7), (frost, 0.0, 0.35)]
    return reverb(place(parts, d), rng, rt60=1.2, wet=0.35)


def teleporter_down(rng):
    d = 0.8
    t = times(d)
    pitch = glide(2400, 180, d, 0.7) * (1 + 0.15 * np.sin(TAU * 18 * t))
    warble = fm(pitch, 2.0, line([(0, 3), (0.8, 0.5)], d), d) * swell(d, 0.05, 1.0)
    shimmer = whoosh(rng, d, [(0, 6000), (0.7, 800)], q=3.0, peak=0.05, slope=0.0)
    landing = thump(160, 70, 0.2, 0.04)
    body = place([(warble, 0, 0.7), (shimmer, 0, 0.4), (landing, 0.62, 0.8)], d)
    return echo(body, 0.07, 0.35, 3)


def ferlaski__disenchant(rng):
    d = 1.6
    scale = [note(n) for n in ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7")]
    parts = []
    for at in np.sort(rng.uniform(0.0, 1.1, 26)):  # sparkles drifting downwards
        top = int(len(scale) * (1 - at / 1.2))
        f = scale[rng.integers(0, max(1, top))]
        parts.append((bell(f, 0.3, 0.08, ratio=2.0, index=1.0), at, rng.uniform(0.2, 0.45)))
    parts.append((whoosh(rng, d, [(0, 6000), (1.4, 1500)], q=2.0, peak=0.3, slope=0.0), 0, 0.5))
    parts.append((sine(glide(220, 110, d), d) * swell(d, 0.5, 1.5), 0, 0.5))
    return reverb(place(parts, d), rng, rt60=1.5, wet=0.4)


def onfire(rng):
    d = 1.0
    env = swell(d, 0.25, 1.5)
    roar_ = sweep(noise(d, rng, 1.0), "bandpass", line([(0, 300), (0.3, 2500), (1.0, 1200)], d), 1.2) * env
    rumble = filt(noise(d, rng, 2.0), "lowpass", 200) * env
    embers = band(crackle(d, rng, 50), 2000, 6000) * env
    return roar_ + 0.8 * rumble + 0.5 * embers


def thunder1(rng):
    d = 2.5
    crack = snap(rng, d, 1500, 12000, 0.08) + filt(noise(d, rng, 1.0), "lowpass", 3000) * perc(d, 0.25, 0.002)
    t = times(d)
    rolls = sum(a * np.exp(-(((t - c) / w) ** 2)) for c, w, a in
                ((0.25, 0.15, 1.0), (0.7, 0.25, 0.8), (1.2, 0.3, 0.6), (1.7, 0.35, 0.4)))
    rumble = sweep(noise(d, rng, 2.0), "lowpass", line([(0, 600), (2.5, 150)], d)) * rolls
    body = drive(0.7 * crack + rumble * wander(d, rng, 12, 0.3), 1.5)
    return fade(reverb(body, rng, rt60=1.5, wet=0.3)[: len(t)], fade_out=0.5)


def birds(rng):
    d = 2.2
    parts = []

    def tweet(f, dur=0.07):
        sweep_ = line([(0, f), (dur * 0.4, f * 1.5), (dur, f * 1.05)], dur)
        return sine(sweep_, dur) * swell(dur, dur * 0.3, 1.0)

    for i in range(4):  # a sparrow's "tweet-tweet"
        parts.append((tweet(3000 * rng.uniform(0.97, 1.03)), 0.1 + 0.11 * i, 0.8))
    for at in (0.75, 1.55):  # a trill
        tr = 0.3
        parts.append((sine(5000 + 400 * np.sin(TAU * 30 * times(tr)), tr) * swell(tr, 0.05, 1.0), at, 0.45))
    whistle = 0.35
    parts.append((sine(glide(2500, 3600, whistle), whistle) * swell(whistle, 0.15, 1.0), 1.1, 0.6))
    parts.append((sine(glide(3000, 2400, whistle), whistle) * swell(whistle, 0.1, 1.0), 1.5, 0.6))
    for i in range(3):
        parts.append((tweet(3800, 0.05), 1.95 + 0.07 * i, 0.5))
    breeze = filt(noise(d, rng, 1.0), "lowpass", 800) * swell(d, 1.0, 1.0)
    parts.append((breeze, 0, 0.05))
    return reverb(place(parts, d), rng, rt60=0.6, wet=0.15)


# ---- odds and ends --------------------------------------------------------------------------


def throw_2(rng):
    d = 0.45
    first = whoosh(rng, 0.25, [(0, 700), (0.12, 3500), (0.25, 1500)], q=3.0, peak=0.11)
    second = whoosh(rng, 0.25, [(0, 900), (0.12, 4200), (0.25, 1800)], q=3.0, peak=0.11)
    return place([(first, 0, 1.0), (second, 0.15, 0.8)], d)


def combinator(rng):
    d = 0.65
    parts = [(click(rng, 2000 + 150 * k, 0.004, 0.6), 0.36 * (1 - (1 - k / 9) ** 1.5), 1.0) for k in range(9)]
    parts += [(thump(200, 90, 0.2, 0.04), 0.42, 1.0), (click(rng, 900, 0.02), 0.42, 1.0)]
    parts.append((bell(note("A6"), 0.2, 0.08, ratio=2.0, index=1.0), 0.44, 0.3))
    return place(parts, d)


EFFECTS = {fn.__name__: fn for fn in (
    button_down, button_over, throw_carrot, cannon, demon_die, disappear, freezer, harpoon,
    rocket_boom, pickup_carrot, pistol_shot, pistol_reload, silenced_pistol, shotgun,
    shotgun_reload, rifle1, score, score_end, enemy_hit, teleporter_down, bullet_collide,
    knock_down, gem, throw_2, roar, boss_laugh, stolen_bonus, ferlaski__disenchant, rock_damage,
    wood_destroyed, combinator, kids_yeah, onfire, thunder1, wall0, wall1, wall2, birds, success1)}
