/*
 * Registers a painter with the BuilderAll above it and writes the paint colour into one chosen
 * material per renderer.
 */
#include "game/race/BuilderPaint.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/BuilderAll.h"

namespace Game {

void BuilderPaint::Awake() {
    if (auto* all = GetComponentInParent<BuilderAll>(true)) all->Register(*this);
}

void BuilderPaint::Build(const Engine::Color& color) {
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        const auto& mats = renderers[i]->materials();
        // A renderer past the end of matNo uses material 0; a negative or too large entry skips
        // that renderer.
        int32_t slot = i < matNo.size() ? matNo[i] : 0;
        if (slot < 0 || size_t(slot) >= mats.size() || !mats[size_t(slot)]) continue;
        mats[size_t(slot)]->SetMainColor(color);
    }
}

} // namespace Game
