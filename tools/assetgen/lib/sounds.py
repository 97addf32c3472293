"""The sounds: the figures' voices from espeak-ng's German voice, bent into
cartoon voices with sox, and the weapons synthesised here from seeded noise
and decaying sines, then shaped by sox (drive, filters, room).

Every sound is finished the same way: leading silence cut so it starts the
instant the game asks for it, peak normalised to -1.5 dBFS, cut or padded
to its exact length with a short fade, and written as a bare RIFF WAVE with
only "fmt " and "data" chunks, 16-bit mono PCM.
"""
import array
import math
import os
import random
import struct

import common

PEAK_DBFS = -1.5
START_THRESHOLD = 0.04      # of the peak: what counts as the sound's onset
FADE_SECONDS = 0.04

# name, rate, samples
LENGTHS = {
    "AHH": (22050, 14080),
    "AUA": (22050, 14976),
    "BUH": (22050, 14592),
    "HALLO": (22050, 12032),
    "KUCK": (22050, 9728),
    "BUMM": (22050, 15168),
    "FORT": (22050, 29440),
    "PENG": (22050, 9920),
    "HILFE1": (15000, 16935),
    "HILFE2": (15000, 20941),
    "WAFFE": (22050, 17856),
}

# The voices.  espeak-ng settings: variant, pitch (0-99), words per minute;
# then the sox effects that turn the plain voice into a cartoon figure.
VOICES = {
    # a hit figure's cry: high, strained, falling off at the end
    "AHH": ("Aaah!", "m3", 85, 150,
            ["pitch", "420", "overdrive", "6", "bend", "0.25,-300,0.3",
             "reverb", "25", "50", "40"]),
    "AUA": ("Auua!", "m1", 75, 175,
            ["pitch", "380", "overdrive", "4", "reverb", "20", "50", "35"]),
    # a figure pops up with a spooky "Buh!": low and hollow
    "BUH": ("Buuh!", "m2", 20, 130,
            ["pitch", "-150", "chorus", "0.6", "0.9", "50", "0.4", "0.25", "2", "-t",
             "reverb", "60", "50", "70"]),
    "HALLO": ("Hallo!", "f2", 80, 190,
              ["pitch", "450", "reverb", "20", "50", "30"]),
    "KUCK": ("Kuckuck!", "f3", 95, 240,
             ["pitch", "520", "reverb", "15", "50", "25"]),
    # the fleeing figure panics: high and trembling
    "HILFE1": ("Hilfe!", "m3", 90, 165,
               ["pitch", "450", "tremolo", "9", "35", "reverb", "20", "50", "30"]),
    "HILFE2": ("Hilfe! Hilfe!", "m3", 95, 185,
               ["pitch", "500", "tremolo", "10", "40", "reverb", "20", "50", "30"]),
}

F32 = ["-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1",
       "-L"]


# ---------------------------------------------------------------- raw I/O

def read_f32(path):
    a = array.array("f")
    with open(path, "rb") as f:
        a.frombytes(f.read())
    if struct.pack("=f", 1.0) != struct.pack("<f", 1.0):
        a.byteswap()
    return list(a)


def write_f32(path, samples):
    a = array.array("f", samples)
    if struct.pack("=f", 1.0) != struct.pack("<f", 1.0):
        a.byteswap()
    with open(path, "wb") as f:
        f.write(a.tobytes())


def sox(args_in, path_in, path_out, rate, effects):
    """Run a sox chain into raw little-endian floats at `rate`.  -R makes
    sox seed its generators (dither, noise) the same on every run; the
    headroom in front keeps the fixed-point effects from clipping."""
    common.run(["sox", "-R", "-V1"] + args_in + [path_in] +
               F32 + ["-r", str(rate), path_out] +
               ["gain", "-12"] + effects + ["rate", "-v", str(rate)])


# ---------------------------------------------------------------- finishing

def finish(name, samples):
    rate, count = LENGTHS[name]
    peak = max(abs(s) for s in samples)
    if peak <= 0:
        raise SystemExit("assetgen: %s is silent" % name)
    limit = peak * START_THRESHOLD
    start = next(i for i, s in enumerate(samples) if abs(s) >= limit)
    samples = samples[start:]

    fade = int(FADE_SECONDS * rate)
    if len(samples) >= count:
        samples = samples[:count]
        tail = range(count - fade, count)
    else:
        n = len(samples)
        tail = range(max(0, n - fade), n)
        samples = samples + [0.0] * (count - n)
    for i in tail:
        x = (tail.stop - i) / float(len(tail))
        samples[i] *= x * x

    gain = 10 ** (PEAK_DBFS / 20.0) * 32767.0 / peak
    pcm = array.array("h", (int(round(s * gain)) for s in samples))
    if struct.pack("=h", 1) != struct.pack("<h", 1):
        pcm.byteswap()
    data = pcm.tobytes()

    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    riff = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", len(data)) + data)
    common.write_bytes(common.out_path("assets", "sounds", name + ".wav"),
                       b"RIFF" + struct.pack("<I", len(riff)) + riff)


def active_length(samples, rel=0.03):
    peak = max(abs(s) for s in samples)
    idx = [i for i, s in enumerate(samples) if abs(s) >= peak * rel]
    return idx[-1] - idx[0] + 1


# ---------------------------------------------------------------- voices

def voice(work, name):
    text, variant, pitch, wpm, effects = VOICES[name]
    rate, count = LENGTHS[name]
    wav = os.path.join(work, name + "-espeak.wav")
    common.run(["espeak-ng", "-v", "de+" + variant, "-p", str(pitch),
                "-s", str(wpm), "-w", wav, text])
    raw = os.path.join(work, name + ".f32")
    # Pitch shifting alone would drag the words out; if the spoken part does
    # not fit the length the game expects, speed it up without changing pitch.
    tempo = 1.0
    for _ in range(3):
        extra = [] if tempo == 1.0 else ["tempo", "-s", "%.4f" % tempo]
        sox([], wav, raw, rate,
            ["silence", "1", "0.005", "0.5%"] + extra + effects)
        samples = read_f32(raw)
        need = active_length(samples)
        goal = int(count * 0.90)
        if need <= goal:
            break
        tempo *= need / float(goal) * 1.02
    finish(name, samples)


# ---------------------------------------------------------------- weapons

class Synth:
    def __init__(self, rate, seconds, seed):
        self.rate = rate
        self.buf = [0.0] * int(rate * seconds)
        self.rng = random.Random(seed)

    def noise(self, n):
        g = self.rng.gauss
        return [g(0.0, 0.5) for _ in range(n)]

    def add(self, at, sig, gain=1.0):
        i0 = int(at * self.rate)
        buf = self.buf
        for i, s in enumerate(sig):
            j = i0 + i
            if j >= len(buf):
                break
            buf[j] += s * gain

    def decay(self, sig, tau, attack=0.0005):
        r = self.rate
        a = max(1, int(attack * r))
        out = []
        for i, s in enumerate(sig):
            e = math.exp(-i / (tau * r))
            if i < a:
                e *= i / float(a)
            out.append(s * e)
        return out

    def sweep(self, n, f0, f1, tau):
        """A sine gliding exponentially from f0 to f1: the body of a bang."""
        out, ph, r = [], 0.0, self.rate
        for i in range(n):
            f = f1 + (f0 - f1) * math.exp(-i / (tau * r))
            ph += 2 * math.pi * f / r
            out.append(math.sin(ph))
        return out

    def ring(self, n, partials):
        """Struck metal: a few inharmonic partials, each with its own decay."""
        r = self.rate
        out = [0.0] * n
        for f, amp, tau in partials:
            ph = self.rng.random() * 2 * math.pi
            w = 2 * math.pi * f / r
            for i in range(n):
                out[i] += amp * math.sin(ph + w * i) * math.exp(-i / (tau * r))
        return out

    def biquad(self, sig, kind, f, q=0.707):
        """RBJ cookbook band-pass, low-pass or high-pass."""
        w = 2 * math.pi * f / self.rate
        cw, sw = math.cos(w), math.sin(w)
        al = sw / (2 * q)
        if kind == "bp":
            b = (al, 0.0, -al)
        elif kind == "lp":
            b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        else:
            b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        a0, a1, a2 = 1 + al, -2 * cw, 1 - al
        b0, b1, b2 = b[0] / a0, b[1] / a0, b[2] / a0
        a1, a2 = a1 / a0, a2 / a0
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for x in sig:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        return out


def shaped(work, name, synth, effects):
    src = os.path.join(work, name + "-dry.f32")
    raw = os.path.join(work, name + ".f32")
    peak = max(abs(v) for v in synth.buf)
    write_f32(src, [v * 0.5 / peak for v in synth.buf])
    sox(F32 + ["-r", str(synth.rate)], src, raw, synth.rate, effects)
    finish(name, read_f32(raw))


def peng(work):
    """Pistol: a hard crack of bright noise on a short low thump."""
    s = Synth(22050, 0.45, 1001)
    n = int(0.25 * s.rate)
    crack = s.decay(s.biquad(s.noise(n), "hp", 1800), 0.010, 0.0002)
    body = s.decay(s.biquad(s.noise(n), "lp", 1400), 0.045, 0.0005)
    thump = s.decay(s.sweep(n, 260, 70, 0.02), 0.060, 0.0005)
    s.add(0.0, crack, 3.0)
    s.add(0.0, body, 1.6)
    s.add(0.0, thump, 0.45)
    shaped(work, "PENG", s, ["overdrive", "24", "highpass", "70",
                             "reverb", "35", "50", "45", "0", "100", "-6"])


def bumm(work):
    """Heavy gun: a deep blast that rolls on in a large room."""
    s = Synth(22050, 0.69, 3003)
    n = len(s.buf)
    boom = s.decay(s.sweep(n, 110, 32, 0.08), 0.22, 0.002)
    rumble = s.decay(s.biquad(s.biquad(s.noise(n), "lp", 380), "lp", 380),
                     0.16, 0.001)
    crack = s.decay(s.biquad(s.noise(n), "bp", 1200, 0.8), 0.018, 0.0003)
    s.add(0.0, boom, 0.6)
    s.add(0.0, rumble, 3.2)
    s.add(0.0, crack, 0.7)
    shaped(work, "BUMM", s, ["overdrive", "14", "lowpass", "2500",
                             "bass", "+6", "reverb", "70", "50", "90"])


def fort(work):
    """Machine gun: a rattling burst of a dozen shots, then the echo."""
    s = Synth(22050, 1.34, 2002)
    n = int(0.12 * s.rate)
    t = 0.0
    for k in range(12):
        amp = 0.8 + 0.2 * s.rng.random()
        crack = s.decay(s.biquad(s.noise(n), "bp", 1700 + 300 * s.rng.random(), 0.9),
                        0.012, 0.0002)
        thump = s.decay(s.sweep(n, 200 + 40 * s.rng.random(), 80, 0.015), 0.035)
        s.add(t, crack, 2.4 * amp)
        s.add(t, thump, 0.5 * amp)
        t += 0.082 + 0.008 * s.rng.random()
    shaped(work, "FORT", s, ["overdrive", "20", "highpass", "60",
                             "reverb", "55", "50", "70"])


def waffe(work):
    """Reloading: the slide is pulled back (click), scrapes, and slams home
    (clack), then the catch snaps in."""
    s = Synth(22050, 0.81, 4004)
    r = s.rate
    click = s.ring(int(0.2 * r), [(1850, 0.6, 0.020), (2930, 0.5, 0.014),
                                   (4310, 0.4, 0.010), (6120, 0.3, 0.006)])
    tick = s.decay(s.biquad(s.noise(int(0.02 * r)), "hp", 2500), 0.002, 0.0001)
    s.add(0.0, tick, 1.2)
    s.add(0.0, click, 1.0)

    slide = s.biquad(s.noise(int(0.22 * r)), "bp", 1400, 1.2)
    env = [math.sin(math.pi * i / len(slide)) ** 2 for i in range(len(slide))]
    s.add(0.09, [a * b for a, b in zip(slide, env)], 0.45)

    clack = s.ring(int(0.4 * r), [(920, 0.7, 0.045), (1610, 0.6, 0.035),
                                  (2480, 0.5, 0.025), (3790, 0.35, 0.015)])
    knock = s.decay(s.biquad(s.noise(int(0.05 * r)), "lp", 900), 0.010, 0.0002)
    s.add(0.34, s.decay(s.noise(int(0.01 * r)), 0.0015, 0.0001), 1.0)
    s.add(0.34, clack, 1.1)
    s.add(0.34, knock, 1.4)

    snap = s.ring(int(0.08 * r), [(3300, 0.5, 0.010), (5200, 0.4, 0.006)])
    s.add(0.50, snap, 0.6)
    shaped(work, "WAFFE", s, ["highpass", "150", "reverb", "15", "50", "25"])


def build(work):
    print("sounds")
    for name in VOICES:
        voice(work, name)
    peng(work)
    bumm(work)
    fort(work)
    waffe(work)
