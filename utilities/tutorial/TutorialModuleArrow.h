#pragma once
// The manager's arrow, placed beside its target and turned to point at it.
#include "utilities/tutorial/TutorialModuleBase.h"

namespace Utilities::Tutorial {

class TutorialModuleArrow : public TutorialModuleBase {
public:
    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    void RotateToPlacement(Engine::Transform* t) const;
};

} // namespace Utilities::Tutorial
