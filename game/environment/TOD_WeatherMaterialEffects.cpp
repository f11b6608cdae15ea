/*
 * Loads each listed material and, in the load's callback, picks and loads the texture for the
 * current weather; a second list gets only its snow amount. The weather is read from the manager
 * inside those callbacks, so it must be chosen before they run.
 */
#include "game/environment/TOD_WeatherMaterialEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/environment/TOD_WeatherManager.h"
#include "utilities/core/AddressableExtensions.h"

namespace Game {

using Utilities::AddressableExtensions;

// With no manager the answer is false, so the scene is dressed as for sun.
bool TOD_WeatherMaterialEffects::Snowy() {
    auto* w = TOD_WeatherManager::Find();
    return w && w->Weather == WeatherType::Snowy;
}

void TOD_WeatherMaterialEffects::SetWeatherMaterials() {
    Engine::Ref<TOD_WeatherMaterialEffects> self(this);
    for (size_t i = 0; i < weatherMaterials.size(); ++i) {
        AddressableExtensions::Load<Engine::Material>(weatherMaterials[i].mat, [self, i](Engine::MaterialPtr material) {
            // The callback keeps an index instead of a reference and checks it again here, because
            // the component may be gone or its list shorter by the time the load ends.
            if (!self || !material || i >= self->weatherMaterials.size()) return;
            auto& entry = self->weatherMaterials[i];
            auto& texture = Snowy() ? entry.snowyTexture : entry.sunnyTexture;
            AddressableExtensions::Load<Engine::Texture2D>(texture, [material](std::shared_ptr<Engine::Texture2D> t) {
                if (t) material->SetMainTexture(t);
            });
        });
    }
    for (auto& ref : snowMaterials) {
        AddressableExtensions::Load<Engine::Material>(ref, [](Engine::MaterialPtr material) {
            // The 0 has to be written too, or a shared material could keep the 1 of an earlier
            // snowy scene.
            if (material) material->SetFloat("_snowAmount", Snowy() ? 1.0f : 0.0f);
        });
    }
}

void TOD_WeatherMaterialEffects::OnDestroy() {
    for (auto& e : weatherMaterials) {
        AddressableExtensions::Release<Engine::Material>(e.mat);
        AddressableExtensions::Release<Engine::Texture2D>(e.sunnyTexture);
        AddressableExtensions::Release<Engine::Texture2D>(e.snowyTexture);
    }
    for (auto& ref : snowMaterials) AddressableExtensions::Release<Engine::Material>(ref);
}

} // namespace Game
