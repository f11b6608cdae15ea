/*
 * Fills the manager's shared text box with the step's text, plain or localized, and places it by
 * the room that text needs. The base class then handles the target's lift.
 */
#include "utilities/tutorial/TutorialModuleTextBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/tutorial/TutorialManagerBase.h"

namespace Utilities::Tutorial {

void TutorialModuleTextBox::Show(bool status, bool targetHighlight, int sortingOrder) {
    auto* manager = TutorialManagerBase::ins();
    Engine::GameObject* box = manager ? manager->GetTextBox(status) : nullptr;
    if (status && box) {
        Engine::Transform* t = box->transform();
        // Text and font size must be set before CalculateTransform, which measures the label to
        // find the offset.
        if (auto* label = t->childCount() > 0 ? t->GetChild(0)->GetComponent<Engine::UI::TextGraphic>() : nullptr) {
            label->SetText(localization ? Engine::Localization::Get(localizationText) : text);
            label->fontSize = static_cast<float>(fontSize);
        }
        // Makes the placement use the preferred size plus its margin and not the box's current
        // rect.
        forceSizeCheck = true;
        CalculateTransform(t);
        PlayAnimations(t);
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

} // namespace Utilities::Tutorial
