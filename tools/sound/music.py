#!/usr/bin/python3
"""The background tune: 32 bars of C major at 120 beats per minute (64 seconds), made to loop.

Form A B A' B': A is a plucked tune over C G Am F, B climbs over F G Em Am Dm G C G7 and its
last bar turns back to the C of bar 1. A' gives the tune to a whistle over broken chords, B'
doubles it with a glockenspiel. Bass on the beats, chord stabs on the off-beats, soft kick,
clap and shaker.

Seamless loop: the whole piece is rendered once into a buffer longer than the loop, everything
that rings past the loop's end (last notes, reverb) is folded back onto the start. The result
is then exactly one period of the endlessly repeated piece, so the last sample runs straight
into the first one.
"""
import numpy as np

from synth import (RATE, adsr, band, bell, count, filt, glide, noise, note, pan, partials, perc, reverb,
                   sine, swell, vibrato)

BPM = 120
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 32
LENGTH = BARS * BAR

TUNE_A = [
    "E5/.5 G5/.5 C6 G5/.5 E5/.5 G5",
    "D5/.5 G5/.5 B5 A5/.5 G5/.5 D5",
    "C5/.5 E5/.5 A5 G5/.5 E5/.5 C5",
    "F5 E5/.5 F5/.5 A5/1.5 r/.5",
    "E5/.5 G5/.5 C6/.5 D6/.5 E6 C6",
    "D6/.5 C6/.5 B5/.5 A5/.5 G5/2",
    "A5/.5 B5/.5 C6/.5 A5/.5 G5/.5 E5/.5 C5",
    "D5/.5 E5/.5 F5/.5 G5/.5 A5/2",
]
TUNE_B = [
    "A5 C6/.5 A5/.5 F5 A5",
    "B5 D6/.5 B5/.5 G5 B5",
    "G5/.5 A5/.5 B5/.5 G5/.5 E5 G5",
    "A5/.5 G5/.5 E5/.5 C5/.5 A4/2",
    "F5/.5 E5/.5 D5/.5 F5/.5 A5 D6",
    "B5/.5 A5/.5 G5/.5 B5/.5 D6/2",
    "C6/.5 G5/.5 E5/.5 G5/.5 C6 E6",
    "D6/.5 B5/.5 G5/.5 F5/.5 D5 r",
]
PROGRESSION_A = ["C", "G", "Am", "F"] * 2
PROGRESSION_B = ["F", "G", "Em", "Am", "Dm", "G", "C", "G7"]
CHORDS = PROGRESSION_A + PROGRESSION_B + PROGRESSION_A + PROGRESSION_B
VOICING = {  # close voicings around middle C, bass root and fifth
    "C": (("C4", "E4", "G4"), "C2", "G2"),
    "G": (("B3", "D4", "G4"), "G2", "D3"),
    "Am": (("A3", "C4", "E4"), "A2", "E3"),
    "F": (("A3", "C4", "F4"), "F2", "C3"),
    "Em": (("B3", "E4", "G4"), "E2", "B2"),
    "Dm": (("A3", "D4", "F4"), "D2", "A2"),
    "G7": (("B3", "F4", "G4"), "G2", "D3"),
}


def parse(bar_text):
    """"E5/.5 G5 r/.5" -> [(beat, note or None, beats)]; a note without length lasts one beat."""
    out, beat = [], 0.0
    for token in bar_text.split():
        name, _, length = token.partition("/")
        beats = float(length) if length else 1.0
        out.append((beat, None if name == "r" else name, beats))
        beat += beats
    if abs(beat - 4.0) > 1e-9:
        raise ValueError(f"bar lasts {beat} beats: {bar_text}")
    return out


# ---- instruments: each renders one note as a mono signal ------------------------------------


def release(sig, hold, tail):
    """Damps a ringing note after `hold` seconds over `tail` seconds."""
    t = np.arange(len(sig)) / RATE
    return sig * np.clip(1 - (t - hold) / tail, 0, 1)


def pluck(freq, hold, rng, tau=0.45, bright=1.2):
    dur = hold + 0.12
    ks = np.arange(1, 13)
    tone = partials(freq, dur, 1.0 / ks**bright, decays=tau / (1 + 0.6 * (ks - 1)))
    attack = band(noise(0.02, rng), 1000, 6000) * perc(0.02, 0.004, 0.0005)
    tone[: len(attack)] += 0.15 * attack
    return release(tone * perc(dur, 10.0, 0.003), hold, 0.1)


def whistle(freq, hold, rng):
    dur = hold + 0.08
    f = vibrato(freq, dur, 5.5, 0.012, delay=0.15)
    tone = partials(f, dur, (1.0, 0.12, 0.04))
    breath = filt(noise(dur, rng), "bandpass", freq * 2, 2.0)
    return (tone + 0.05 * breath) * adsr(dur, 0.03, 0.1, 0.8, 0.1)


def glock(freq, hold, rng):
    return bell(freq, hold + 0.6, 0.5, ratio=3.5, index=1.2)


def bass(freq, hold, rng):
    dur = hold + 0.06
    tone = partials(freq, dur, (1.0, 0.5, 0.25, 0.12), decays=(0.9, 0.35, 0.2, 0.1))
    return release(tone * perc(dur, 10.0, 0.004), hold, 0.05)


def stab(freq, hold, rng):
    return pluck(freq, hold, rng, tau=0.12, bright=1.6)


def kick(rng):
    d = 0.25
    return sine(glide(130, 50, d, 0.08), d) * perc(d, 0.09, 0.001) + \
        0.2 * filt(noise(d, rng), "lowpass", 3000) * perc(d, 0.004, 0.0005)


def clap(rng):
    d = 0.18
    return band(noise(d, rng), 1000, 5000) * perc(d, 0.05, 0.001) + 0.4 * sine(190, d) * perc(d, 0.04, 0.001)


def shaker(rng):
    d = 0.06
    return filt(noise(d, rng), "highpass", 6000) * swell(d, 0.015, 1.5)


def tom(freq):
    d = 0.3
    return sine(glide(freq * 1.4, freq, d, 0.05), d) * perc(d, 0.12, 0.002)


# ---- score ----------------------------------------------------------------------------------


class Bus:
    """One instrument's track, long enough for the notes that ring past the loop's end."""

    def __init__(self, length):
        self.signal = np.zeros(count(length))

    def add(self, sig, at, gain):
        s = int(round(at * RATE))
        self.signal[s:s + len(sig)] += gain * sig


def play_tune(bus, bars, first_bar, instrument, rng, gain, octave=0):
    for i, text in enumerate(bars):
        for beat, name, beats in parse(text):
            if name is None:
                continue
            freq = note(name) * 2.0**octave
            at = (first_bar + i) * BAR + beat * BEAT
            bus.add(instrument(freq, beats * BEAT * 0.92, rng), at, gain * rng.uniform(0.9, 1.0))


def arrange(rng, length):
    buses = {name: Bus(length) for name in
             ("melody", "whistle", "glock", "chords", "bass", "kick", "clap", "shaker")}
    play_tune(buses["melody"], TUNE_A, 0, pluck, rng, 0.5)
    play_tune(buses["melody"], TUNE_B, 8, pluck, rng, 0.5)
    play_tune(buses["whistle"], TUNE_A, 16, whistle, rng, 0.35)
    play_tune(buses["melody"], TUNE_B, 24, pluck, rng, 0.5)
    play_tune(buses["glock"], TUNE_B, 24, glock, rng, 0.12, octave=1)
    for bar, chord in enumerate(CHORDS):
        triad, root, fifth = VOICING[chord]
        start = bar * BAR
        for beat, name, beats in ((0, root, 1), (1.5, root, 0.5), (2, fifth, 1), (3, fifth, 0.5), (3.5, root, 0.5)):
            buses["bass"].add(bass(note(name), beats * BEAT * 0.85, rng), start + beat * BEAT, 0.55)
        for off in (0.5, 1.5, 2.5, 3.5):
            for name in triad:
                buses["chords"].add(stab(note(name), 0.2, rng), start + off * BEAT, 0.13)
        if 16 <= bar < 24:  # broken chords under the whistle
            for step in range(8):
                name = triad[(0, 1, 2, 1)[step % 4]]
                buses["melody"].add(pluck(note(name) * 2, 0.2, rng, tau=0.25), start + step * BEAT / 2, 0.18)
        for beat in (0, 2):
            buses["kick"].add(kick(rng), start + beat * BEAT, 0.6)
        if bar >= 4:
            for beat in (1, 3):
                buses["clap"].add(clap(rng), start + beat * BEAT, 0.22)
        for step in range(8):
            buses["shaker"].add(shaker(rng), start + step * BEAT / 2, 0.12 if step % 2 == 0 else 0.2)
    for beat, freq in ((2, 220), (2.5, 180), (3, 150), (3.5, 120)):  # fill into the loop's restart
        buses["kick"].add(tom(freq), (BARS - 1) * BAR + beat * BEAT, 0.35)
    return buses


PANNING = {"melody": 0.15, "whistle": 0.05, "glock": -0.3, "chords": -0.35, "bass": 0.0,
           "kick": 0.0, "clap": 0.1, "shaker": 0.45}


def render(rng):
    """Stereo loop of exactly LENGTH seconds, peak at -1 dBFS."""
    rt60 = 1.4
    buses = arrange(rng, LENGTH + 2 * BAR)
    mix = sum(pan(bus.signal, PANNING[name]) for name, bus in buses.items())
    mix = reverb(mix, rng, rt60=rt60, wet=0.18, bright=6000)
    mix = filt(mix, "highpass", 30.0)
    n = count(LENGTH)
    loop = mix[:n].copy()
    overflow = mix[n:]
    assert len(overflow) < n, "the ring-out must be shorter than the loop"
    loop[: len(overflow)] += overflow
    loop *= 10 ** (-1.0 / 20.0) / np.max(np.abs(loop))
    check_join(loop)
    return loop


def check_join(x, tolerance=1.5, window=0.01):
    """The loop's wrap must look like any other point of the signal: the step from the last
    sample to the first, and its curvature, stay within `tolerance` times the largest seen in
    the `window` seconds on either side."""
    w = count(window)
    around = np.concatenate((x[-w:], x[:w]))
    steps = np.abs(np.diff(around, axis=0))
    curves = np.abs(np.diff(around, 2, axis=0))
    join_step = steps[w - 1]
    join_curve = np.maximum(curves[w - 2], curves[w - 1])
    inside_step = np.maximum(steps[: w - 1].max(axis=0), steps[w:].max(axis=0))
    inside_curve = np.maximum(curves[: w - 2].max(axis=0), curves[w:].max(axis=0))
    if np.any(join_step > tolerance * inside_step) or np.any(join_curve > tolerance * inside_curve):
        raise AssertionError(f"loop join: step {join_step} vs {inside_step}, "
                             f"curvature {join_curve} vs {inside_curve}")
