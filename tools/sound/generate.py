#!/usr/bin/python3
"""Synthesises the game's 40 sounds and encodes them to data/sounds/<key>.ogg.

    /usr/bin/python3 tools/sound/generate.py            # every sound
    /usr/bin/python3 tools/sound/generate.py roar gem   # only these keys
    options: --out DIR (default data/sounds), --wav DIR (also keep the 16-bit WAV renders)

Every key renders from its own fixed seed, so a run reproduces the same audio.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import synth  # noqa: E402
from effects import EFFECTS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
KEYS = list(EFFECTS) + ["music"]
PEAK = 10 ** (-1.0 / 20.0)  # -1 dBFS
MAX_EFFECT = 2.5
QUALITY = {"music": 4}
EFFECT_QUALITY = 3


def seed(key):
    return zlib.crc32(key.encode())


def finish_effect(x):
    """Trims the inaudible tail, removes any DC the pitched thumps leave, ramps both ends and
    sets the peak."""
    x = synth.filt(x, "highpass", 25.0)
    loud = np.nonzero(np.abs(x) > np.max(np.abs(x)) * 10 ** (-60 / 20))[0]
    end = min(loud[-1] + synth.count(0.03), len(x), synth.count(MAX_EFFECT))
    x = x[:end]
    x = synth.fade(x, 0.0015, 0.15 if end == synth.count(MAX_EFFECT) else 0.02)
    return x * (PEAK / np.max(np.abs(x)))


def render(key):
    rng = np.random.default_rng(seed(key))
    if key == "music":
        return music.render(rng)
    return finish_effect(EFFECTS[key](rng))


def write_wav(path, x):
    pcm = np.round(np.clip(x, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1 if x.ndim == 1 else x.shape[1])
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        raw = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768.0
        return raw.reshape(-1, w.getnchannels())


def build(key, out_dir, wav_dir):
    x = render(key)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(wav_dir or tmp, key + ".wav")
        write_wav(wav, x)
        ogg = os.path.join(out_dir, key + ".ogg")
        # A fixed stream serial keeps the files identical from one run to the next.
        subprocess.run(["oggenc", "-Q", "-q", str(QUALITY.get(key, EFFECT_QUALITY)),
                        "-s", str(seed(key) & 0x7FFFFFFF), "-o", ogg, wav], check=True)
        if key == "music":
            decoded = os.path.join(tmp, "decoded.wav")
            subprocess.run(["oggdec", "-Q", "-o", decoded, ogg], check=True)
            back = read_wav(decoded)
            if len(back) != len(x):
                raise SystemExit(f"music: encoded length {len(back)} != rendered {len(x)}")
            music.check_join(back, tolerance=3.0)
    return key, len(x) / synth.RATE, os.path.getsize(ogg)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("keys", nargs="*", help="keys to build (default: all)")
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "sounds"))
    parser.add_argument("--wav", default=None, help="also keep the WAV renders here")
    args = parser.parse_args()
    unknown = [k for k in args.keys if k not in KEYS]
    if unknown:
        parser.error("unknown keys: " + ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    if args.wav:
        os.makedirs(args.wav, exist_ok=True)
    keys = args.keys or KEYS
    with concurrent.futures.ProcessPoolExecutor() as pool:
        jobs = [pool.submit(build, k, args.out, args.wav) for k in keys]
        results = sorted((j.result() for j in jobs), key=lambda r: KEYS.index(r[0]))
    for key, seconds, size in results:
        print(f"{key:22s} {seconds:6.2f} s {size / 1024:7.1f} KiB")
    print(f"{'total':22s} {'':8s} {sum(r[2] for r in results) / 1024:7.1f} KiB")


if __name__ == "__main__":
    main()
