/*
 * Decides which tutorial may run, keeps the records of its parts, saves progress and supplies the
 * overlay objects. StartTutorial sets the active name and asks one matching part to play; that
 * part adds its record to activeTutorials and calls back through ContinueTutorial when its steps
 * run out. Progress goes to the preference store at once, but the disk write is delayed and shared
 * by nearby changes. Overlays are created from their templates on first request and reused
 * afterwards.
 */
#include "utilities/tutorial/TutorialManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "utilities/core/Log.h"
#include "utilities/tutorial/TutorialBase.h"
#include "utilities/ui/UIManagerBase.h"

namespace Utilities::Tutorial {

using Engine::GameObject;

void TutorialManagerBase::Awake() {
    if (autoSelectCanvas) {
        SelectCanvas();
        sceneListener_ = Engine::SceneManager::activeSceneChanged.AddListener(this, [this](Engine::Scene*, Engine::Scene*) { OnActiveSceneChanged(); });
    }
    if (donDestroy) Engine::DontDestroyOnLoad(gameObject());
    // Only sets the flag. The parts start themselves, as their delayed first PlayNext looks for an
    // active manager.
    if (playOnStart) active = IsTutorialPlayable(activeTutorial);
    SetConditions();
}

void TutorialManagerBase::OnDestroy() {
    // A save still waiting for its timer is written now, since the timer cannot be relied on once
    // this component goes.
    if (progressDirty_) SaveProgressNow();
    if (sceneListener_) Engine::SceneManager::activeSceneChanged.RemoveListener(sceneListener_);
    sceneListener_ = 0;
    // A manager that is gone starts nothing, whoever raises the event later.
    for (auto& [event, id] : conditionListeners_)
        if (event) event->Unsubscribe(id);
    conditionListeners_.clear();
}

void TutorialManagerBase::OnApplicationPause(bool paused) {
    if (paused && progressDirty_) SaveProgressNow();
}

void TutorialManagerBase::OnApplicationQuit() {
    if (progressDirty_) SaveProgressNow();
    Singleton<TutorialManagerBase>::OnApplicationQuit();
}

// The first call starts a one-second wait and later calls join it: steps at 0, 0.4 and 0.9 seconds
// cause one write at about 1 second.
void TutorialManagerBase::SaveProgress() {
    if (progressDirty_) return;
    progressDirty_ = true;
    Invoke("SaveProgress", [this] { SaveProgressNow(); }, 1.0f);
}

void TutorialManagerBase::SaveProgressNow() {
    progressDirty_ = false;
    // A direct call also drops the waiting timer, so the same progress is not written twice.
    CancelInvoke("SaveProgress");
    if (!Engine::PlayerPrefs::Save()) Engine::Debug::LogError("TutorialManager: the tutorial progress did not reach the disk");
}

void TutorialManagerBase::OnActiveSceneChanged() { SelectCanvas(); }

void TutorialManagerBase::SelectCanvas() {
    // Without a UI manager the earlier canvas is kept.
    if (auto* panels = Utilities::UI::UIManagerBase::ins()) canvas = Engine::Ref<Engine::Transform>(panels->transform());
}

void TutorialManagerBase::SetConditions() {
    for (auto& row : tutorials) {
        if (!row.startByCondition || !row.conditionEvent) continue;
        // The callback outlives this loop, so it holds its own copy of the name rather than a
        // reference to the row.
        std::string name = row.name;
        int id = row.conditionEvent->Subscribe(this, [this, name] { StartTutorial(name); });
        conditionListeners_.emplace_back(row.conditionEvent, id);
    }
}

// Looks at the part id alone, so two parts with the same id would share one record and one step
// index.
std::shared_ptr<ActiveTutorial> TutorialManagerBase::FindRecord(const std::string& partId) const {
    for (auto& r : activeTutorials)
        if (r && r->id == partId) return r;
    return nullptr;
}

// The first row with this name decides, and an unlisted name is not playable. A ShowAlways row
// ignores the done mark; for others a missing mark reads as 0, which allows the tutorial.
bool TutorialManagerBase::IsTutorialPlayable(const std::string& name) const {
    for (auto& row : tutorials) {
        if (row.name != name) continue;
        if (row.showType == TutorialShowType::ShowAlways) return true;
        return Engine::PlayerPrefs::GetInt(DoneKey(name), 0) != 1;
    }
    return false;
}

void TutorialManagerBase::StartTutorial(const std::string& name) {
    if (!IsTutorialPlayable(name)) return;
    // Both fields must be set before PlayNext, which returns early unless they match the part.
    active = true;
    activeTutorial = name;
    // One part at most is started. If none is found the tutorial stays active, so a part enabled
    // for the first time later can begin it.
    for (auto* part : Engine::FindObjectsOfType<TutorialBase>(false)) {
        if (part->tutorialName != name) continue;
        part->PlayNext(false);
        return;
    }
}

void TutorialManagerBase::ContinueTutorial(const std::string& name) {
    for (auto* part : Engine::FindObjectsOfType<TutorialBase>(false)) {
        if (part->tutorialName != name) continue;
        auto record = FindRecord(part->id);
        // The part that just finished has cleared its active flag, so it is passed over here.
        if (!record || !record->active) continue;
        part->PlayNext(false);
        return;
    }
}

// Marks every listed tutorial as done and writes to disk without the usual delay. ShowAlways rows
// can still be started later, because their done mark is not consulted.
void TutorialManagerBase::DisableAllTutorials() {
    active = false;
    for (auto& row : tutorials) Engine::PlayerPrefs::SetInt(DoneKey(row.name), 1);
    SaveProgressNow();
}

std::optional<std::vector<std::string>> TutorialManagerBase::GetTutorialNames() const {
    if (tutorials.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (auto& row : tutorials) names.push_back(row.name);
    return names;
}

// The instance argument is the caller's own slot, filled here so the next request returns the same
// object; once that object is destroyed, a new one is made. The canvas matters only at creation,
// so a later canvas change does not move an existing overlay. Returns null when there is no
// template.
GameObject* TutorialManagerBase::Overlay(Engine::Ref<GameObject>& instance, const Engine::Prefab& from, const char* kind, bool group) {
    if (instance) return instance.Get();
    if (!from) {
        Utilities::Log::Error(std::string("TutorialManager: there is no ") + kind + " template");
        return nullptr;
    }
    GameObject* go = Engine::Instantiate(from, canvas ? canvas.Get() : nullptr);
    if (group && !go->GetComponent<Engine::UI::CanvasGroup>()) go->AddComponent<Engine::UI::CanvasGroup>();
    instance = Engine::Ref<GameObject>(go);
    return go;
}

namespace {
void SetAlpha(GameObject* go, float alpha) {
    // Overlay gives null when a template is missing, and the callers pass that straight on.
    if (!go) return;
    auto* group = go->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = go->AddComponent<Engine::UI::CanvasGroup>();
    group->alpha = alpha;
}
GameObject* Activate(GameObject* go, bool status) {
    if (go) go->SetActive(status);
    return go;
}
} // namespace

void TutorialManagerBase::ShowBackground(bool status, float alpha) {
    GameObject* go = Overlay(backgroundInstance, backgroundTemplate, "background", true);
    // The alpha is set before activation, so the background does not appear with its previous
    // value.
    SetAlpha(go, alpha);
    Activate(go, status);
}

GameObject* TutorialManagerBase::GetArrow(bool status) { return Activate(Overlay(arrowInstance, arrowTemplate, "arrow", true), status); }

GameObject* TutorialManagerBase::GetHighlight(bool status, float alpha) {
    GameObject* go = Overlay(highlightInstance, highlightTemplate, "highlight", true);
    SetAlpha(go, alpha);
    return Activate(go, status);
}

GameObject* TutorialManagerBase::GetHighlight(float alpha) {
    // This overload only adjusts a highlight that already exists; it neither creates one nor
    // changes whether it is active.
    if (!highlightInstance) return nullptr;
    SetAlpha(highlightInstance.Get(), alpha);
    return highlightInstance.Get();
}

GameObject* TutorialManagerBase::GetMessage() {
    // Has to be read before Overlay fills the slot. Only a newly made message is hidden; an
    // existing one keeps its state.
    bool made = !messageInstance;
    GameObject* go = Overlay(messageInstance, messageTemplate, "message", true);
    if (made && go) go->SetActive(false);
    return go;
}

GameObject* TutorialManagerBase::GetTextBox(bool status) { return Activate(Overlay(textBoxInstance, textBoxTemplate, "text box", true), status); }

GameObject* TutorialManagerBase::GetClickAnyWhere(bool status) {
    // The one overlay requested without a canvas group, as its alpha is not set here.
    return Activate(Overlay(clickAnyWhereInstance, clickAnyWhereTemplate, "click catcher", false), status);
}

} // namespace Utilities::Tutorial
