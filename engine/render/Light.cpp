/*
 * Keeps a registry of lights that have woken, from which All picks those that currently shine. The
 * registry holds plain pointers and owns none of them, so a light leaves it both in OnDestroy and
 * in its destructor; removing one twice does nothing.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> r;
    return r;
}
void Remove(Light* l) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), l), r.end());
}
} // namespace

Light::~Light() { Remove(this); }
void Light::Awake() {
    // A repeated Awake must not list a light twice, or All would return it twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void Light::OnDestroy() { Remove(this); }

std::vector<Light*> Light::All() {
    // The result is a separate list, so lights may come and go while a caller walks it.
    std::vector<Light*> out;
    for (Light* l : Registry())
        if (l->IsAlive() && l->isActiveAndEnabled() && l->intensity > 0) out.push_back(l);
    return out;
}

Light* Light::AddPoint(GameObject* go, Color color, float intensity, float range) {
    auto* l = go->AddComponent<Light>();
    l->type = LightType::Point;
    l->color = color;
    l->intensity = intensity;
    l->range = range;
    return l;
}

} // namespace Engine
