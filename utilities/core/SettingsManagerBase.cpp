#include "utilities/core/SettingsManagerBase.h"

#include "engine/core/Resources.h"
#include "utilities/core/Settings.h"

namespace Utilities {

void SettingsManagerBase::Awake() {
    SingletonDD::Awake();
    auto json = Engine::Resources::LoadJson(kResourcePath);
    if (!json || !json->is_object()) {
        settingsAsset.reset();
        return;
    }
    auto settings = std::make_shared<Settings>();
    settings->Read(*json);
    settingsAsset = std::move(settings);
}

SettingsBase* SettingsManagerBase::Current() {
    auto* manager = ins();
    return manager ? manager->settingsAsset.get() : nullptr;
}

} // namespace Utilities
