#pragma once
// Directional and point lights. The sun (the scene's main directional light) casts shadows
// of its type over the camera's near range; point lights cast none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
    ROADVEX_TYPE(Light)
public:
    ~Light() override;
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;  // 0: shadows leave the light as it is, 1: they take all of it

    // Enabled lights on active objects.
    static std::vector<Light*> All();
    // Puts a point light on `go`.
    static Light* AddPoint(GameObject* go, Color color, float intensity, float range);

public:
    // Lifecycle.
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine
