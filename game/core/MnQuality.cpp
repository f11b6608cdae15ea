/*
 * Turns hardware figures into a score, the score into autoLevel, and applies levels to the engine.
 * Awake runs the measuring and scoring once, so autoLevel is ready for later requests.
 * SetQualityLevel compares a request with it and either applies the level or leaves the decision
 * to a popup, whose buttons end in SetQualityLevelNow or OnQualityCancel.
 */
#include "game/core/MnQuality.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/window/Screen.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPopup.h"

using namespace Engine;

namespace Game {

namespace {
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}
} // namespace

void MnQuality::Awake() {
    SingletonDD<MnQuality>::Awake();
    AutoQuality();
}

void MnQuality::AutoQuality() {
    shaderLevel = SystemInfo::graphicsShaderLevel;
    vRam = SystemInfo::graphicsMemorySize;
    ram = SystemInfo::systemMemorySize();
    cpus = SystemInfo::processorCount();
    // Widened before multiplying, so the product is formed in 64 bits.
    pixelCount = static_cast<int64_t>(Screen::width()) * Screen::height();
    Score();
    MnDebug::Log("shaderLevel:" + std::to_string(shaderLevel));
    MnDebug::Log("vRam:" + std::to_string(vRam));
    MnDebug::Log("ram:" + std::to_string(ram));
    MnDebug::Log("cpus:" + std::to_string(cpus));
    MnDebug::Log("pixelCount:" + std::to_string(pixelCount));
    MnDebug::Log("shaderScore:" + Num(shaderScore));
    MnDebug::Log("vRamScore:" + Num(vRamScore));
    MnDebug::Log("ramScore:" + Num(ramScore));
    MnDebug::Log("cpuScore:" + Num(cpuScore));
    MnDebug::Log("hardwareScore:" + Num(hardwareScore));
    MnDebug::Log("screenScore:" + Num(screenScore));
    MnDebug::Log("systemScore:" + Num(systemScore));
    MnDebug::Log("autoLevel:" + std::to_string(autoLevel));
}

void MnQuality::Score() {
    shaderScore = shaderLevel / 30.0f;
    vRamScore = vRam / 1024.0f;
    ramScore = ram / 2048.0f;
    cpuScore = cpus * 0.25f;
    // A plain average, so a strong part can make up for a weak one: vRam 512, ram 2048 and 2 cpus
    // give (0.5 + 1 + 0.5) / 3, about 0.67, which is level 1.
    hardwareScore = (vRamScore + ramScore + cpuScore) / 3.0f;
    screenScore = static_cast<float>(pixelCount) / 1250000.0f;
    systemScore = hardwareScore;  // shader and screen scores are logged but do not count
    GetQualityLevel();
}

int32_t MnQuality::GetQualityLevel() {
    // The last threshold reached wins, so the list must rise: a score of 0.8 passes 0 and 0.6 but
    // not 1 and gives level 1. If none is reached, autoLevel keeps its earlier value.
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
    MnDebug::Log("SetQualityLevelNow:" + std::to_string(value));
    // Stored before the event is raised, so listeners that read curLevel see the new level.
    curLevel = value;
    QualitySettings::SetQualityLevel(value, true);
    OnQualityChange.Invoke();
}

void MnQuality::SetQualityLevel(int32_t value) {
    if (value <= autoLevel) {
        SetQualityLevelNow(value);
        return;
    }
    // The callbacks run on a later click, so they hold a reference they can test instead of a bare
    // pointer to this manager.
    Ref<MnQuality> self(this);
    auto accept = [self, value] {
        if (self) self->SetQualityLevelNow(value);
    };
    auto decline = [self] {
        if (self) self->OnQualityCancel.Invoke();
    };
    auto* popup = MnPopup::Find();
    if (!popup) {
        Debug::LogWarning("MnQuality: no popup to confirm quality level " + std::to_string(value) + "; keeping the present level");
        // Raises the cancel event, so listeners get the same answer as when the player declines.
        decline();
        return;
    }
    popup->Show({accept}, {decline});
    // Show leaves the previous message in place and blanks the accept label, so both are written
    // after it.
    if (popup->infoLabel) popup->infoLabel->SetText(Localization::Get("YouMayLosePerformace"));
    if (popup->acceptLabel) popup->acceptLabel->SetText(Localization::Get("Accept"));
}

} // namespace Game
