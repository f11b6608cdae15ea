#pragma once
// One part of a named tutorial, placed in the screen it belongs to: plays its steps one after
// another while the manager runs that tutorial, remembers the next step in the preference store
// so a restart resumes there, and hands over to another part when it runs out of steps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Utilities::Tutorial {

struct ActiveTutorial;
class TutorialStepBase;

class TutorialBase : public Engine::Component {
    ROADVEX_TYPE(TutorialBase)
public:
    std::string tutorialName;
    // Part of the progress key; content gives every part a fixed one.
    std::string id;
    std::vector<Engine::Ref<TutorialStepBase>> steps;
    std::shared_ptr<ActiveTutorial> activeRecord;
    bool enabledOnce = false;

    void Start() override;
    void OnEnable() override;

    void PlayNext() { PlayNext(false); }
    // Hides the current step and, unless `wait`, plays the next one.
    void PlayNext(bool wait);
    void PlayNextDelayed(float delay);
    void Stop();

private:
    void AssignTutorial();
    void HideStep(int index);
};

} // namespace Utilities::Tutorial
