#pragma once
// Sets `slider` to the value of a message (sub-type, float) of its own sub-type.
#include "engine/ui/Slider.h"
#include "game/core/MsnBase.h"

namespace Game {

class MsnSlider : public MsnBase {
    ROADVEX_TYPE(MsnSlider)
public:
    Engine::Ref<Engine::UI::Slider> slider;

    void Register(bool value) override;
    void Receive(const std::string& sub, float value);
};

} // namespace Game
