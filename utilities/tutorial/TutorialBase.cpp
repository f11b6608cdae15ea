/*
 * Plays one part of a tutorial by advancing an index in a record shared with the manager. PlayNext
 * does nothing unless the manager is active and running this part's tutorial. The index names the
 * next step, so the step on screen is the one before it. When the steps run out, the part closes
 * its record and passes control to the manager's ContinueTutorial.
 */
#include "utilities/tutorial/TutorialBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "utilities/tutorial/TutorialManagerBase.h"
#include "utilities/tutorial/TutorialStepBase.h"

namespace Utilities::Tutorial {

void TutorialBase::Start() {
    if (id.empty()) {
        id = Engine::NewGuid();
        // A fresh id each run means the part never resumes where it was.
        Engine::Debug::LogWarning("TutorialBase: " + gameObject()->name() + " has no id; it plays from its first step every run");
    }
    AssignTutorial();
}

void TutorialBase::OnEnable() {
    // Only the first enabling schedules a step; hiding and showing the screen again must not
    // advance the tutorial.
    if (enabledOnce) return;
    enabledOnce = true;
    // A part the manager started meanwhile (a starter, a condition) already shows its step;
    // asking again would skip it.
    Invoke("PlayNext", [this] {
        if (!activeRecord) PlayNext(false);
    }, 0.25f);
}

void TutorialBase::AssignTutorial() {
    for (auto& step : steps)
        if (step) step->tutorial = Engine::Ref<TutorialBase>(this);
}

void TutorialBase::PlayNextDelayed(float delay) {
    Invoke("PlayNext", [this] { PlayNext(false); }, delay);
}

void TutorialBase::HideStep(int index) {
    if (index >= 0 && index < static_cast<int>(steps.size()) && steps[index]) steps[index]->Hide();
}

void TutorialBase::PlayNext(bool wait) {
    auto* manager = TutorialManagerBase::ins();
    if (!manager || !manager->active || manager->activeTutorial != tutorialName) return;
    auto record = manager->FindRecord(id);
    if (!record) {
        record = std::make_shared<ActiveTutorial>();
        record->name = tutorialName;
        record->id = id;
        // The stored index is that of the next step: stopping while step 0 shows resumes at step
        // 1.
        record->curIndex = Engine::PlayerPrefs::GetInt(TutorialManagerBase::StepKey(tutorialName, id), 0);
        record->active = true;
        manager->activeTutorials.push_back(record);
    }
    activeRecord = record;
    if (!record->active) return;
    if (record->curIndex > 0) HideStep(record->curIndex - 1);
    if (record->curIndex >= static_cast<int>(steps.size())) {
        // Must come before ContinueTutorial, which picks parts whose record is active and could
        // otherwise call this one again without end.
        record->active = false;
        manager->ContinueTutorial(tutorialName);
        return;
    }
    // The index stays put, so a later call without wait plays this very step.
    if (wait) return;
    // Advanced and stored before Play, so a step that calls PlayNext from within Play moves on
    // instead of repeating itself.
    int index = record->curIndex++;
    Engine::PlayerPrefs::SetInt(TutorialManagerBase::StepKey(tutorialName, id), record->curIndex);
    manager->SaveProgress();
    if (steps[index]) steps[index]->Play();
}

void TutorialBase::Stop() {
    auto* manager = TutorialManagerBase::ins();
    // Before its first played step a part has nothing to hide or stop.
    if (!manager || !manager->active || !activeRecord) return;
    HideStep(activeRecord->curIndex - 1);
    activeRecord->active = false;
    // Switches off the whole manager, so PlayNext on other parts returns early too.
    manager->active = false;
}

} // namespace Utilities::Tutorial
