/*
 * Shows the manager's shared message bubble with the step's text and, if asked, an icon loaded for
 * this showing. Without an icon the bubble is presented at once; with one, Present waits for the
 * load to call back. A counter raised by each show and hide tells a late load that its showing is
 * over.
 */
#include "utilities/tutorial/TutorialModuleMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/AddressableExtensions.h"
#include "utilities/tutorial/TutorialManagerBase.h"

namespace Utilities::Tutorial {

using Engine::GameObject;

namespace {
// Yields null for a missing object or too few children, so callers can test the result alone. In
// the bubble, child 0 is the icon and child 1 the label.
GameObject* Child(GameObject* go, int index) {
    return go && go->transform()->childCount() > index ? go->transform()->GetChild(index)->gameObject() : nullptr;
}
} // namespace

void TutorialModuleMessage::Present(GameObject* message) {
    message->SetActive(true);
    CalculateTransform(message->transform());
    PlayAnimations(message->transform());
}

void TutorialModuleMessage::Show(bool status, bool targetHighlight, int sortingOrder) {
    auto* manager = TutorialManagerBase::ins();
    GameObject* message = manager ? manager->GetMessage() : nullptr;
    if (status && message) {
        // The load remembers this number. If a show makes it 1 and a hide makes it 2 before the
        // icon arrives, the callback still holds 1 and returns without presenting.
        int generation = ++*showing_;
        if (overrideIcon) {
            std::weak_ptr<int> alive = showing_;
            Engine::Ref<GameObject> target(message);
            Utilities::AddressableExtensions::Load<Engine::UI::Sprite>(icon, [this, alive, generation, target](std::shared_ptr<Engine::UI::Sprite> sprite) {
                // The token has to be checked before any member is touched: once the module is
                // gone the lock fails, and `this` must not be used.
                auto token = alive.lock();
                if (!token || *token != generation || !target) return;
                GameObject* iconObject = Child(target.Get(), 0);
                if (auto* rt = iconObject ? iconObject->GetComponent<Engine::UI::RectTransform>() : nullptr) {
                    if (iconOf_ != iconObject) {
                        iconOf_ = Engine::Ref<GameObject>(iconObject);
                        iconDesign_ = rt->anchoredPosition;
                    }
                    rt->anchoredPosition = iconDesign_ + offset;
                    if (overrideIconSize) rt->sizeDelta = iconSize;
                    if (auto* image = iconObject->GetComponent<Engine::UI::Image>()) image->sprite = sprite;
                }
                Present(target.Get());
            });
        } else {
            Present(message);
        }
        if (auto* label = Child(message, 1) ? Child(message, 1)->GetComponent<Engine::UI::TextGraphic>() : nullptr)
            label->SetText(localization ? Engine::Localization::Get(localizationText, true) : text);
    } else if (!status) {
        ++*showing_;
        // Gives back the load made by the matching show, whether or not it has arrived yet.
        if (overrideIcon) Utilities::AddressableExtensions::Release<Engine::UI::Sprite>(icon);
        if (message) message->SetActive(false);
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

} // namespace Utilities::Tutorial
