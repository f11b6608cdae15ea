/*
 * Sends debug lines to the engine log and an on-screen label, and smooths the frame time for a
 * frame-rate label. Log checks debugMode, while pLog writes regardless. Start disables the
 * component outside debug mode, which stops the counter.
 */
#include "game/core/MnDebug.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialization/Utf8.h"

namespace Game {

namespace {
// Code points, so a cut never splits a character in two.
std::vector<size_t> CharStarts(const std::string& text) {
    std::vector<size_t> starts;
    auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (size_t i = 0; i < text.size();) {
        starts.push_back(i);
        // Stepping at least one byte keeps a sequence length of 0 from stalling the loop.
        i += std::max<size_t>(1, Engine::Utf8::SequenceLength(bytes, i));
    }
    return starts;
}
} // namespace

void MnDebug::Log(const std::string& debug) {
    MnDebug* d = Find();
    if (d && d->debugMode) d->pLog(debug);
}

void MnDebug::pLog(const std::string& debug) {
    Engine::Debug::Log(debug);
    if (!debugLabel) return;
    std::string text = debugLabel->text() + "\n" + debug;
    auto starts = CharStarts(text);
    // At 620 code points one cut of 150 leaves 470, and starts[150] gives the byte offset where
    // the kept text begins.
    size_t count = starts.size(), cut = 0;
    while (count - cut > kMaxChars) cut += kCutChars;
    if (cut > 0) text = cut >= count ? std::string() : text.substr(starts[cut]);
    debugLabel->SetText(std::move(text));
}

void MnDebug::FPS(float u) {
    // The weight is twice the frame time, capped at 1: a 0.02 s frame moves dt_ 4% of the way, and
    // one of 0.5 s or more replaces it.
    dt_ += (u - dt_) * std::clamp(2.0f * u, 0.0f, 1.0f);
    curFPS = dt_ > 0 ? 1.0f / dt_ : 0.0f;
    if (fpsText) fpsText->SetText("FPS: " + std::to_string(static_cast<long long>(std::lround(curFPS))));
}

void MnDebug::Start() {
    if (debugParent) debugParent->SetActive(debugMode);
    SetEnabled(debugMode);
}

void MnDebug::Update() { FPS(Engine::Time::unscaledDeltaTime()); }

} // namespace Game
