#pragma once
// The panel table: panels by name, dialog templates by kind, and the loading overlay.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"

namespace Utilities::UI {

class UIPanelDataBase {
public:
    virtual ~UIPanelDataBase() = default;
    struct UIPanel {
        std::string name;
        Engine::Assets::AssetReference reference;
    };
    std::vector<UIPanel> panels;
    std::vector<UIPanel> dialogBoxes;
    float loadingTime = 0;
    Engine::Assets::AssetReference loading;

    // First entry of the name (exact, case-sensitive), or none.
    const UIPanel* FindPanel(const std::string& name) const;
    const UIPanel* FindDialog(const std::string& name) const;
};

class UIPanelData : public UIPanelDataBase {};

} // namespace Utilities::UI
