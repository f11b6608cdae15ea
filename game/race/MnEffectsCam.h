#pragma once
// The race camera's effect holder: one live screen effect, 3D effect and effect sound at a time.
#include <string>

#include "engine/core/Object.h"
#include "utilities/core/Singleton.h"

namespace Engine { class Transform; }

namespace Game {

class MnEffectsCam : public Utilities::Singleton<MnEffectsCam> {
    ROADVEX_TYPE(MnEffectsCam)
public:
    Engine::Ref<Engine::Transform> point3D;
    Engine::Ref<Engine::GameObject> temp2DSound, temp2D, temp3D;

    void Set2DSound(const std::string& prefab);
    void Set2D(const std::string& prefab);
    void Set3D(const std::string& prefab);
    void SetEffects(bool value);

private:
    void Replace(Engine::Ref<Engine::GameObject>& live, const std::string& prefab, Engine::Transform* parent);
};

} // namespace Game
