/*
 * Loads a fresh full-screen picture for each showing and gives it back on hiding. Since the
 * picture may arrive late, each show and hide raises a counter, and the callback accepts only the
 * showing that asked for it. OnScreenLoaded then fits the picture with what it needs to sort and
 * take taps.
 */
#include "utilities/tutorial/TutorialModuleScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "utilities/core/AddressableExtensions.h"
#include "utilities/tutorial/TutorialManagerBase.h"

namespace Utilities::Tutorial {

using Engine::GameObject;

void TutorialModuleScreen::Show(bool status, bool targetHighlight, int sortingOrder) {
    if (status) {
        int generation = ++*showing_;
        std::weak_ptr<int> alive = showing_;
        Engine::Transform* parent = canvas ? canvas->transform() : nullptr;
        Utilities::AddressableExtensions::Instantiate(screenTemplate, parent, [this, alive, generation](GameObject* obj) {
            // Checked before any use of `this`, as the module may be gone by now. A picture nobody
            // waits for is released here, because nothing else holds it.
            auto token = alive.lock();
            if (!token || *token != generation) {
                Utilities::AddressableExtensions::Release(obj);
                return;
            }
            if (obj) OnScreenLoaded(obj);
        });
    } else {
        ++*showing_;
        action_ = nullptr;
        if (screen) Utilities::AddressableExtensions::Release(screen.Get());
        screen = nullptr;
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

void TutorialModuleScreen::OnScreenLoaded(GameObject* obj) {
    screen = Engine::Ref<GameObject>(obj);
    auto* group = obj->GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = obj->AddComponent<Engine::UI::CanvasGroup>();
    group->alpha = 0;
    // Its own canvas lets the picture sort by the manager's screenOrder, and the raycaster makes
    // that canvas answer taps.
    auto* own = obj->GetComponent<Engine::UI::Canvas>();
    if (!own) own = obj->AddComponent<Engine::UI::Canvas>();
    obj->AddComponent<Engine::UI::GraphicRaycaster>();
    std::weak_ptr<int> alive = showing_;
    // The action is looked up at the tap and not copied here, so SetAction may come before or
    // after the picture arrives.
    obj->AddComponent<Engine::UI::Button>()->onClick.AddListener(obj, [this, alive] {
        if (alive.lock()) OnScreenClicked();
    });
    obj->SetActive(true);
    own->overrideSorting = true;
    if (auto* manager = TutorialManagerBase::ins()) own->sortingOrder = manager->screenOrder;
    PlayAnimations(obj->transform());
}

void TutorialModuleScreen::OnScreenClicked() {
    if (action_) action_();
}

} // namespace Utilities::Tutorial
