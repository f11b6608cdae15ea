/*
 * Stores an id or colour per slot and passes it to whichever mount or painter has registered
 * there. Part ids are looked up as records through CarParts, while colours go to the painters
 * directly. The methods that build a whole list replay the stored values, so a build can be chosen
 * first and mounted later.
 */
#include "game/race/BuilderAll.h"

#include "game/race/AssetColor.h"
#include "game/race/BuilderData.h"
#include "game/race/BuilderPaint.h"
#include "game/race/BuilderPart.h"
#include "game/race/CarParts.h"
#include "game/core/MnDebug.h"

namespace Game {

namespace {
template <class T, class V>
void Put(std::vector<T>& list, size_t slot, V value) {
    // Writing slot 2 of an empty list makes three entries; 0 and 1 hold default values.
    if (list.size() <= slot) list.resize(slot + 1);
    list[slot] = value;
}
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t slot) {
    return slot < list.size() ? list[slot].Get() : nullptr;
}
}

void BuilderAll::Register(BuilderPart& mount) { Put(builderParts, mount.type, Engine::Ref<BuilderPart>(&mount)); }
void BuilderAll::Register(BuilderPaint& painter) { Put(builderPaints, painter.type, Engine::Ref<BuilderPaint>(&painter)); }
void BuilderAll::Register(BuilderLight& mount) { Put(builderLights, mount.type, Engine::Ref<BuilderLight>(&mount)); }
BuilderPart* BuilderAll::PartMount(size_t type) const { return At(builderParts, type); }
BuilderPaint* BuilderAll::Painter(size_t type) const { return At(builderPaints, type); }

void BuilderAll::BuildPart(uint8_t type, uint8_t id) {
    AssetMainM* record = CarParts::Part(type, id);
    // An id without a record leaves both the stored id and the mounted part as they were.
    if (!record) return;
    Put(parts, type, id);
    if (auto* mount = PartMount(type)) mount->Build(*record);
    // A new body brings new light mounts' places: the light sets go on again.
    if (type == 0) BuildLightAll();
}

void BuilderAll::BuildPartAll(std::optional<std::vector<uint8_t>> newParts) {
    if (newParts) parts = std::move(*newParts);
    std::vector<uint8_t> ids = parts;  // BuildPart writes into parts
    for (size_t slot = 0; slot < ids.size(); ++slot)
        if (PartMount(slot)) BuildPart(uint8_t(slot), ids[slot]);
}

void BuilderAll::BuildPaint(uint8_t type, const Engine::Color& colour) {
    Put(paints, type, colour);
    if (auto* painter = Painter(type)) painter->Build(colour);
}

void BuilderAll::BuildPaintAll(std::optional<std::vector<Engine::Color>> newPaints) {
    if (newPaints) paints = std::move(*newPaints);
    // BuildPaint takes its colour by reference and writes into paints, so the loop reads from a
    // copy.
    std::vector<Engine::Color> colours = paints;
    for (size_t slot = 0; slot < colours.size(); ++slot) BuildPaint(uint8_t(slot), colours[slot]);
}

void BuilderAll::BuildLight(uint8_t type) {
    // Light sets have no stored id: the slot number itself picks the record.
    BuilderLight* mount = At(builderLights, type);
    AssetMainM* record = CarParts::LightSet(type);
    if (mount && record) mount->Build(*record);
}

void BuilderAll::BuildLightAll() {
    for (size_t slot = 0; slot < builderLights.size(); ++slot) BuildLight(uint8_t(slot));
}

void BuilderAll::BuildAll() {
    MnDebug::Log("BuildAll");
    BuildPartAll();
    BuildPaintAll();
    // Building a body has already refreshed the lights; this call covers a car whose slot 0 has no
    // mount or no stored id.
    BuildLightAll();
}

void BuilderAll::BuildData(const BuilderData& data) {
    Put(parts, 0, data.car);
    Put(parts, 1, data.wheel);
    // An unknown colour id keeps the paint stored before.
    if (auto* colour = CarParts::Color(data.color)) Put(paints, 0, colour->color);
}

} // namespace Game
