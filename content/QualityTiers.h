#pragma once
// The quality tiers a scene runs with: the tier table, the per-tier camera, floating-origin and
// cloud settings, and the shader pairs swapped by tier. Built first in a scene, so the tier is
// known before any of the scene's objects ask for it.
namespace Game {
class AutoQuality;
}

namespace Content {

Game::AutoQuality* BuildQualityTiers();

} // namespace Content
