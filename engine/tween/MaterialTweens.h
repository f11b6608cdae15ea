#pragma once
// Tweens of a material's float or colour property by name. Materials are shared values, not
// scene objects, so their tweens are kept here by material and can be killed all at once.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenBase.h"

namespace Engine::Tween {

class MaterialTweens {
public:
    static TweenPtr Float(const MaterialPtr& material, const std::string& name, float to, float duration);
    static TweenPtr Colour(const MaterialPtr& material, const std::string& name, Color to, float duration);
    // Ends every running tween of the material without completing it; returns how many.
    static int Kill(const Material* material);
    static int Running(const Material* material);
};

} // namespace Engine::Tween
