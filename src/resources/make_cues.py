#!/usr/bin/env python3
"""Writes the program's three sound cues into cues/ beside this script.

    python3 make_cues.py

The sounds are synthesised from a fixed seed, so running the script again
gives the same bytes. Each file is a complete RIFF wave file whose format,
data size and total size are fixed (the program and its tests rely on them):

    buttons.wav   3610 bytes  PCM mono 22050 Hz  8 bit, 1510 data bytes
    cashtill.wav  8792 bytes  PCM mono 11025 Hz  8 bit, 8702 data bytes
    clean.wav    23024 bytes  PCM mono  8000 Hz 16 bit, 22966 data bytes

Every file has a format, a fact and a data chunk; the key click also carries
a display ("DISP") and an information ("LIST"/"INFO") chunk. Each sound keeps
some energy up to its last few milliseconds, so a player that drops the end
of a cue can be caught by listening to it.
"""

import math
import os
import random
import re
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "cues")


# ---------------------------------------------------------------- signal bits

class Biquad:
    """Second-order filter (the usual audio cookbook forms)."""

    def __init__(self, kind, rate, freq, q):
        w = 2 * math.pi * freq / rate
        alpha = math.sin(w) / (2 * q)
        c = math.cos(w)
        if kind == "lowpass":
            b = [(1 - c) / 2, 1 - c, (1 - c) / 2]
        elif kind == "highpass":
            b = [(1 + c) / 2, -(1 + c), (1 + c) / 2]
        elif kind == "bandpass":
            b = [alpha, 0.0, -alpha]
        else:
            raise ValueError(kind)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * c / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = (self.b[0] * x + self.b[1] * self.x1 + self.b[2] * self.x2
             - self.a[0] * self.y1 - self.a[1] * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def filtered(samples, *filters):
    out = []
    for s in samples:
        for f in filters:
            s = f(s)
        out.append(s)
    return out


def ring(rate, n, start, freq, tau, amp, phase=0.0):
    """A damped sinusoid starting at sample `start`."""
    out = [0.0] * n
    for i in range(max(0, start), n):
        t = (i - start) / rate
        out[i] = amp * math.exp(-t / tau) * math.sin(2 * math.pi * freq * t + phase)
    return out


def mix(n, *tracks):
    return [sum(t[i] for t in tracks) for i in range(n)]


def fade_edges(samples, rate, fade_in_ms, fade_out_ms):
    n = len(samples)
    fi = int(rate * fade_in_ms / 1000)
    fo = int(rate * fade_out_ms / 1000)
    out = list(samples)
    for i in range(fi):
        out[i] *= i / fi
    for i in range(fo):
        out[n - 1 - i] *= i / fo
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# ---------------------------------------------------------------- the sounds

def key_click(rnd, rate, n):
    """A keypad key: a sharp press with a plastic body, then a softer release."""
    noise = [rnd.uniform(-1, 1) for _ in range(n)]
    press_burst = [noise[i] * math.exp(-i / (rate * 0.0012)) for i in range(n)]
    press_burst = filtered(press_burst, Biquad("highpass", rate, 1800, 0.7))
    release_at = int(rate * 0.047)
    release_burst = [0.0] * n
    for i in range(release_at, n):
        release_burst[i] = 0.5 * noise[i] * math.exp(-(i - release_at) / (rate * 0.0015))
    release_burst = filtered(release_burst, Biquad("highpass", rate, 2400, 0.7))
    sound = mix(n,
                press_burst,
                ring(rate, n, 0, 3350, 0.0042, 0.55),
                ring(rate, n, 0, 1180, 0.0090, 0.45, 0.6),
                ring(rate, n, 0, 620, 0.0120, 0.25, 1.1),
                release_burst,
                ring(rate, n, release_at, 2650, 0.0060, 0.30),
                ring(rate, n, release_at, 1420, 0.0085, 0.22, 0.4))
    return fade_edges(normalise(sound, 0.9), rate, 0.2, 1.5)


def cash_till(rnd, rate, n):
    """A till: the key lever, the bell, the drawer running out and its stop."""
    t = [i / rate for i in range(n)]
    # The lever: a dull mechanical knock.
    knock = [rnd.uniform(-1, 1) * math.exp(-i / (rate * 0.012)) for i in range(n)]
    knock = filtered(knock, Biquad("lowpass", rate, 900, 0.8))
    knock = mix(n, [0.9 * k for k in knock], ring(rate, n, 0, 180, 0.025, 0.5))
    # The bell: inharmonic partials of a small struck bell, rung at 55 ms.
    bell_at = int(rate * 0.055)
    partials = [(1.0, 1.00, 0.42), (2.32, 0.55, 0.26), (2.78, 0.45, 0.20),
                (4.1, 0.22, 0.12), (0.5, 0.30, 0.55)]
    f0 = 1180.0
    bell = mix(n, *[ring(rate, n, bell_at, f0 * r, tau, a, r)
                    for (r, a, tau) in partials])
    # A slow beat between two close modes, as a real bell has.
    bell = [b * (1 + 0.18 * math.sin(2 * math.pi * 5.5 * ti)) for b, ti in zip(bell, t)]
    # The drawer: rolling rumble with roller ticks, from 140 ms to 470 ms.
    d0, d1 = int(rate * 0.14), int(rate * 0.47)
    rumble = [0.0] * n
    for i in range(d0, d1):
        x = (i - d0) / (d1 - d0)
        env = math.sin(math.pi * x) ** 0.7
        rumble[i] = rnd.uniform(-1, 1) * env * 0.55
    rumble = filtered(rumble, Biquad("bandpass", rate, 420, 0.9))
    ticks = [0.0] * n
    pos = d0
    while pos < d1:
        ticks = [a + b for a, b in zip(ticks, ring(rate, n, pos, 2100 + rnd.uniform(-300, 300),
                                                    0.0025, 0.16))]
        pos += int(rate * rnd.uniform(0.028, 0.045))
    # The drawer hits its stop, coins shiver.
    stop_at = d1
    clunk = [0.0] * n
    for i in range(stop_at, n):
        clunk[i] = rnd.uniform(-1, 1) * math.exp(-(i - stop_at) / (rate * 0.02))
    clunk = filtered(clunk, Biquad("lowpass", rate, 700, 0.9))
    clunk = mix(n, clunk, ring(rate, n, stop_at, 140, 0.04, 0.7))
    coins = mix(n, *[ring(rate, n, stop_at + int(rate * rnd.uniform(0.004, 0.06)),
                          rnd.uniform(3200, 4700), 0.03, 0.06) for _ in range(9)])
    sound = mix(n, knock, bell, rumble, ticks, clunk, coins)
    return fade_edges(normalise(sound, 0.92), rate, 0.5, 4.0)


def eraser(rnd, rate, n):
    """A rubber eraser rubbed to and fro: grainy noise strokes."""
    strokes = []
    pos = int(rate * 0.03)
    forward = True
    while True:
        length = int(rate * rnd.uniform(0.19, 0.24))
        if pos + length >= n:
            length = n - pos
            strokes.append((pos, length, forward))
            break
        strokes.append((pos, length, forward))
        pos += length + int(rate * rnd.uniform(0.012, 0.03))
        forward = not forward
    sound = [0.0] * n
    for (start, length, fwd) in strokes:
        centre = 1500 if fwd else 1150
        bp = Biquad("bandpass", rate, centre, 1.1)
        hp = Biquad("highpass", rate, 350, 0.7)
        grain_phase = 0.0
        for k in range(length):
            i = start + k
            x = k / length
            # A stroke swells and dies away; the last one keeps going to the end.
            env = math.sin(math.pi * min(x, 0.5 if start + length == n else x)) ** 0.6
            # Stick-slip of rubber on paper: the noise comes in rapid grains.
            grain_rate = 95 + 40 * math.sin(2 * math.pi * 1.7 * k / rate)
            grain_phase += grain_rate / rate
            grain = 0.55 + 0.45 * max(0.0, math.sin(2 * math.pi * grain_phase)) ** 3
            sound[i] += hp(bp(rnd.uniform(-1, 1))) * env * grain
    return fade_edges(normalise(sound, 0.85), rate, 2.0, 6.0)


# ---------------------------------------------------------------- wave files

def chunk(tag, payload):
    data = tag + struct.pack("<I", len(payload)) + payload
    if len(payload) % 2:
        data += b"\0"
    return data


def fmt_chunk(rate, bits, extra=b""):
    block = bits // 8
    payload = struct.pack("<HHIIHHH", 1, 1, rate, rate * block, block, bits, len(extra)) + extra
    return chunk(b"fmt ", payload)


def pcm8(samples):
    return bytes(max(0, min(255, 128 + round(s * 127))) for s in samples)


def pcm16(samples):
    return b"".join(struct.pack("<h", max(-32768, min(32767, round(s * 32767))))
                    for s in samples)


def info_chunk(fields, size):
    """A LIST/INFO chunk of exactly `size` bytes; the comment takes up the rest."""
    body = b""
    for tag, text in fields:
        body += chunk(tag, text.encode("ascii") + b"\0")
    comment_total = size - 12 - len(body)  # LIST header, "INFO", the fields
    comment_len = comment_total - 8
    if comment_len < 1 or comment_len % 2:
        raise ValueError("information chunk cannot be laid out to %d bytes" % size)
    text = b"Keypad cue of the Corvelle tax calculator: a key pressed and let go."
    body += chunk(b"ICMT", text.ljust(comment_len, b"\0"))
    out = chunk(b"LIST", b"INFO" + body)
    assert len(out) == size
    return out


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def build(name, rate, bits, data_bytes, total, make, extra_chunks=None):
    frames = data_bytes // (bits // 8)
    rnd = random.Random("corvelle-" + name)
    samples = make(rnd, rate, frames)
    data = pcm8(samples) if bits == 8 else pcm16(samples)
    assert len(data) == data_bytes
    fact = chunk(b"fact", struct.pack("<I", frames))
    tail = chunk(b"data", data)
    fmt = fmt_chunk(rate, bits)
    if extra_chunks is None:
        # The rest of the file size is taken by the format chunk's extension
        # area, which plain PCM readers skip.
        spare = total - len(riff(fmt, fact, tail))
        fmt = fmt_chunk(rate, bits, b"\0" * spare)
        wav = riff(fmt, fact, tail)
    else:
        spare = total - len(riff(fmt, fact, tail))
        wav = riff(fmt, fact, *extra_chunks(spare), tail)
    assert len(wav) == total, (name, len(wav), total)
    with open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.write(wav)


def program_title():
    """"Corvelle v" and the version of the project, as the program names itself."""
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CMakeLists.txt")
    with open(top) as f:
        version = re.search(r"project\(Corvelle VERSION ([0-9.]+)", f.read()).group(1)
    return "Corvelle v" + version


def buttons_extras(spare):
    title = b"Key click\0"
    disp = chunk(b"DISP", struct.pack("<I", 1) + title)  # 1: plain text
    info = info_chunk([(b"INAM", "Key click"),
                       (b"IART", "Mossgrove"),
                       (b"ICOP", "Copyright Mossgrove"),
                       (b"IPRD", program_title()),
                       (b"ISFT", "make_cues.py")], spare - len(disp))
    return [disp, info]


def main():
    os.makedirs(OUT, exist_ok=True)
    build("buttons", 22050, 8, 1510, 3610, key_click, buttons_extras)
    build("cashtill", 11025, 8, 8702, 8792, cash_till)
    build("clean", 8000, 16, 22966, 23024, eraser)


if __name__ == "__main__":
    main()
