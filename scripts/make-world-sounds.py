#!/usr/bin/env python3
"""Synthesises the islands' ambience and the world's hit and draw sounds (22050 Hz, 16-bit mono WAV).

    scripts/make-world-sounds.py [data-dir]     (writes <data-dir>/sounds/, data/ by default)

environment_island: wind in the palms with far-off bird chirps; it loops seamlessly.
environment_ocean:  slow waves breaking and drawing back; it loops seamlessly.
bush_hit:           a strike into leaves, a short rustle.
seagull_hit:        a startled gull's two cries.
draw:               a tool or rod drawn from the back, a soft rising swish.
The noise comes from a fixed linear congruential generator, so the same script always writes
the same bytes.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


class Noise:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def write(path, samples, peak_to=0.85):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = peak_to / peak
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples))


def lowpass(samples, alpha):
    out, y = [], 0.0
    for s in samples:
        y += alpha * (s - y)
        out.append(y)
    return out


def seamless(samples, fade):
    """Cross-fades the tail into the head so the clip loops without a click."""
    n = len(samples) - fade
    out = samples[:n]
    for i in range(fade):
        w = i / fade
        out[i] = samples[i] * w + samples[n + i] * (1 - w)
    return out


def environment_island():
    seconds = 6.0
    n = int(seconds * RATE)
    noise = Noise(11)
    wind = lowpass([noise.next() for _ in range(n + RATE // 2)], 0.02)
    out = []
    for i in range(n + RATE // 2):
        t = i / RATE
        gust = 0.55 + 0.45 * math.sin(2 * math.pi * t / 3.25) ** 2
        s = wind[i] * gust * 3.0
        for start, freq in ((0.7, 3100), (0.85, 3400), (2.9, 2800), (3.05, 3000), (4.6, 3600)):
            u = t - start
            if 0 <= u < 0.09:
                chirp = freq + 900 * u / 0.09
                s += 0.12 * math.sin(2 * math.pi * chirp * u) * math.sin(math.pi * u / 0.09)
        out.append(s)
    return seamless(out, RATE // 2)


def environment_ocean():
    seconds = 8.0
    n = int(seconds * RATE)
    noise = Noise(23)
    body = lowpass([noise.next() for _ in range(n + RATE)], 0.05)
    hiss = [noise.next() for _ in range(n + RATE)]
    out = []
    for i in range(n + RATE):
        t = i / RATE
        phase = (t % 4.0) / 4.0  # a wave every four seconds
        swell = math.sin(math.pi * phase) ** 3
        out.append(body[i] * (0.3 + 2.2 * swell) + hiss[i] * 0.05 * swell)
    return seamless(out, RATE)


def bush_hit():
    n = int(0.35 * RATE)
    noise = Noise(37)
    raw = [noise.next() for _ in range(n)]
    bright = [raw[i] - (raw[i - 1] if i else 0) for i in range(n)]
    out = []
    for i in range(n):
        t = i / RATE
        crackle = 1.0 + 0.6 * math.sin(2 * math.pi * 38 * t)
        out.append(bright[i] * math.exp(-t / 0.09) * crackle)
    return out


def seagull_hit():
    n = int(0.8 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for start, length in ((0.0, 0.28), (0.36, 0.36)):
            u = t - start
            if 0 <= u < length:
                pitch = 1450 - 500 * (u / length) + 90 * math.sin(2 * math.pi * 14 * u)
                env = math.sin(math.pi * u / length)
                s += env * (math.sin(2 * math.pi * pitch * u) + 0.35 * math.sin(2 * math.pi * 2 * pitch * u)
                            + 0.2 * math.sin(2 * math.pi * 3 * pitch * u))
        out.append(s)
    return out


def draw():
    n = int(0.3 * RATE)
    noise = Noise(41)
    raw = [noise.next() for _ in range(n)]
    out, y = [], 0.0
    for i in range(n):
        t = i / RATE
        alpha = 0.05 + 0.4 * t / 0.3  # the swish brightens as it rises
        y += alpha * (raw[i] - y)
        out.append(y * math.sin(math.pi * t / 0.3) ** 2)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    folder = os.path.join(data, "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make, peak in [("environment_island", environment_island, 0.5), ("environment_ocean", environment_ocean, 0.55),
                             ("bush_hit", bush_hit, 0.85), ("seagull_hit", seagull_hit, 0.8), ("draw", draw, 0.7)]:
        write(os.path.join(folder, name + ".wav"), make(), peak)


if __name__ == "__main__":
    main()
