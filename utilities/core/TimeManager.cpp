/*
 * Drives the engine's time scale from a list of distinct pause holders and one remembered scale.
 * The first holder to enter the empty list stops time, and the last one to leave brings the
 * remembered scale back. Changing calls and event getters first run EnsureHooked, which ties the
 * service to scene unloads, where destroyed holders are dropped, and to runtime resets, where all
 * state is cleared.
 */
#include "utilities/core/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Utilities {

namespace {
struct State {
    // The scale wanted while nothing is paused. During a pause the engine runs at 0 and this keeps
    // the value to return to.
    float timeScale = 1.0f;
    bool hooked = false;
    Engine::Event<bool> onPauseStateChanged;
    Engine::Event<float> onTimeScaleChanged;
};

State& S() {
    // Built on the first call, so a caller running during static initialisation still finds it
    // constructed.
    static State state;
    return state;
}
} // namespace

std::vector<TimeManager::Holder>& TimeManager::Holders() {
    static std::vector<Holder> holders;
    return holders;
}

Engine::Event<bool>& TimeManager::OnPauseStateChanged() {
    EnsureHooked();
    return S().onPauseStateChanged;
}
Engine::Event<float>& TimeManager::OnTimeScaleChanged() {
    EnsureHooked();
    return S().onTimeScaleChanged;
}

bool TimeManager::IsPaused() { return !Holders().empty(); }
float TimeManager::TimeScale() { return S().timeScale; }

void TimeManager::SetTimeScale(float value) {
    EnsureHooked();
    // Setting the current value again raises no event. Zero is accepted, but it is not a pause:
    // IsPaused still looks only at the holders.
    if (std::isnan(value) || value < 0.0f || value == S().timeScale) return;
    S().timeScale = value;
    // The value is already stored, so ApplyResume will apply and announce it. Setting 2 during a
    // pause leaves the engine at 0 until the last holder leaves.
    if (IsPaused()) return;
    Engine::Time::SetTimeScale(value);
    S().onTimeScaleChanged.Invoke(value);
}

void TimeManager::Pause(const Engine::Object* pauseHolder) {
    // Kept as the Object address, so Unpause and IsPausedBy find it through the same overloads.
    Add({static_cast<const void*>(pauseHolder), pauseHolder ? pauseHolder->Token() : nullptr});
}

void TimeManager::Pause(const void* pauseHolder) { Add({pauseHolder, nullptr}); }

void TimeManager::Add(Holder holder) {
    EnsureHooked();
    // A holder counts once however often it pauses, so a single Unpause releases it.
    if (IsPausedBy(holder.id)) return;
    Holders().push_back(std::move(holder));
    // A size of 1 after the push means the list was empty before; later holders join without
    // raising events again.
    if (Holders().size() == 1) ApplyPause();
}

void TimeManager::Unpause(const void* pauseHolder) {
    EnsureHooked();
    auto& h = Holders();
    auto it = std::find_if(h.begin(), h.end(), [&](const Holder& e) { return e.id == pauseHolder; });
    if (it == h.end()) return;
    h.erase(it);
    if (h.empty()) ApplyResume();
}

bool TimeManager::IsPausedBy(const void* pauseHolder) {
    auto& h = Holders();
    return std::any_of(h.begin(), h.end(), [&](const Holder& e) { return e.id == pauseHolder; });
}

// The holder is already listed and the engine already stopped when the events go out, so a
// listener that asks IsPaused gets true.
void TimeManager::ApplyPause() {
    Engine::Time::SetTimeScale(0.0f);
    S().onPauseStateChanged.Invoke(true);
    S().onTimeScaleChanged.Invoke(0.0f);
}

void TimeManager::ApplyResume() {
    Engine::Time::SetTimeScale(S().timeScale);
    S().onPauseStateChanged.Invoke(false);
    S().onTimeScaleChanged.Invoke(S().timeScale);
}

void TimeManager::OnSceneUnloaded() {
    auto& h = Holders();
    // Runs backwards because erasing shifts only the later entries, which have been checked
    // already.
    for (size_t i = h.size(); i-- > 0;)
        if (h[i].Gone()) h.erase(h.begin() + static_cast<long>(i));
    if (h.empty()) ApplyResume();
}

void TimeManager::EnsureHooked() {
    // The static initialiser registers the reset handler once per process. The handler clears
    // hooked, so the next use after a reset adds the scene listener again.
    static const bool resetHooked = [] {
        // A runtime reset (between tests) starts the service from scratch.
        Engine::Runtime::AddResetHandler([] {
            Holders().clear();
            S().timeScale = 1.0f;
            S().hooked = false;
            S().onPauseStateChanged.RemoveAllListeners();
            S().onTimeScaleChanged.RemoveAllListeners();
        });
        return true;
    }();
    (void)resetHooked;
    if (S().hooked) return;
    S().hooked = true;
    Engine::SceneManager::sceneUnloaded.AddListener([](Engine::Scene&) { OnSceneUnloaded(); });
}

} // namespace Utilities
