#pragma once
// The manager's text box: one plain label, measured by what its text needs.
#include <string>

#include "utilities/tutorial/TutorialModuleBase.h"

namespace Utilities::Tutorial {

class TutorialModuleTextBox : public TutorialModuleBase {
public:
    bool localization = false;
    std::string localizationText;
    std::string text;
    int fontSize = 35;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;
};

} // namespace Utilities::Tutorial
