#pragma once
// Switches the menu's UI cameras off while an overlay of the engine's own UI is open, so the
// menu underneath takes no touches, and back on when it closes.
#include <vector>

#include "engine/ui/UICamera.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class NewUIHelper : public Utilities::SingletonDD<NewUIHelper> {
    ROADVEX_TYPE(NewUIHelper)
public:
    std::vector<Engine::Ref<Engine::UI::UICamera>> nguiUICamera;

    void DeactivateUICameras();
    void ActivateUICameras();
};

} // namespace Game
