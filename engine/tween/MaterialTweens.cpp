/*
 * Builds tweens that write one named float or colour property of a material and files them by
 * material, to be counted or killed together. Tweens::To creates and registers the tween, then
 * Keep adds a weak reference to the registry, which therefore never prolongs a tween's life.
 */
#include "engine/tween/MaterialTweens.h"

#include <map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tween {

namespace {

std::map<const Material*, std::vector<std::weak_ptr<TweenBase>>>& Registry() {
    static auto* registry = [] {
        auto* r = new std::map<const Material*, std::vector<std::weak_ptr<TweenBase>>>();
        Runtime::AddResetHandler([r] { r->clear(); });
        return r;
    }();
    return *registry;
}

TweenPtr Keep(const Material* m, TweenPtr t) {
    auto& list = Registry()[m];
    // Killed or destroyed tweens are swept on each addition, so they don't pile up on a material
    // that is tweened often.
    std::erase_if(list, [](const std::weak_ptr<TweenBase>& w) { return w.expired() || !w.lock()->IsActive(); });
    list.push_back(t);
    return t;
}

} // namespace

TweenPtr MaterialTweens::Float(const MaterialPtr& material, const std::string& name, float to, float duration) {
    // The tween holds the material only weakly: a scene's material goes with the scene.
    std::weak_ptr<Material> weak = material;
    // Once the material is gone the getter yields 0 and the setter does nothing; the tween runs
    // on, as it has no target to end it.
    auto t = Tweens::To<float>([weak, name] { auto m = weak.lock(); return m ? m->GetFloat(name) : 0.0f; },
                               [weak, name](const float& v) { if (auto m = weak.lock()) m->SetFloat(name, v); }, to, duration);
    return Keep(material.get(), t);
}

TweenPtr MaterialTweens::Colour(const MaterialPtr& material, const std::string& name, Color to, float duration) {
    std::weak_ptr<Material> weak = material;
    auto t = Tweens::To<Color>([weak, name] { auto m = weak.lock(); return m ? m->GetColor(name) : Color::black(); },
                               [weak, name](const Color& v) { if (auto m = weak.lock()) m->SetColor(name, v); }, to, duration);
    return Keep(material.get(), t);
}

int MaterialTweens::Kill(const Material* material) {
    auto it = Registry().find(material);
    if (it == Registry().end()) return 0;
    int n = 0;
    // The list leaves the registry before the first kill, because an OnKill callback may start a
    // tween on the same material and Keep would then change the list being walked.
    auto list = std::move(it->second);
    Registry().erase(it);
    for (auto& w : list)
        if (auto t = w.lock(); t && t->IsActive()) {
            t->Kill(false);
            ++n;
        }
    return n;
}

int MaterialTweens::Running(const Material* material) {
    auto it = Registry().find(material);
    if (it == Registry().end()) return 0;
    int n = 0;
    // Paused tweens count too, since IsActive only means not killed.
    for (auto& w : it->second)
        if (auto t = w.lock(); t && t->IsActive()) ++n;
    return n;
}

} // namespace Engine::Tween
