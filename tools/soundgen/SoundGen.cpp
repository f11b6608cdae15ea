// Synthesises every sound the game ships with. Deterministic: the same build writes the same bytes.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Wave = std::vector<float>;

// A small fixed-seed generator so noise is the same on every machine.
struct Noise {
    uint32_t state = 0x1234567u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

Wave Make(float seconds, const std::function<float(float t, int i)>& f) {
    Wave w(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < w.size(); ++i) w[i] = f(static_cast<float>(i) / kRate, static_cast<int>(i));
    return w;
}

float Sine(float hz, float t) { return std::sin(2 * kPi * hz * t); }
float Saw(float hz, float t) { float p = hz * t; return 2.0f * (p - std::floor(p)) - 1.0f; }
float Square(float hz, float t) { return Sine(hz, t) >= 0 ? 1.0f : -1.0f; }

// One-pole low pass over a whole wave.
void LowPass(Wave& w, float cutoff) {
    float a = 1.0f - std::exp(-2 * kPi * cutoff / kRate), y = 0;
    for (float& s : w) s = y += (s - y) * a;
}

void Normalize(Wave& w, float peak) {
    float m = 0;
    for (float s : w) m = std::max(m, std::fabs(s));
    if (m > 0)
        for (float& s : w) s *= peak / m;
}

// Blends the tail into the head so a looping clip has no click at the seam.
void LoopSeam(Wave& w, float seconds) {
    size_t n = std::min(w.size() / 2, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        w[i] = w[i] * t + w[w.size() - n + i] * (1 - t);
    }
    w.resize(w.size() - n);
}

Wave EngineLoop() {
    // 60 Hz firing with a few harmonics and a rough edge; one second is a whole number of cycles.
    Noise n;
    Wave w = Make(1.05f, [&](float t, int) {
        float s = 0.6f * Saw(60, t) + 0.3f * Sine(120, t) + 0.2f * Sine(180, t) + 0.15f * Saw(30, t);
        return s + 0.08f * n.Next();
    });
    LowPass(w, 1400);
    LoopSeam(w, 0.05f);
    Normalize(w, 0.8f);
    return w;
}

Wave GearChange() {
    Noise n;
    Wave w = Make(0.25f, [&](float t, int) {
        float env = std::exp(-t * 30);
        return env * (0.7f * Sine(90 - 120 * t, t) + 0.4f * n.Next());
    });
    LowPass(w, 2500);
    Normalize(w, 0.7f);
    return w;
}

Wave BrakeSqueal() {
    Wave w = Make(1.05f, [&](float t, int) {
        // A wobbling pad-on-disc tone: amplitude beats at 6 Hz.
        return 0.7f * Sine(2800, t) * (0.8f + 0.2f * Sine(6, t)) + 0.2f * Sine(5600, t);
    });
    LoopSeam(w, 0.05f);
    Normalize(w, 0.5f);
    return w;
}

Wave Skid() {
    Noise n;
    Wave w = Make(1.1f, [&](float t, int) { return n.Next() * (0.8f + 0.2f * Sine(9, t)); });
    LowPass(w, 1800);
    LoopSeam(w, 0.1f);
    Normalize(w, 0.6f);
    return w;
}

Wave Nitro() {
    Noise n;
    float y = 0;
    Wave w = Make(1.5f, [&](float t, int) {
        float cutoff = 300 + 3000 * std::min(t / 0.4f, 1.0f);
        float a = 1.0f - std::exp(-2 * kPi * cutoff / kRate);
        y += (n.Next() - y) * a;
        float env = std::min(t / 0.05f, 1.0f) * std::exp(-std::max(t - 0.9f, 0.0f) * 6);
        return env * (y + 0.2f * Saw(80, t));
    });
    Normalize(w, 0.7f);
    return w;
}

// A rubber blade across wet glass: a soft squeak that rises (forward) or falls (back).
Wave Wiper(bool forward) {
    Noise n;
    float y = 0;
    Wave w = Make(0.5f, [&](float t, int) {
        float f = forward ? 600 + 500 * t : 1100 - 500 * t;
        y += (n.Next() - y) * 0.08f;
        float env = std::sin(kPi * std::min(t / 0.5f, 1.0f));
        return env * (0.6f * y + 0.15f * Sine(f, t));
    });
    LowPass(w, 2500);
    Normalize(w, 0.35f);
    return w;
}

// The window motor: a hum that slides up (opening) or down (closing) over the move.
Wave WindowMotor(bool open) {
    Wave w = Make(2.5f, [&](float t, int) {
        float f = open ? 110 + 20 * t : 150 - 20 * t;
        float env = std::min(t / 0.08f, 1.0f) * std::min((2.5f - t) / 0.1f, 1.0f);
        return env * (0.6f * Saw(f, t) + 0.3f * Sine(f * 2, t));
    });
    LowPass(w, 900);
    Normalize(w, 0.4f);
    return w;
}

// Wind and rain loops for the open cabin: filtered noise, rain with scattered drops.
Wave WindLoop() {
    Noise n;
    float y = 0;
    Wave w = Make(4, [&](float t, int) {
        float a = 0.02f + 0.015f * std::sin(2 * kPi * 0.5f * t);
        y += (n.Next() - y) * a;
        return y;
    });
    LoopSeam(w, 0.2f);
    Normalize(w, 0.5f);
    return w;
}

Wave RainLoop() {
    Noise n;
    Wave w = Make(4, [&](float t, int) {
        float hiss = 0.3f * n.Next();
        float drop = n.Next() > 0.995f ? n.Next() : 0.0f;
        return hiss + drop;
    });
    LowPass(w, 4000);
    LoopSeam(w, 0.2f);
    Normalize(w, 0.5f);
    return w;
}

// A near strike: a sharp crack, then a low rumble that rolls off over a few seconds.
Wave Thunder() {
    Noise n;
    float low = 0, rumble = 0;
    Wave w = Make(4.5f, [&](float t, int) {
        float crack = t < 0.25f ? std::exp(-t * 25) * n.Next() : 0.0f;
        low += (n.Next() - low) * 0.01f;
        rumble += (low - rumble) * 0.05f;
        float swell = std::min(t / 0.3f, 1.0f) * std::exp(-t * 0.9f) * (1 + 0.4f * std::sin(2 * kPi * 1.3f * t));
        return crack * 0.5f + rumble * 6 * swell;
    });
    LowPass(w, 2500);
    Normalize(w, 0.9f);
    return w;
}

Wave Horn() {
    Wave w = Make(0.6f, [&](float t, int) {
        float env = std::min(t / 0.02f, 1.0f) * std::min((0.6f - t) / 0.05f, 1.0f);
        return env * (0.5f * Square(392, t) + 0.5f * Square(494, t));
    });
    LowPass(w, 3000);
    Normalize(w, 0.6f);
    return w;
}

Wave Crash() {
    Noise n;
    Wave w = Make(0.9f, [&](float t, int) {
        float env = std::exp(-t * 6);
        float thump = std::exp(-t * 18) * Sine(55, t);
        float rattle = t > 0.1f ? 0.3f * std::exp(-(t - 0.1f) * 10) * n.Next() * (Sine(23, t) > 0 ? 1.0f : 0.4f) : 0.0f;
        return env * n.Next() * 0.8f + thump + rattle;
    });
    LowPass(w, 4000);
    Normalize(w, 0.9f);
    return w;
}

// A short body knock: a low thud with a little metal, much softer than the crash.
Wave Hit() {
    Noise n;
    Wave w = Make(0.25f, [&](float t, int) {
        float thud = std::exp(-t * 30) * Sine(90, t);
        float knock = std::exp(-t * 45) * n.Next() * 0.5f;
        float ring = std::exp(-t * 20) * 0.15f * Sine(740, t);
        return thud + knock + ring;
    });
    LowPass(w, 2500);
    Normalize(w, 0.7f);
    return w;
}

Wave Click() {
    Wave w = Make(0.05f, [&](float t, int) { return std::exp(-t * 150) * Sine(1800, t); });
    Normalize(w, 0.6f);
    return w;
}

Wave CashShot() {
    Wave w = Make(0.35f, [&](float t, int) {
        float a = std::exp(-t * 12) * (0.6f * Sine(1318, t) + 0.3f * Sine(2637, t));
        float b = t > 0.07f ? std::exp(-(t - 0.07f) * 10) * (0.6f * Sine(1976, t) + 0.2f * Sine(3951, t)) : 0.0f;
        return a + b;
    });
    Normalize(w, 0.6f);
    return w;
}

Wave CashLoop() {
    // Coin ticks eight times a second; the loop is exactly one second.
    Wave w = Make(1.0f, [&](float t, int) {
        float local = std::fmod(t, 0.125f);
        return std::exp(-local * 60) * (0.6f * Sine(2093, t) + 0.3f * Sine(3136, t));
    });
    Normalize(w, 0.5f);
    return w;
}

// A four-bar loop: bass on the root, a plucked arpeggio over the chord and a soft hat.
Wave Music(const std::vector<std::vector<float>>& chords, float bpm, uint32_t seed) {
    Noise n;
    n.state = seed;
    float beat = 60.0f / bpm;
    float bar = beat * 4;
    float length = bar * chords.size();
    Wave w = Make(length, [&](float t, int) {
        size_t ci = std::min(static_cast<size_t>(t / bar), chords.size() - 1);
        const auto& ch = chords[ci];
        float inBeat = std::fmod(t, beat);
        float bass = 0.5f * Sine(ch[0] / 2, t) * std::exp(-inBeat * 3);
        float eighth = beat / 2;
        int step = static_cast<int>(t / eighth);
        float inStep = std::fmod(t, eighth);
        float note = ch[step % ch.size()] * (step % 8 >= 4 ? 2.0f : 1.0f);
        float arp = 0.3f * (Sine(note, t) + 0.3f * Sine(note * 2, t)) * std::exp(-inStep * 8);
        float pad = 0.08f * (Sine(ch[0], t) + Sine(ch[1], t) + Sine(ch[2], t));
        float hat = (static_cast<int>(t / eighth) % 2 == 1) ? 0.05f * n.Next() * std::exp(-inStep * 60) : 0.0f;
        return bass + arp + pad + hat;
    });
    Normalize(w, 0.7f);
    return w;
}

bool Write(const std::string& dir, const std::string& name, const Wave& w) {
    auto bytes = Engine::AudioClip::EncodeWav(w, 1, kRate);
    std::string path = dir + "/" + name + ".wav";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-14s %6.2f s %7zu bytes\n", name.c_str(), static_cast<double>(w.size()) / kRate, bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "assets/Audio";
    std::filesystem::create_directories(dir);
    // Chords as note frequencies (Hz): a minor-key drive and a brighter menu tune.
    const float A3 = 220, C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, F3 = 174.61f, G3 = 196, B3 = 246.94f, G4 = 392;
    bool ok = true;
    ok &= Write(dir, "EngineLoop", EngineLoop());
    ok &= Write(dir, "GearChange", GearChange());
    ok &= Write(dir, "BrakeSqueal", BrakeSqueal());
    ok &= Write(dir, "Skid", Skid());
    ok &= Write(dir, "Nitro", Nitro());
    ok &= Write(dir, "Horn", Horn());
    ok &= Write(dir, "WiperForward", Wiper(true));
    ok &= Write(dir, "WiperBack", Wiper(false));
    ok &= Write(dir, "WindowOpen", WindowMotor(true));
    ok &= Write(dir, "WindowClose", WindowMotor(false));
    ok &= Write(dir, "WindLoop", WindLoop());
    ok &= Write(dir, "RainLoop", RainLoop());
    ok &= Write(dir, "Thunder", Thunder());
    ok &= Write(dir, "Crash", Crash());
    ok &= Write(dir, "Hit", Hit());
    ok &= Write(dir, "Click", Click());
    ok &= Write(dir, "CashShot", CashShot());
    ok &= Write(dir, "CashLoop", CashLoop());
    ok &= Write(dir, "MusicDrive", Music({{A3, C4, E4}, {F3, A3, C4}, {C4, E4, G4}, {G3, B3, D4}}, 128, 7));
    ok &= Write(dir, "MusicMenu", Music({{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}}, 100, 11));
    return ok ? 0 : 1;
}
