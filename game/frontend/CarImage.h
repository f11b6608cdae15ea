#pragma once
// The current car's picture and name.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class CarImage : public Engine::Component {
    ROADVEX_TYPE(CarImage)
public:
    Engine::Ref<Engine::UI::Image> carImage;
    Engine::Ref<Engine::UI::TextGraphic> carName;

    void Set();
    // A car's "body_<id>" picture and its body's name, for any screen that shows one.
    static void Show(uint8_t car, Engine::UI::Image* image, Engine::UI::TextGraphic* name);
};

} // namespace Game
