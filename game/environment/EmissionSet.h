#pragma once
// Windows and signs that glow at night and in bad weather: collects the emissive shared
// materials below it once, then switches their emission colour on every day, night, evening
// and weather event.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/environment/WeatherTypes.h"

namespace Engine { class MeshRenderer; }

namespace Game {

class EmissionSet : public Engine::Component {
    ROADVEX_TYPE(EmissionSet)
public:
    bool setOnStart = false;
    std::vector<Engine::MaterialPtr> materials;
    Engine::Color colorDay = Engine::Color::black();
    Engine::Color colorNight = Engine::Color::white();
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshes;
    bool hasMeshes = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<Engine::MeshRenderer>> GetMeshes() const;
    void Set();
    void SetMaterialEmissions();
    void SetMaterialEmissions(WeatherType weather, ParticleType particle);
    bool GetEmissionStatus() const;

private:
    static Engine::Routine CollectTask(Engine::Ref<EmissionSet> self);
    Engine::Routine Collect();
    struct Listeners {
        int day, dayToNight, night, weather;
    };
    std::vector<Listeners> listeners_;
};

} // namespace Game
