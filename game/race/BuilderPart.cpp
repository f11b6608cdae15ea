/*
 * Sizes the copy list through the base Awake, then registers with the BuilderAll in the parent
 * chain; with canBuild false a part's Build leaves the present copies alone.
 */
#include "game/race/BuilderPart.h"

#include "game/race/BuilderAll.h"

namespace Game {

void BuilderPart::Build(const AssetMainM& record) {
    if (canBuild) Mount(record);
}

void BuilderPart::Awake() {
    BuilderMount::Awake();
    if (auto* all = GetComponentInParent<BuilderAll>(true)) all->Register(*this);
}

void BuilderLight::Awake() {
    BuilderMount::Awake();
    if (auto* all = GetComponentInParent<BuilderAll>(true)) all->Register(*this);
}

} // namespace Game
