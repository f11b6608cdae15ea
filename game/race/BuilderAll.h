#pragma once
// The car's assembly: the part id and paint of each slot, and the mounts and painters that
// registered for them, so the whole car can be rebuilt from its ids.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game {

class BuilderData;
class BuilderLight;
class BuilderPaint;
class BuilderPart;

class BuilderAll : public Engine::Component {
    ROADVEX_TYPE(BuilderAll)
public:
    std::vector<uint8_t> parts;          // 0 body, 1 wheels
    std::vector<Engine::Color> paints;   // 0 body paint
    std::vector<Engine::Ref<BuilderPart>> builderParts;
    std::vector<Engine::Ref<BuilderPaint>> builderPaints;
    std::vector<Engine::Ref<BuilderLight>> builderLights;

    void BuildPart(uint8_t type, uint8_t id);
    void BuildPartAll(std::optional<std::vector<uint8_t>> newParts = std::nullopt);
    void BuildPaint(uint8_t type, const Engine::Color& colour);
    void BuildPaintAll(std::optional<std::vector<Engine::Color>> newPaints = std::nullopt);
    void BuildLight(uint8_t type);
    void BuildLightAll();
    void BuildSound(uint8_t type, uint8_t id) {}
    void BuildSoundAll(const std::vector<uint8_t>& ids) {}
    void BuildAll();
    // Stores the ids (and the colour of the colour id) without building.
    void BuildData(const BuilderData& data);

    void Register(BuilderPart& mount);
    void Register(BuilderPaint& painter);
    void Register(BuilderLight& mount);
    BuilderPart* PartMount(size_t type) const;
    BuilderPaint* Painter(size_t type) const;
};

} // namespace Game
