#pragma once
// Loads the settings asset once, when the manager comes to life, and hands it to the library.
#include <memory>
#include <string>
#include <string_view>

#include "utilities/core/SettingsBase.h"
#include "utilities/core/SingletonDD.h"

namespace Utilities {

class SettingsManagerBase : public SingletonDD<SettingsManagerBase> {
    ROADVEX_TYPE(SettingsManagerBase)
public:
    static constexpr std::string_view kResourcePath = "Settings/Settings";

    // Empty when the asset is missing or unreadable; readers must check.
    std::shared_ptr<SettingsBase> settingsAsset;

    void Awake() override;
    // Reads the asset when none is loaded yet. The manager tries once: a missing or unreadable
    // asset is logged a single time and every reader keeps its defaults.
    void LoadSettings();

    // The loaded asset, or nothing (also while the game quits).
    static SettingsBase* Current();

    // A copy of the blocking connectivity check's address and time-out, safe to read from any
    // thread (no engine object is touched). The asset's defaults until a manager has loaded.
    struct BlockingCheck {
        std::string url;
        double timeoutSeconds;
    };
    static BlockingCheck BlockingCheckSettings();

private:
    bool loadTried_ = false;
};

} // namespace Utilities
