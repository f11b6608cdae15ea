#pragma once
// Colours a renderer's material by the hour, from a list of hour ranges; judged at start and
// at every day and night event.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine { class Renderer; }

namespace Game {

struct TODTime {
    Engine::Vector2 timeRange;  // from x inclusive to y exclusive
    Engine::Color color = Engine::Color(0, 0, 0, 0);
    bool sharedMaterial = true;
};

class TOD_ColorChange : public Engine::Component {
    ROADVEX_TYPE(TOD_ColorChange)
public:
    std::vector<TODTime> times;
    Engine::Color defaultColor = Engine::Color::white();
    Engine::Ref<Engine::Renderer> renderer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetColor();
};

} // namespace Game
