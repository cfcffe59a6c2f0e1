#!/usr/bin/python3
"""Small synthesis toolkit: oscillators, noise, envelopes, filters, delays and mixing.

A signal is a float64 numpy array at RATE samples per second: shape (n,) for mono, (n, 2) for
stereo. Durations are in seconds, frequencies in hertz. Static filters run in the frequency
domain (numpy has no recursive filter and a per-sample Python loop is slow); swept filters run
frame by frame on a short-time spectrum.
"""
import numpy as np

RATE = 44100
TAU = 2.0 * np.pi


def count(dur):
    return max(1, int(round(dur * RATE)))


def offset(at):
    return int(round(at * RATE))


def times(dur):
    return np.arange(count(dur)) / RATE


def silence(dur):
    return np.zeros(count(dur))


_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """Frequency of a note name such as "A4", "F#3" or "Bb5" (equal temperament, A4 = 440)."""
    pitch = _SEMITONES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + pitch
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---- control curves -------------------------------------------------------------------------


def line(points, dur):
    """Breakpoint curve through (time, value) pairs, held flat beyond the last point."""
    ts, vs = zip(*points)
    return np.interp(times(dur), ts, vs)


def glide(f0, f1, dur, span=None, shape="exp"):
    """Pitch sweep from f0 to f1 over `span` seconds (the whole sound by default), then held."""
    span = dur if span is None else span
    u = np.clip(times(dur) / span, 0.0, 1.0)
    if shape == "exp":
        return f0 * (f1 / f0) ** u
    return f0 + (f1 - f0) * u


def vibrato(freq, dur, rate, depth, delay=0.0):
    """Frequency curve wobbling by `depth` (a fraction) around `freq`, fading in after `delay`."""
    t = times(dur)
    fade = np.clip((t - delay) / 0.15, 0.0, 1.0)
    return freq * (1.0 + depth * fade * np.sin(TAU * rate * t))


def wander(dur, rng, rate, depth):
    """Slow random drift around 1 (pitch jitter, roughness): smoothed noise scaled to `depth`."""
    n = count(dur)
    knots = max(2, int(dur * rate) + 2)
    return 1.0 + depth * np.interp(np.arange(n), np.linspace(0, n, knots), rng.uniform(-1, 1, knots))


# ---- envelopes ------------------------------------------------------------------------------


def perc(dur, tau, attack=0.002):
    """Fast rise then exponential decay with time constant `tau`, closing to exactly zero over
    the last few milliseconds so a decay cut short never ends on a step."""
    t = times(dur)
    env = np.minimum(t / max(attack, 1.0 / RATE), 1.0) * np.exp(-np.maximum(t - attack, 0) / tau)
    close = min(0.02, dur / 4)
    return env * np.clip((dur - t) / close, 0.0, 1.0)


def adsr(dur, a, d, s, r):
    """Attack-decay-sustain-release; the release ends with the sound."""
    hold = max(dur - a - d - r, 0.0)
    return line([(0, 0), (a, 1), (a + d, s), (a + d + hold, s), (dur, 0)], dur)


def swell(dur, peak_at, power=2.0):
    """Rise to 1 at `peak_at` seconds and fall back to 0 at the end, both with a soft curve."""
    t = times(dur)
    up = np.clip(t / peak_at, 0, 1) ** power
    down = np.clip((dur - t) / max(dur - peak_at, 1e-6), 0, 1) ** power
    return np.minimum(up, down)


# ---- oscillators and noise ------------------------------------------------------------------


def phase(freq, dur, start=0.0):
    f = np.broadcast_to(np.asarray(freq, dtype=float), (count(dur),))
    return start + TAU * np.concatenate(([0.0], np.cumsum(f[:-1]))) / RATE


def sine(freq, dur, start=0.0):
    return np.sin(phase(freq, dur, start))


def partials(freq, dur, amps, decays=None, start=0.0):
    """Additive tone: harmonic k has amplitude amps[k-1] and, if given, its own decay time.
    Harmonics above 0.45 * RATE are left out sample by sample, so sweeps never alias."""
    ph = phase(freq, dur, start)
    f = np.broadcast_to(np.asarray(freq, dtype=float), ph.shape)
    t = times(dur)
    out = np.zeros_like(ph)
    for k, a in enumerate(amps, start=1):
        if a == 0:
            continue
        part = a * np.sin(k * ph) * (k * f < 0.45 * RATE)
        if decays is not None:
            part *= np.exp(-t / decays[k - 1])
        out += part
    return out


def wave(freq, dur, shape="saw", harmonics=40, start=0.0):
    """Band-limited classic shapes built from their harmonic series."""
    ks = np.arange(1, harmonics + 1)
    if shape == "saw":
        amps = 1.0 / ks
    elif shape == "square":
        amps = np.where(ks % 2 == 1, 1.0 / ks, 0.0)
    elif shape == "triangle":
        amps = np.where(ks % 2 == 1, (-1.0) ** ((ks - 1) // 2) / ks**2, 0.0)
    else:
        raise ValueError(shape)
    return partials(freq, dur, amps, start=start)


def fm(carrier, ratio, index, dur, start=0.0):
    """Two-operator FM: the modulator runs at carrier * ratio; `index` may be a curve."""
    mod = np.sin(phase(np.asarray(carrier) * ratio, dur))
    return np.sin(phase(carrier, dur, start) + np.asarray(index) * mod)


def bell(freq, dur, tau, ratio=3.5, index=2.5):
    """FM bell; the modulation fades faster than the tone, so it mellows as it rings."""
    return fm(freq, ratio, index * perc(dur, tau * 0.4, 0.001), dur) * perc(dur, tau, 0.001)


def noise(dur, rng, slope=0.0):
    """Noise whose power falls by `slope` per octave unit: 0 white, 1 pink, 2 brown."""
    n = count(dur)
    white = rng.standard_normal(n)
    if slope == 0.0:
        return white / 3.0
    spectrum = np.fft.rfft(white)
    f = np.fft.rfftfreq(n, 1.0 / RATE)
    f[0] = f[1] if n > 1 else 1.0
    shaped = np.fft.irfft(spectrum / f ** (slope / 2.0), n)
    return shaped / (np.max(np.abs(shaped)) + 1e-12)


def crackle(dur, rng, rate, width=0.0015):
    """Random sparse clicks (embers, grit): `rate` per second, each a tiny decaying noise burst."""
    out = silence(dur)
    burst = rng.standard_normal(count(width)) * np.exp(-np.linspace(0, 5, count(width)))
    for _ in range(rng.poisson(rate * dur)):
        at = rng.integers(0, max(1, len(out) - len(burst)))
        out[at:at + len(burst)] += burst * rng.uniform(0.2, 1.0)
    return out


# ---- filters --------------------------------------------------------------------------------


def _biquad(kind, f, q, gain_db):
    w = TAU * np.clip(f, 10.0, 0.49 * RATE) / RATE
    c, alpha = np.cos(w), np.sin(w) / (2.0 * q)
    a = 10.0 ** (gain_db / 40.0)
    if kind == "lowpass":
        b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
        den = (1 + alpha, -2 * c, 1 - alpha)
    elif kind == "highpass":
        b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
        den = (1 + alpha, -2 * c, 1 - alpha)
    elif kind == "bandpass":
        b = (alpha, 0 * c, -alpha)
        den = (1 + alpha, -2 * c, 1 - alpha)
    elif kind == "peak":
        b = (1 + alpha * a, -2 * c, 1 - alpha * a)
        den = (1 + alpha / a, -2 * c, 1 - alpha / a)
    else:
        raise ValueError(kind)
    return b, den


def response(kind, f, q, freqs, gain_db=0.0):
    """Complex response of one cookbook biquad at `freqs`; `f` may vary along a leading axis."""
    b, a = _biquad(kind, np.asarray(f, dtype=float)[..., None], q, gain_db)
    z1 = np.exp(-1j * TAU * freqs / RATE)
    z2 = z1 * z1
    return (b[0] + b[1] * z1 + b[2] * z2) / (a[0] + a[1] * z1 + a[2] * z2)


def filt(x, kind, f, q=0.707, order=1, gain_db=0.0, pad=0.25):
    """Static biquad (cascaded `order` times); the padding keeps the ringing tail from
    wrapping round the circular convolution into the start."""
    n = len(x)
    size = n + count(pad)
    spectrum = np.fft.rfft(x, size, axis=0)
    h = response(kind, f, q, np.fft.rfftfreq(size, 1.0 / RATE), gain_db) ** order
    if x.ndim == 2:
        h = h[:, None]
    return np.fft.irfft(spectrum * h, size, axis=0)[:n]


def band(x, lo, hi, order=2):
    return filt(filt(x, "highpass", lo, order=order), "lowpass", hi, order=order)


def sweep(x, kind, fcurve, q=0.707, order=1, win=1024, hop=256):
    """Filter whose corner follows `fcurve` (one value per sample of x), applied as a magnitude
    mask on overlapping windowed frames."""
    n = len(x)
    w = np.hanning(win + 1)[:-1]
    xp = np.concatenate((np.zeros(win), x, np.zeros(win)))
    starts = np.arange(0, len(xp) - win, hop)
    frames = np.stack([xp[s:s + win] for s in starts]) * w
    centres = np.clip(starts + win // 2 - win, 0, n - 1)
    mask = np.abs(response(kind, fcurve[centres], q, np.fft.rfftfreq(win, 1.0 / RATE))) ** order
    out_frames = np.fft.irfft(np.fft.rfft(frames, axis=1) * mask, win, axis=1) * w
    out = np.zeros(len(xp))
    norm = np.zeros(len(xp))
    for s, fr in zip(starts, out_frames):
        out[s:s + win] += fr
        norm[s:s + win] += w * w
    return (out / np.maximum(norm, 1e-3))[win:win + n]


VOWELS = {  # formant frequencies (Hz) and levels (dB) of an adult voice
    "a": ((800, 1150, 2800), (0, -6, -20)),
    "e": ((400, 2000, 2600), (0, -10, -14)),
    "i": ((300, 2300, 3000), (0, -14, -18)),
    "o": ((450, 800, 2830), (0, -9, -25)),
    "u": ((325, 700, 2530), (0, -16, -30)),
    "r": ((500, 1300, 1700), (0, -8, -14)),
}


def formant(x, vowel, scale=1.0, q=8.0):
    """Shapes a buzz into a vowel with three parallel resonances; `scale` moves them (a child's
    voice sits about 1.3 times higher)."""
    freqs, levels = VOWELS[vowel]
    return sum(10 ** (lv / 20.0) * filt(x, "bandpass", f * scale, q) for f, lv in zip(freqs, levels))


def vowel_path(x, path, scale=1.0):
    """Moves through vowels, e.g. [(0, "i"), (0.1, "e"), (0.3, "a")] for "yeah", by crossfading
    the versions of the source shaped into each one."""
    t = np.arange(len(x)) / RATE
    ts = [at for at, _ in path]
    out = np.zeros_like(x)
    for v in dict.fromkeys(v for _, v in path):
        weight = np.interp(t, ts, [1.0 if w == v else 0.0 for _, w in path])
        out += weight * formant(x, v, scale)
    return out


def voice(f0, dur, rng, jitter=0.01, breath=0.05, bright=1.4):
    """Glottal-like buzz: harmonics falling with `bright`, slight pitch jitter, breath noise."""
    f = np.asarray(f0) * wander(dur, rng, 18, jitter)
    ks = np.arange(1, 61)
    buzz = partials(f, dur, 1.0 / ks**bright, start=rng.uniform(0, TAU))
    return buzz + breath * noise(dur, rng)


# ---- dynamics, space and mixing -------------------------------------------------------------


def drive(x, amount):
    """Soft saturation of the signal scaled to a peak of 1: grit for growls and explosions,
    density for clicks."""
    return np.tanh(amount * x / np.max(np.abs(x))) / np.tanh(amount)


def delay(x, seconds, tail=0.0):
    return np.concatenate((np.zeros((offset(seconds),) + x.shape[1:]), x,
                           np.zeros((offset(tail),) + x.shape[1:])))


def echo(x, seconds, feedback, repeats, damp=3000.0):
    """Repeats, each quieter and darker than the one before."""
    out = np.concatenate((x, np.zeros((offset(seconds * repeats),) + x.shape[1:])))
    tap = x
    for k in range(1, repeats + 1):
        tap = filt(tap, "lowpass", damp) * feedback
        at = offset(seconds * k)
        out[at:at + len(tap)] += tap
    return out


def reverb(x, rng, rt60=1.2, wet=0.25, bright=5000.0, predelay=0.012):
    """Convolution with a synthetic room: decaying noise, darker as it fades, plus a few early
    reflections. Stereo input gets a different tail per side. The result is longer by rt60."""
    n_ir = count(rt60)
    t = times(rt60)
    chans = 1 if x.ndim == 1 else x.shape[1]
    irs = []
    for _ in range(chans):
        body = rng.standard_normal(n_ir) * np.exp(-6.9 * t / rt60)
        dark = filt(body, "lowpass", bright * 0.3)
        fade = np.clip(t / (rt60 * 0.5), 0, 1)
        ir = filt(body, "lowpass", bright) * (1 - fade) + dark * fade
        for _ in range(6):
            at = offset(predelay + rng.uniform(0, 0.04))
            ir[at] += rng.uniform(-1.5, 1.5)
        ir = delay(ir, predelay)[:n_ir]
        irs.append(ir / np.sqrt(np.sum(ir**2)))
    size = len(x) + n_ir
    dry = np.concatenate((x, np.zeros((n_ir,) + x.shape[1:])))
    if x.ndim == 1:
        tail = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(irs[0], size), size)
    else:
        tail = np.stack([np.fft.irfft(np.fft.rfft(x[:, c], size) * np.fft.rfft(irs[c], size), size)
                         for c in range(chans)], axis=1)
    return (1 - wet) * dry + wet * tail


def place(parts, dur=None):
    """Mixes (signal, start seconds, gain) parts into one buffer long enough for all of them."""
    end = max(offset(at) + len(sig) for sig, at, _ in parts)
    if dur is not None:
        end = max(end, count(dur))
    shape = (end,) + parts[0][0].shape[1:]
    out = np.zeros(shape)
    for sig, at, gain in parts:
        s = offset(at)
        out[s:s + len(sig)] += gain * sig
    return out


def pan(x, position):
    """Mono to stereo with constant power; position -1 is left, +1 right."""
    angle = (position + 1.0) * np.pi / 4.0
    return np.stack((x * np.cos(angle), x * np.sin(angle)), axis=1)


def fade(x, fade_in=0.0015, fade_out=0.02):
    """Short ramps at both ends so a sound never starts or stops with a step."""
    out = x.copy()
    a, b = min(count(fade_in), len(x)), min(count(fade_out), len(x))
    ramp_in = np.sin(np.linspace(0, np.pi / 2, a)) ** 2
    ramp_out = np.cos(np.linspace(0, np.pi / 2, b)) ** 2
    if x.ndim == 2:
        ramp_in, ramp_out = ramp_in[:, None], ramp_out[:, None]
    out[:a] *= ramp_in
    out[len(x) - b:] *= ramp_out
    return out
