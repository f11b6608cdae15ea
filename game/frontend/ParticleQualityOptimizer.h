#pragma once
// Per-tier emission rates of listed particle systems, set once at creation.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frontend/AutoQuality.h"

namespace Engine {
class ParticleSystem;
class GameObject;
}

namespace Game {

class ParticleQualityOptimizer : public Engine::Component {
    ROADVEX_TYPE(ParticleQualityOptimizer)
public:
    struct Particle {
        struct Setting {
            Quality quality = Quality::Low;
            float rateOverTime = 0;
        };
        Engine::Ref<Engine::ParticleSystem> particle;
        std::vector<Setting> settings;
    };
    std::vector<Particle> particles;

    // The weather effects on the same object take the new rates as their base rates; the
    // environment registers how (nothing when it is absent).
    static inline std::function<void(Engine::GameObject*)> handToWeather;

    void Awake() override;
};

} // namespace Game
