#!/usr/bin/env python3
"""Draws up the app's sounds as 16-bit mono WAV files (44.1 kHz) under assets/pub/sounds/.

The files are committed; run this again only to change a sound.
"""
import math
import struct
import wave
from pathlib import Path

RATE = 44100
PEAK = 10 ** (-12 / 20)  # -12 dBFS


def tone(hz, ms, ramp_ms):
    """A sine of hz for ms, faded in and out over ramp_ms with a raised cosine."""
    count = RATE * ms // 1000
    ramp = RATE * ramp_ms // 1000
    samples = []
    for i in range(count):
        gain = 1.0
        if ramp and i < ramp:
            gain = 0.5 - 0.5 * math.cos(math.pi * i / ramp)
        elif ramp and i >= count - ramp:
            gain = 0.5 - 0.5 * math.cos(math.pi * (count - 1 - i) / ramp)
        samples.append(PEAK * gain * math.sin(2 * math.pi * hz * i / RATE))
    return samples


def write(name, samples):
    path = Path(__file__).resolve().parent.parent / "assets" / "pub" / "sounds" / name
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in samples))


# The speaker check: a steady 1 kHz tone of one second; short fades keep it free of clicks.
write("sound_check.wav", tone(1000, 1000, 5))
# The chat-start chime: two rising notes with gentle attack and release.
write("chat_start.wav", tone(660, 150, 30) + tone(880, 150, 30))
# The administrator's alert: one 520 Hz tone.
write("admin_alert.wav", tone(520, 300, 20))
