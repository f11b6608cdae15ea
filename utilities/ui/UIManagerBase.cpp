/*
 * Turns a panel name into a shown instance: ShowPanel looks the name up in data and starts
 * LoadPanel, a coroutine that loads the template, instantiates it, records it in loadedPanels and
 * calls Show after the overlay and the wait. Things can change across a co_await, so handles stay
 * in inFlight_ for OnDestroy to release, and the parent and panel are held as Refs that are tested
 * again. Request numbers keep late screens from replacing newer ones. The ShowDialog overloads
 * pass through PrepareDialog to the one shared UIDialogBox.
 */
#include "utilities/ui/UIManagerBase.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "utilities/core/Log.h"
#include "utilities/ui/UIBase.h"
#include "utilities/ui/UIDialogBox.h"

namespace Utilities::UI {

using namespace Engine;
using Engine::Assets::Addressables;
using Engine::Assets::GameObjectTemplate;

void UIManagerBase::Start() {
    if (showOnStart) ShowPanel(homePanel, 0, nullptr, 0, false, nullptr, nullptr, false);
}

void UIManagerBase::OnDestroy() {
    for (auto& h : inFlight_) Addressables::Release(h);
    inFlight_.clear();
    // Cleared here as well because ReleasePanels returns early, with the name untouched, when no
    // panel is loaded.
    lastPanelName.clear();
    ReleasePanels();
}

void UIManagerBase::ShowPanel(const std::string& panelName, int index, Transform* parent, float wait, bool force, OnLoaded onLoaded,
                              Action onDestroy, bool disableLoading) {
    if (panelName == lastPanelName) return;
    // Recorded at request time, not when the load ends, so a repeated tap during loading does not
    // start a second copy. Releasing panels clears it.
    lastPanelName = panelName;
    if (!data) return;
    const auto* entry = data->FindPanel(panelName);
    if (!entry) {
        Log::Error(panelName + " Panel Not Found!");
        return;
    }
    StartCoroutine(LoadPanel(entry->reference, index, Ref<Transform>(parent), wait, force, std::move(onLoaded), std::move(onDestroy),
                             disableLoading, ++requests_));
}

Routine UIManagerBase::LoadPanel(Assets::AssetReference reference, int index, Ref<Transform> parent, float wait, bool force,
                                 OnLoaded onLoaded, Action onDestroy, bool disableLoading, int request) {
    // Remembers whether a parent was passed at all. If one was and it is gone after the load, the
    // panel is dropped; target() would otherwise put it under the manager.
    bool hadParent = parent.Raw() != nullptr;
    auto target = [&]() -> Transform* { return parent ? parent.Get() : transform(); };
    auto tmpl = Addressables::LoadAssetAsync<GameObjectTemplate>(reference.key());
    inFlight_.push_back(tmpl);
    co_await tmpl;
    if (!tmpl.Result() || (hadParent && !parent)) {
        std::erase(inFlight_, tmpl);
        Addressables::Release(tmpl);
        co_return;
    }
    // The instance must start inactive so nothing of it wakes before it is set up.
    tmpl.Result()->SetActive(false);
    auto inst = Addressables::InstantiateAsync(reference.key(), target());
    inFlight_.push_back(inst);
    co_await inst;
    std::erase(inFlight_, inst);
    // The template is switched on again only after the instance has been made from it; any
    // earlier, the copy could start active.
    if (auto t = tmpl.Result()) t->SetActive(true);
    std::erase(inFlight_, tmpl);
    Addressables::Release(tmpl);
    GameObject* go = inst.Result().get();
    if (!go) co_return;
    if (onLoaded) onLoaded(go);
    auto* panel = go->GetComponent<UIBase>();
    if (!panel) {
        Log::Error(go->name() + " has no UIBase");
        Addressables::ReleaseInstance(go);
        co_return;
    }
    if (onDestroy) panel->onDestroy.AddListener(onDestroy);
    if (!panel->isPopup) {
        // An older screen finishing late must not replace a newer one.
        if (request < lastScreenRequest_) {
            Addressables::ReleaseInstance(go);
            co_return;
        }
        // With screens 1 and 2 requested in that order, if 2 finishes first this becomes 2, and 1
        // is then released since 1 < 2. Popups skip the test and leave the number alone.
        lastScreenRequest_ = request;
        ReleasePanels();
    }
    // Index 0 leaves the children as instantiated. Otherwise they are all switched off and one is
    // switched on: with 4 children, index 2 activates the third, while index 4 leaves all of them
    // off.
    if (index != 0) {
        Transform* t = go->transform();
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
        if (index < t->childCount()) t->GetChild(index)->gameObject()->SetActive(true);
    }
    // Listed before the waits below, so ReleasePanels can remove the panel while its overlay is
    // up; shown then tests false and Show is skipped.
    loadedPanels.emplace_back(go);
    Ref<UIBase> shown(panel);
    if (panel->showLoading && !disableLoading && data && !data->loading.key().empty()) {
        auto overlay = Addressables::InstantiateAsync(data->loading, target());
        inFlight_.push_back(overlay);
        co_await overlay;
        std::erase(inFlight_, overlay);
        if (overlay.Result()) {
            Ref<GameObject> ov(overlay.Result().get());
            co_await WaitForSeconds(data->loadingTime);
            if (ov) Addressables::ReleaseInstance(ov.Get());
        }
    }
    // Adds to the overlay's time: with loadingTime 0.5 and wait 1, Show comes about 1.5 seconds
    // after the overlay has loaded.
    if (wait > 0) co_await WaitForSeconds(wait);
    if (shown) shown->Show(force);
}

void UIManagerBase::ReleasePanels() {
    if (loadedPanels.empty()) return;
    lastPanelName.clear();
    auto list = std::move(loadedPanels);
    loadedPanels.clear();
    for (auto& p : list)
        if (p && !Addressables::ReleaseInstance(p.Get())) Object::Destroy(p.Get());
}

void UIManagerBase::ReleasePanel(GameObject* panel) {
    auto it = std::find_if(loadedPanels.begin(), loadedPanels.end(), [&](const Ref<GameObject>& r) { return r && r.Get() == panel; });
    if (it == loadedPanels.end()) return;
    lastPanelName.clear();
    loadedPanels.erase(it);
    if (!Addressables::ReleaseInstance(panel)) Object::Destroy(panel);
}

bool UIManagerBase::IsLoaded(GameObject* panel) const {
    for (auto& r : loadedPanels)
        if (r && r.Get() == panel) return true;
    return false;
}

std::optional<std::vector<std::string>> UIManagerBase::GetPanelNames() const {
    if (!data || data->panels.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (auto& p : data->panels) names.push_back(p.name);
    std::sort(names.begin(), names.end());
    return names;
}

// On true the dialog box has been given this manager's transform and the named template, ready for
// Show; on false the ShowDialog overloads do nothing. A missing or empty table fails silently, an
// unknown name is logged.
bool UIManagerBase::PrepareDialog(const std::string& name) {
    if (!data || data->dialogBoxes.empty()) return false;
    const auto* entry = data->FindDialog(name);
    if (!entry) {
        Log::Error(name + " Dialog Not Found!");
        return false;
    }
    UIDialogBox::ins()->Init(transform(), entry->reference);
    return true;
}

void UIManagerBase::ShowDialog(const std::string& name, const std::string& message, Action okAction, const std::string& okLabel,
                               Action closeAction, bool disableClose, OnLoaded onLoaded) {
    if (PrepareDialog(name)) UIDialogBox::ins()->Show(message, std::move(okAction), okLabel, std::move(closeAction), disableClose, std::move(onLoaded));
}

void UIManagerBase::ShowDialog(const std::string& name, const std::string& message, Action yesAction, Action noAction,
                               Action closeAction, bool disableClose, OnLoaded onLoaded) {
    if (PrepareDialog(name)) UIDialogBox::ins()->Show(message, std::move(yesAction), std::move(noAction), std::move(closeAction), disableClose, std::move(onLoaded));
}

void UIManagerBase::ShowDialog(const std::string& name, const std::string& message, const std::string& title, Action closeAction,
                               bool disableClose, OnLoaded onLoaded) {
    if (PrepareDialog(name)) UIDialogBox::ins()->Show(message, title, std::move(closeAction), disableClose, std::move(onLoaded));
}

// Needs a dialogBoxes entry named exactly "Default"; without it no message appears.
void UIManagerBase::ShowMessage(const std::string& message, const std::string& title, Action closeAction, OnLoaded onLoaded) {
    ShowDialog("Default", message, title, std::move(closeAction), false, std::move(onLoaded));
}

void UIManagerBase::HideDialog() { UIDialogBox::ins()->DestroyLast(); }

} // namespace Utilities::UI
