#pragma once
// The manager's message bubble: a plain text label with an optional icon loaded for the step.
#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "utilities/tutorial/TutorialModuleBase.h"

namespace Utilities::Tutorial {

class TutorialModuleMessage : public TutorialModuleBase {
public:
    bool overrideIcon = false;
    Engine::Assets::AssetReference icon;
    bool overrideIconSize = false;
    Engine::Vector2 iconSize{0, 0};
    Engine::Vector2 offset{0, 0};
    bool localization = false;
    std::string localizationText;
    std::string text;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;

private:
    void Present(Engine::GameObject* message);
    // Each showing places the icon at its design place plus `offset`, never from the last one.
    Engine::Ref<Engine::GameObject> iconOf_;
    Engine::Vector2 iconDesign_{0, 0};
    // A late icon load must not show a message that was hidden meanwhile, nor one whose step is gone.
    std::shared_ptr<int> showing_ = std::make_shared<int>(0);
};

} // namespace Utilities::Tutorial
