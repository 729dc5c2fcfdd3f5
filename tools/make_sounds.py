#!/usr/bin/env python3
"""Makes the game's three sounds: data/deal.wav, data/yes.wav and data/no.wav.

Only the Python standard library is used, and the noise is seeded, so running
it again gives the same files byte for byte:

    python3 tools/make_sounds.py            # writes into data/
    python3 tools/make_sounds.py OUT_DIR
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def envelope(t, attack, decay):
    """A short linear attack, then an exponential fall with time constant `decay`."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def deal():
    """A soft card snap: a filtered burst of noise over a small low knock."""
    rng = random.Random(52)
    length = 0.11
    samples = []
    low = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        noise = rng.uniform(-1.0, 1.0)
        low += 0.28 * (noise - low)  # one-pole low-pass: a paper sound, not a hiss
        snap = low * envelope(t, 0.0015, 0.014)
        knock = 0.35 * math.sin(2 * math.pi * 150 * t) * envelope(t, 0.002, 0.02)
        samples.append(0.9 * snap + knock)
    return samples


def yes():
    """A bright chime: two bell notes a fifth apart, the second a moment later."""
    length = 0.38
    notes = [(1046.5, 0.0), (1568.0, 0.07)]  # C6, then G6
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        value = 0.0
        for freq, start in notes:
            if t < start:
                continue
            u = t - start
            env = envelope(u, 0.003, 0.09)
            value += env * (math.sin(2 * math.pi * freq * u)
                            + 0.35 * math.sin(2 * math.pi * freq * 2.76 * u) * math.exp(-u / 0.03)
                            + 0.2 * math.sin(2 * math.pi * freq * 2 * u))
        samples.append(0.32 * value)
    return samples


def no():
    """A low, short tone falling a little in pitch."""
    length = 0.26
    samples = []
    phase = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        freq = 200 - 50 * t / length
        phase += 2 * math.pi * freq / RATE
        tone = math.sin(phase) + 0.3 * math.sin(3 * phase) + 0.12 * math.sin(5 * phase)
        fade = min(1.0, (length - t) / 0.04)  # no click at the end
        samples.append(0.5 * tone * envelope(t, 0.006, 0.12) * fade)
    return samples


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.89 / peak) * 32767
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in (("deal.wav", deal), ("yes.wav", yes), ("no.wav", no)):
        write(os.path.join(out_dir, name), make())


if __name__ == "__main__":
    main()
