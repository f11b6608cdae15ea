/*
 * Lays the manager's shared highlight over the target with this step's alpha, placing it before
 * its effect starts, and then leaves lifting or dropping the target to the base class.
 */
#include "utilities/tutorial/TutorialModuleHighlight.h"

#include "engine/core/GameObject.h"
#include "utilities/tutorial/TutorialManagerBase.h"

namespace Utilities::Tutorial {

void TutorialModuleHighlight::Show(bool status, bool targetHighlight, int sortingOrder) {
    auto* manager = TutorialManagerBase::ins();
    Engine::GameObject* highlight = manager ? manager->GetHighlight(status, alpha) : nullptr;
    if (status && highlight) {
        CalculateTransform(highlight->transform());
        PlayAnimations(highlight->transform());
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

} // namespace Utilities::Tutorial
