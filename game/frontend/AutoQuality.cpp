/*
 * Scores the hardware, turns the score into an automatic tier, and lets a stored override replace
 * it. Tier changes go through OnChange, which updates valueCurrent, the stored preference, the
 * listeners and the frame rate in that order. The tier tests then read valueCurrent, together with
 * a test tier from QualityOptimizer.
 */
#include "game/frontend/AutoQuality.h"

#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/window/Screen.h"
#include "game/core/ScriptOrder.h"
#include "game/frontend/QualityOptimizer.h"

namespace Game {

namespace {
// The tier must be known before any optimiser of the scene reads it.
const ScriptOrder autoQualityOrder("AutoQuality", -900);

// The listener list is static and outlives the component, so a runtime reset has to empty it. The
// returned true merely lets a constant's initialiser do the registration once.
const bool g_resetHooked = [] {
    Engine::Runtime::AddResetHandler([] { AutoQuality::onRefresh.RemoveAllListeners(); });
    return true;
}();

// Stream formatting gives up to six significant digits without trailing zeros, so 1.5 prints as
// "1.5" where std::to_string would give "1.500000".
std::string General(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

void AutoQuality::Awake() {
    (void)g_resetHooked;
    Init();
}

// Scoring must come before OnChange: SetValuePref compares the new tier with valueAuto to decide
// whether to store it or delete the key.
void AutoQuality::Init() {
    valueCurrent = Engine::QualitySettings::GetQualityLevel();
    ScoreSystem();
    ValueAuto();
    ShowLogs();
    int stored = StoredOverride();
    OnChange(stored >= 0 ? stored : valueAuto);
}

int AutoQuality::StoredOverride() {
    if (!Engine::PlayerPrefs::HasKey(key)) return -1;
    int stored = Engine::PlayerPrefs::GetInt(key, -1);
    // Tiers 0 to 4 pass. A stored 5 is logged, its key deleted and -1 returned, so callers fall
    // back to valueAuto.
    if (stored >= 0 && stored < kTierCount) return stored;
    // A tier no table holds would leave every tier test false for good.
    Engine::Debug::LogWarning("AutoQuality: stored " + key + " " + std::to_string(stored) + " is out of range; deleted");
    Engine::PlayerPrefs::DeleteKey(key);
    return -1;
}

// Each ratio is 1 when the device equals the reference value, and the score is the mean of four.
// With the default references, 8 cores, 2048 VRAM, 4096 RAM and shader level 45 give 2, 2, 2 and
// 1.5, so 1.875. The pixel ratio is computed but stays out of the mean.
void AutoQuality::ScoreSystem() {
    scoreShader_ = float(Engine::SystemInfo::graphicsShaderLevel) / float(Shader);
    scoreVRAM_ = float(Engine::SystemInfo::graphicsMemorySize) / float(VRAM);
    scoreRAM_ = float(Engine::SystemInfo::systemMemorySize()) / float(RAM);
    scoreCPU_ = float(Engine::SystemInfo::processorCount()) / float(CPU);
    scorePixel_ = float(Engine::Screen::width()) * float(Engine::Screen::height()) / float(Pixel);
    scoreHardware_ = scoreSystem = (scoreShader_ + scoreVRAM_ + scoreRAM_ + scoreCPU_) * 0.25f;
}

// Picks the last entry whose threshold the score reaches: thresholds 0, 0.5 and 1 with a score of
// 0.7 give tier 1. If none is reached, valueAuto keeps its former value.
void AutoQuality::ValueAuto() {
    // No early stop: with a table out of order the last entry reached wins.
    for (size_t i = 0; i < infoQuality.size(); ++i)
        if (infoQuality[i].scoreQuality.scoreDefault <= scoreSystem) valueAuto = int(i);
}

void AutoQuality::ShowLogs() const {
    if (!isDebug) return;
    using Engine::SystemInfo;
    // The width is widened to 64 bits before the multiplication, so the pixel count is not limited
    // to the range of int.
    Engine::Debug::Log("CPU: " + std::to_string(SystemInfo::processorCount()) + " VRAM: " + std::to_string(SystemInfo::graphicsMemorySize) +
                       " RAM: " + std::to_string(SystemInfo::systemMemorySize()) + " Shader: " + std::to_string(SystemInfo::graphicsShaderLevel) +
                       " Pixel: " + std::to_string(int64_t(Engine::Screen::width()) * Engine::Screen::height()));
    Engine::Debug::Log("scoreCPU: " + General(scoreCPU_) + " scoreVRAM: " + General(scoreVRAM_) + " scoreRAM: " + General(scoreRAM_) +
                       " scoreShader: " + General(scoreShader_) + " scorePixel: " + General(scorePixel_) +
                       " scoreHardware: " + General(scoreHardware_));
    Engine::Debug::Log("scoreSystem: " + General(scoreSystem) + " valueAuto: " + std::to_string(valueAuto));
}

void AutoQuality::OnChange(int value) {
    if (value == valueCurrent) return;
    // The new tier is in place before the listeners run, because they read valueCurrent back, as
    // the quality dropdown does.
    valueCurrent = value;
    SetValuePref();
    onRefresh.Invoke();
    SetTargetFPS();
}

void AutoQuality::SetValue(int value) {
    if (value != valueCurrent) OnChange(value);
}

// The first entry with a matching name wins. An unknown name yields valueAuto, so setting a tier
// by such a name returns to the automatic one.
int AutoQuality::GetValue(const std::string& value) const {
    for (size_t i = 0; i < infoQuality.size(); ++i)
        if (infoQuality[i].name == value) return int(i);
    return valueAuto;
}

void AutoQuality::SetValue(const std::string& value) { SetValue(GetValue(value)); }

void AutoQuality::GetValuePref() {
    int stored = StoredOverride();
    OnChange(stored >= 0 ? stored : valueAuto);
}

// Only a tier that differs from the automatic one is stored. Without a key, the next start follows
// the hardware score again.
void AutoQuality::SetValuePref() {
    if (valueCurrent == valueAuto) Engine::PlayerPrefs::DeleteKey(key);
    else Engine::PlayerPrefs::SetInt(key, valueCurrent);
}

void AutoQuality::SetTargetFPS() {
    auto platform = Engine::Application::platform();
    bool desktop = platform == Engine::RuntimePlatform::OSXPlayer || platform == Engine::RuntimePlatform::WindowsPlayer;
    // On the listed desktop platforms the tier has no effect. Elsewhere, with the default fields,
    // tiers 0 and 1 give 30, and tier 2 and those above it give 60.
    int fps = desktop ? PCFrameRate : valueCurrent < 2 ? LowFrameRate : valueCurrent == 2 ? HighFrameRate : UltraFrameRate;
    Engine::Application::SetTargetFrameRate(fps);
    if (isDebug) Engine::Debug::Log("Target Frame Rate: " + std::to_string(Engine::Application::targetFrameRate()));
}

bool AutoQuality::IsTest(int value) {
    auto* optimizer = QualityOptimizer::Find();
    return optimizer && optimizer->test && int(optimizer->testQuality) == value;
}

// Each test excludes the tiers below it, so at most one is true and the lower of the current and
// test tiers wins: current 3 with test tier 1 is medium, not ultra.
bool AutoQuality::IsLowDevice() const { return valueCurrent == 0 || IsTest(0); }
bool AutoQuality::IsMediumDevice() const { return !IsLowDevice() && (valueCurrent == 1 || IsTest(1)); }
bool AutoQuality::IsHighDevice() const { return !IsLowDevice() && !IsMediumDevice() && (valueCurrent == 2 || IsTest(2)); }
bool AutoQuality::IsUltraDevice() const {
    return !IsLowDevice() && !IsMediumDevice() && !IsHighDevice() && (valueCurrent == 3 || IsTest(3));
}
bool AutoQuality::IsFantasticDevice() const {
    return !IsLowDevice() && !IsMediumDevice() && !IsHighDevice() && !IsUltraDevice() && (valueCurrent > 3 || IsTest(4));
}

int AutoQuality::GetCurrentValue() const {
    if (IsLowDevice()) return 0;
    if (IsMediumDevice()) return 1;
    if (IsHighDevice()) return 2;
    if (IsUltraDevice()) return 3;
    if (IsFantasticDevice()) return 4;
    // Reached when no test matches, for instance while valueCurrent is still -1 and no test tier
    // is set.
    return 0;
}

} // namespace Game
