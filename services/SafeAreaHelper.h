#pragma once
// Keeps a panel clear of a screen cut-out on the left: moved right by XOffset once, at start.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Services {

class SafeAreaHelper : public Engine::Component {
    ROADVEX_TYPE(SafeAreaHelper)
public:
    Engine::Ref<Engine::UI::RectTransform> Panel;
    float XOffset = 0;

    void Awake() override;
    void Start() override;
};

} // namespace Services
