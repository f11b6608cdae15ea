#pragma once
// The manager's highlight frame, laid over its target.
#include "utilities/tutorial/TutorialModuleBase.h"

namespace Utilities::Tutorial {

class TutorialModuleHighlight : public TutorialModuleBase {
public:
    float alpha = 1;
    void Show(bool status, bool targetHighlight, int sortingOrder) override;
};

} // namespace Utilities::Tutorial
