/*
 * Both lookups scan their list in order and return a pointer into it, which changing that vector
 * can invalidate.
 */
#include "utilities/ui/UIPanelDataBase.h"

namespace Utilities::UI {

const UIPanelDataBase::UIPanel* UIPanelDataBase::FindPanel(const std::string& name) const {
    for (auto& p : panels)
        if (p.name == name) return &p;
    return nullptr;
}

const UIPanelDataBase::UIPanel* UIPanelDataBase::FindDialog(const std::string& name) const {
    for (auto& p : dialogBoxes)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace Utilities::UI
