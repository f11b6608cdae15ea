#pragma once
// A full-screen picture loaded for each showing; a tap on it runs the step's action.
#include <functional>
#include <memory>

#include "engine/assets/AssetReference.h"
#include "utilities/tutorial/TutorialModuleBase.h"

namespace Engine { class GameObject; }

namespace Utilities::Tutorial {

class TutorialModuleScreen : public TutorialModuleBase {
public:
    Engine::Assets::AssetReference screenTemplate;
    Engine::Ref<Engine::GameObject> screen;

    void Show(bool status, bool targetHighlight, int sortingOrder) override;
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

private:
    void OnScreenLoaded(Engine::GameObject* obj);
    void OnScreenClicked();
    std::function<void()> action_;
    // A picture that arrives after its step hid (or went away) is given straight back.
    std::shared_ptr<int> showing_ = std::make_shared<int>(0);
};

} // namespace Utilities::Tutorial
