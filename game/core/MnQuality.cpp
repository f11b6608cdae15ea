#include "game/core/MnQuality.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/window/Screen.h"

using namespace Engine;

namespace Game {

namespace {
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}
} // namespace

void MnQuality::DebugLog(const std::string& line) {
    if (debugLog) debugLog(line);
    else Debug::Log(line);
}

void MnQuality::Awake() {
    SingletonDD<MnQuality>::Awake();
    AutoQuality();
}

void MnQuality::AutoQuality() {
    shaderLevel = SystemInfo::graphicsShaderLevel;
    vRam = SystemInfo::graphicsMemorySize;
    ram = SystemInfo::systemMemorySize();
    cpus = SystemInfo::processorCount();
    pixelCount = static_cast<int64_t>(Screen::width()) * Screen::height();
    Score();
    DebugLog("shaderLevel:" + std::to_string(shaderLevel));
    DebugLog("vRam:" + std::to_string(vRam));
    DebugLog("ram:" + std::to_string(ram));
    DebugLog("cpus:" + std::to_string(cpus));
    DebugLog("pixelCount:" + std::to_string(pixelCount));
    DebugLog("shaderScore:" + Num(shaderScore));
    DebugLog("vRamScore:" + Num(vRamScore));
    DebugLog("ramScore:" + Num(ramScore));
    DebugLog("cpuScore:" + Num(cpuScore));
    DebugLog("hardwareScore:" + Num(hardwareScore));
    DebugLog("screenScore:" + Num(screenScore));
    DebugLog("systemScore:" + Num(systemScore));
    DebugLog("autoLevel:" + std::to_string(autoLevel));
}

void MnQuality::Score() {
    shaderScore = shaderLevel / 30.0f;
    vRamScore = vRam / 1024.0f;
    ramScore = ram / 2048.0f;
    cpuScore = cpus * 0.25f;
    hardwareScore = (vRamScore + ramScore + cpuScore) / 3.0f;
    screenScore = static_cast<float>(pixelCount) / 1250000.0f;
    systemScore = hardwareScore;  // shader and screen scores are logged but do not count
    GetQualityLevel();
}

int32_t MnQuality::GetQualityLevel() {
    for (size_t i = 0; i < defaultScores.size(); ++i)
        if (systemScore >= defaultScores[i]) autoLevel = static_cast<int32_t>(i);
    return autoLevel;
}

int32_t MnQuality::GetQualityLevel(const std::string& name) {
    if (name == "Low") return 0;
    if (name == "Medium") return 1;
    if (name == "High") return 2;
    return 0;
}

void MnQuality::SetQualityLevelNow(int32_t value) {
    DebugLog("SetQualityLevelNow:" + std::to_string(value));
    curLevel = value;
    QualitySettings::SetQualityLevel(value, true);
    OnQualityChange.Invoke();
}

void MnQuality::SetQualityLevel(int32_t value) {
    if (value <= autoLevel) {
        SetQualityLevelNow(value);
        return;
    }
    Ref<MnQuality> self(this);
    auto accept = [self, value] {
        if (self) self->SetQualityLevelNow(value);
    };
    auto decline = [self] {
        if (self) self->OnQualityCancel.Invoke();
    };
    if (!twoButtonPopup) {
        Debug::LogWarning("MnQuality: no popup to confirm quality level " + std::to_string(value) + "; keeping the present level");
        decline();
        return;
    }
    twoButtonPopup(Localization::Get("YouMayLosePerformace"), Localization::Get("Accept"), accept, decline);
}

} // namespace Game
