// Synthesis of the game's sounds. Loops are built circularly: every event wraps around the end and
// noise is a periodic buffer filtered until the filters settle, so the last sample leads into the first.
#include "tools/artgen/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace artgen {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kRate = kSampleRate;

struct Random {
    std::uint64_t state;
    double next() {  // uniform in [0, 1)
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / static_cast<double>(1ull << 53);
    }
    double white() { return next() * 2 - 1; }
};

using Signal = std::vector<double>;

// Adds an event rendered by f(t) for t in [0, length) seconds, starting at `at`; wraps around in a loop.
void addEvent(Signal& s, bool loop, double at, double length, const std::function<double(double)>& f) {
    auto n = static_cast<long>(s.size());
    long start = std::lround(at * kRate), count = std::lround(length * kRate);
    for (long i = 0; i < count; ++i) {
        long j = start + i;
        if (loop) j %= n;
        if (j < 0 || j >= n) continue;
        s[static_cast<std::size_t>(j)] += f(static_cast<double>(i) / kRate);
    }
}

// A one-pole low-pass (cut-off hz) of a periodic signal, run until it settles so the result is periodic too.
Signal lowPass(const Signal& in, double hz, bool loop) {
    double a = 1 - std::exp(-kTau * hz / kRate), y = 0;
    Signal out(in.size());
    int passes = loop ? 3 : 1;
    for (int p = 0; p < passes; ++p)
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = y += a * (in[i] - y);
    return out;
}
Signal highPass(const Signal& in, double hz, bool loop) {
    Signal low = lowPass(in, hz, loop);
    for (std::size_t i = 0; i < in.size(); ++i) low[i] = in[i] - low[i];
    return low;
}
Signal band(const Signal& in, double lo, double hi, bool loop) {
    return lowPass(lowPass(highPass(highPass(in, lo, loop), lo, loop), hi, loop), hi, loop);
}
Signal noise(std::size_t n, std::uint64_t seed) {
    Random r{seed};
    Signal s(n);
    for (auto& v : s) v = r.white();
    return s;
}
// A smooth periodic flutter around 1: a few slow sines with whole cycles per clip.
double flutter(double t, double seconds, double depth) {
    double v = 0;
    const int cycles[] = {1, 3, 5};
    const double phase[] = {0.3, 1.7, 4.1};
    for (int i = 0; i < 3; ++i) v += std::sin(kTau * cycles[i] * t / seconds + phase[i]) / (i + 1);
    return 1 + depth * v / 1.83;
}
double normalize(Signal& s, double peak) {
    double m = 0;
    for (double v : s) m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : s) v *= peak / m;
    return m;
}
double marimba(double t, double hz) {
    return (std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 4 * hz * t) * std::exp(-t * 30)) * std::exp(-t * 7) *
           std::min(1.0, t / 0.004);
}
double pluck(double t, double hz) {
    return (std::sin(kTau * hz * t) + 0.4 * std::sin(kTau * 2 * hz * t)) * std::exp(-t * 5) * std::min(1.0, t / 0.006);
}
double midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Signal render(const std::string& kind, double seconds, bool loop) {
    std::size_t n = static_cast<std::size_t>(std::lround(seconds * kRate));
    Signal s(n, 0.0);
    auto each = [&](const std::function<double(double, std::size_t)>& f) {
        for (std::size_t i = 0; i < n; ++i) s[i] += f(static_cast<double>(i) / kRate, i);
    };
    if (kind == "click") {  // a bubbly bloop: a sine gliding 880 -> 1320 Hz, 5 ms attack, exponential decay
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / kRate, hz = 880 + 440 * std::min(1.0, t / seconds);
            phase += kTau * hz / kRate;
            s[i] = std::sin(phase) * std::min(1.0, t / 0.005) * std::exp(-t / 0.035);
        }
    } else if (kind == "music") {  // 100 bpm, 8 bars: marimba melody, plucked bass, shaker, babbling water
        const double beat = 0.6;
        const int melody[] = {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 76, 74};
        const int bass[] = {48, 48, 53, 53, 55, 55, 48, 48};
        for (int e = 0; e < 64; ++e) {  // eighth notes
            if (e % 8 == 7) continue;
            int note = melody[(e * 3 + e / 8) % 16];
            addEvent(s, loop, e * beat / 2, 0.8, [=](double t) { return 0.35 * marimba(t, midi(note)); });
        }
        for (int b = 0; b < 32; ++b) {
            int note = bass[b / 4];
            addEvent(s, loop, b * beat, 1.2, [=](double t) { return 0.3 * pluck(t, midi(note)); });
        }
        Random r{42};
        for (int k = 0; k < 128; ++k) {  // shaker ticks on sixteenths
            double level = k % 2 ? 0.03 : 0.06;
            addEvent(s, loop, k * beat / 4, 0.04,
                     [&r, level](double t) { return level * r.white() * std::exp(-t * 120); });
        }
        Signal water = lowPass(band(noise(n, 5), 150, 900, loop), 900, loop);
        normalize(water, 1.0);
        each(
            [&](double t, std::size_t i) { return 0.06 * water[i] * (0.6 + 0.4 * std::sin(kTau * 24 * t / seconds)); });
    } else if (kind == "water") {
        Signal w = band(noise(n, 1), 1000, 6000, loop);
        normalize(w, 1.0);
        each([&](double t, std::size_t i) { return w[i] * flutter(t, seconds, 0.25); });
    } else if (kind == "towel") {  // brown-noise swishes at 2 Hz
        Signal b = highPass(lowPass(noise(n, 2), 250, loop), 40, loop);
        normalize(b, 1.0);
        each([&](double t, std::size_t i) {
            double e = std::sin(kTau * 2 * t / 2);
            return b[i] * e * e;
        });
    } else if (kind == "foam") {  // quiet bed plus about 8 pops a second
        Signal bed = band(noise(n, 3), 300, 3000, loop);
        normalize(bed, 0.12);
        each([&](double, std::size_t i) { return bed[i]; });
        Random r{17};
        int pops = static_cast<int>(std::lround(8 * seconds));
        for (int p = 0; p < pops; ++p) {
            double at = r.next() * seconds;
            // A 30 ms chirp rising 400 -> 1200 Hz under a half-sine envelope.
            addEvent(s, loop, at, 0.03, [](double t) {
                return 0.7 * std::sin(kTau * (400 * t + 400 * t * t / 0.03)) * std::sin(kTau / 2 * t / 0.03);
            });
        }
    } else if (kind == "shimmer") {  // C6-E6-G6-C7 bell arpeggio every 0.4 s over a faint whoosh
        const int notes[] = {84, 88, 91, 96};
        for (int a = 0; a * 0.4 < seconds - 1e-9; ++a)
            for (int k = 0; k < 4; ++k)
                addEvent(s, loop, a * 0.4 + k * 0.1, 0.6, [=](double t) {
                    return 0.3 * std::sin(kTau * midi(notes[k]) * t) * std::exp(-t * 8) * std::min(1.0, t / 0.003);
                });
        Signal w = band(noise(n, 4), 2000, 8000, loop);
        normalize(w, 0.08);
        each([&](double t, std::size_t i) {
            double u = std::fmod(t, 0.4) / 0.4;
            return w[i] * std::sin(kTau / 2 * u) * u;
        });
    } else if (kind == "sizzle") {  // crackly high-passed noise with clicks over a 120 Hz hum
        Signal h = highPass(noise(n, 6), 3000, loop);
        normalize(h, 0.35);
        Random r{23};
        for (int k = 0; k < 40; ++k) {
            double at = r.next() * seconds, level = 0.3 + 0.4 * r.next();
            addEvent(s, loop, at, 0.004, [&r, level](double t) { return level * r.white() * std::exp(-t * 900); });
        }
        each(
            [&](double t, std::size_t i) { return h[i] * flutter(t, seconds, 0.4) + 0.12 * std::sin(kTau * 120 * t); });
    } else if (kind == "buzz") {  // a 110 Hz sawtooth with an 8 Hz wobble; 110 whole periods a second
        each([&](double t, std::size_t) {
            double v = 0;
            for (int h = 1; h <= 40; ++h) v += std::sin(kTau * 110 * h * t) / h;
            return v * (0.75 + 0.25 * std::sin(kTau * 8 * t));
        });
    } else if (kind == "blower") {  // low-passed noise plus a 180 Hz hum with two harmonics
        Signal b = lowPass(lowPass(noise(n, 7), 2000, loop), 2000, loop);
        normalize(b, 0.6);
        each([&](double t, std::size_t i) {
            return b[i] + 0.25 * std::sin(kTau * 180 * t) + 0.12 * std::sin(kTau * 360 * t) +
                   0.06 * std::sin(kTau * 540 * t);
        });
    } else if (kind == "snip") {  // two snips: a 3 ms noise click, then a 3.2 kHz ring over 60 ms
        Random r{31};
        for (double at : {0.0, 0.4}) {
            addEvent(s, loop, at + 0.002, 0.003, [&r](double) { return 0.8 * r.white(); });
            addEvent(s, loop, at + 0.005, 0.09,
                     [](double t) { return 0.6 * std::sin(kTau * 3200 * t) * std::exp(-t / 0.02); });
        }
    } else if (kind == "hiss") {  // aerosol: noise band-passed to 4-10 kHz, a slight flutter
        Signal h = band(noise(n, 8), 4000, 10000, loop);
        normalize(h, 1.0);
        each([&](double t, std::size_t i) { return h[i] * flutter(t, seconds, 0.12); });
    } else {
        return {};
    }
    return s;
}

// Turns a loop so it starts at the quietest zero crossing near the start, then pins both ends to 0.
void settleEnds(Signal& s, bool loop) {
    if (s.size() < 4) return;
    if (loop) {
        std::size_t best = 0;
        double bestCost = 1e30;
        for (std::size_t i = 1; i < s.size(); ++i) {
            double cost = std::abs(s[i - 1]) + std::abs(s[i]);
            if ((s[i - 1] <= 0) != (s[i] <= 0) && cost < bestCost) bestCost = cost, best = i;
        }
        std::rotate(s.begin(), s.begin() + static_cast<long>(best), s.end());
    } else {
        std::size_t fade = std::min<std::size_t>(s.size() / 4, 64);
        for (std::size_t i = 0; i < fade; ++i)
            s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    s.front() = 0;
    s.back() = 0;
}

}  // namespace

std::vector<std::int16_t> synthesise(const std::string& kind, double seconds, bool loop) {
    Signal s = render(kind, seconds, loop);
    if (s.empty()) return {};
    normalize(s, 0.7);
    settleEnds(s, loop);
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767));
    return out;
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    auto u32 = [&](std::uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](std::uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (std::int16_t v : samples) u16(static_cast<std::uint16_t>(v));
    bool ok = std::ferror(f) == 0;
    if (std::fclose(f) != 0) ok = false;
    if (!ok) error = "write failed: " + path;
    return ok;
}

}  // namespace artgen
