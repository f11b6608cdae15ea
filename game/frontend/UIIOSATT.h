/*
 * Keeps listeners for a consent button and raises them only while the current settings are a
 * Utilities::Settings with test mode on; otherwise a request passes without effect.
 */
#pragma once
// The tracking-consent button hook: only the settings' test mode raises it here.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "utilities/core/Settings.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Game {

class UIIOSATT : public Engine::Component {
    ROADVEX_TYPE(UIIOSATT)
public:
    // Keep the returned Id, as RemoveOnClick needs it to detach the listener.
    Engine::Action<>::Id AddOnClick(std::function<void()> fn) { return onClick_.AddListener(std::move(fn)); }
    void RemoveOnClick(Engine::Action<>::Id id) { onClick_.RemoveListener(id); }

    void RequestAuthorizationTracking() {
        auto* settings = dynamic_cast<Utilities::Settings*>(Utilities::SettingsManagerBase::Current());
        if (settings && settings->testMode) onClick_.Invoke();
    }

private:
    Engine::Action<> onClick_;
};

} // namespace Game
