/*
 * Places the manager's shared arrow beside the target, turns it to point there and starts its
 * effect. The base class then lifts the target or undoes the lift, which happens even when there
 * is no manager or arrow.
 */
#include "utilities/tutorial/TutorialModuleArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "utilities/tutorial/TutorialManagerBase.h"

namespace Utilities::Tutorial {

void TutorialModuleArrow::Show(bool status, bool targetHighlight, int sortingOrder) {
    auto* manager = TutorialManagerBase::ins();
    Engine::GameObject* arrow = manager ? manager->GetArrow(status) : nullptr;
    if (status && arrow) {
        // Placing comes first: it may reset the rotation, and the float effect starts from the
        // anchored position it leaves.
        CalculateTransform(arrow->transform());
        RotateToPlacement(arrow->transform());
        PlayAnimations(arrow->transform());
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

void TutorialModuleArrow::RotateToPlacement(Engine::Transform* t) const {
    // The arrow art points up: from below its target it needs no turn.
    float z = 0;
    // Positive angles turn counter-clockwise: an arrow standing to the right of its target gets 90
    // and so points left.
    switch (placementType) {
    case PlacementType::Center: return;
    case PlacementType::Top: z = 180; break;
    case PlacementType::Bottom: z = 0; break;
    case PlacementType::Left: z = -90; break;
    case PlacementType::Right: z = 90; break;
    case PlacementType::TopLeft: z = -135; break;
    case PlacementType::TopRight: z = 135; break;
    case PlacementType::BottomLeft: z = -45; break;
    case PlacementType::BottomRight: z = 45; break;
    }
    t->SetEulerAngles({0, 0, z});
}

} // namespace Utilities::Tutorial
