#!/usr/bin/env python3
"""Synthesises the lootbox and roulette sounds into data/sounds/ (22050 Hz, 16-bit mono WAV).

    scripts/make-lootbox-sounds.py [out-dir]

lootbox_down: the chest landing, a low thump with a wooden knock.
lootbox_open: the lid opening, a rising shimmer of three bell tones.
stop_spin:    a reel locking on its prize, a short bright ding.
spinning:     the reels turning, clicks at a steady rate; it loops seamlessly (whole clicks).
The same script always writes the same bytes: there is no randomness in it.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples))


def envelope(t, attack, decay):
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def lootbox_down():
    n = int(0.45 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        thump = math.sin(2 * math.pi * (70 + 60 * math.exp(-t / 0.05)) * t) * envelope(t, 0.004, 0.12)
        knock = math.sin(2 * math.pi * 420 * t) * envelope(t, 0.002, 0.03) * 0.5
        out.append(thump + knock)
    return out


def bell(t, freq, start):
    if t < start:
        return 0.0
    u = t - start
    return (math.sin(2 * math.pi * freq * u) + 0.4 * math.sin(2 * math.pi * freq * 2.01 * u)) * envelope(u, 0.005, 0.25)


def lootbox_open():
    n = int(0.9 * RATE)
    notes = [(660, 0.0), (880, 0.09), (1320, 0.18)]
    return [sum(bell(i / RATE, f, s) for f, s in notes) for i in range(n)]


def stop_spin():
    n = int(0.35 * RATE)
    return [bell(i / RATE, 1560, 0.0) + 0.5 * bell(i / RATE, 2340, 0.0) for i in range(n)]


def spinning():
    clicks_per_second = 14
    period = RATE // clicks_per_second
    n = period * 14  # a whole number of clicks, so the loop has no seam
    out = []
    for i in range(n):
        u = (i % period) / RATE
        out.append(math.sin(2 * math.pi * 1900 * u) * envelope(u, 0.0008, 0.008))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in [("lootbox_down", lootbox_down), ("lootbox_open", lootbox_open), ("stop_spin", stop_spin),
                       ("spinning", spinning)]:
        write(os.path.join(folder, name + ".wav"), make())


if __name__ == "__main__":
    main()
