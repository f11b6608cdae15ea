/*
 * Reads the settings asset into a Settings object when the manager awakes and publishes it through
 * settingsAsset. The address and time-out of the blocking check are also kept apart, under a
 * mutex, for other threads.
 */
#include "utilities/core/SettingsManagerBase.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "utilities/core/Settings.h"

namespace Utilities {

namespace {
std::mutex g_checkMutex;
// Seeded from a default SettingsBase, so the default values are written in one place only.
SettingsManagerBase::BlockingCheck g_check{SettingsBase().internetCheckBlockingUrl, SettingsBase().internetCheckBlockingTimeout};
} // namespace

SettingsManagerBase::BlockingCheck SettingsManagerBase::BlockingCheckSettings() {
    std::lock_guard<std::mutex> lock(g_checkMutex);
    return g_check;
}

void SettingsManagerBase::Awake() {
    SingletonDD::Awake();
    LoadSettings();
}

void SettingsManagerBase::LoadSettings() {
    if (settingsAsset || loadTried_) return;
    loadTried_ = true;
    auto json = Engine::Resources::LoadJson(kResourcePath);
    if (!json || !json->is_object()) {
        settingsAsset.reset();
        Engine::Debug::LogWarning("SettingsManager: no readable settings asset; every service keeps its defaults");
        return;
    }
    auto settings = std::make_shared<Settings>();
    settings->Read(*json);
    {
        // Both values change under one lock, so a reader cannot get the address of one asset with
        // the time-out of another.
        std::lock_guard<std::mutex> lock(g_checkMutex);
        g_check = {settings->internetCheckBlockingUrl, settings->internetCheckBlockingTimeout};
    }
    settingsAsset = std::move(settings);
}

SettingsBase* SettingsManagerBase::Current() {
    // ins() creates the manager when none is found, so asking for the settings can bring it to
    // life.
    auto* manager = ins();
    return manager ? manager->settingsAsset.get() : nullptr;
}

} // namespace Utilities
