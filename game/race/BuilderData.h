#pragma once
// A car's build in three ids: body, wheels and colour.
#include <cstdint>

#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"

namespace Game {

class AssetCarSave;

class BuilderData {
public:
    static constexpr const char* ClassName = "BuilderData";
    uint8_t car = 0;
    uint8_t wheel = 0;
    uint8_t color = 0;

    BuilderData() = default;
    explicit BuilderData(const AssetCarSave& save);

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);
};

} // namespace Game
