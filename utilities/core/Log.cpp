#include "utilities/core/Log.h"

#include "engine/core/Log.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Utilities {

bool Log::Enabled() {
    auto* settings = SettingsManagerBase::Current();
    return settings && settings->DebugLog;
}

void Log::Error(std::string_view log) {
    if (Enabled()) Engine::Debug::LogError(log);
}

void Log::Normal(std::string_view log) {
    if (Enabled()) Engine::Debug::Log(log);
}

} // namespace Utilities
