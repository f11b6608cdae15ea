#pragma once
// One car's save: kept in the player record under its id and in the file "CarSave_<id>.save".
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"
#include "game/core/AssetMain.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class AssetCarSave : public AssetMain {
public:
    static constexpr const char* ClassName = "AssetCarSave";

    AssetCarSave() : AssetMain(0, "CarSave") {}
    explicit AssetCarSave(uint8_t carId) : AssetMain(carId, "CarSave") {}

    bool owned = false;
    uint8_t curWheel = 0;
    uint8_t curColor = 0;
    float curNos = 0.0f;
    std::optional<std::vector<bool>> wheels;
    std::optional<std::vector<bool>> colors;
    std::optional<std::vector<float>> upgrades;  // 0 top speed, 1 acceleration, 2 steering

    std::string FileName() const { return "CarSave_" + std::to_string(id); }

    // False when the car file or the player record did not reach the disk.
    bool Save(bool saveCloud);
    // The copy in the player record wins over the file; a blob that cannot be read, or that
    // carries another car's id, leaves this save as it was.
    AssetCarSave& Load();
    // A member-wise copy (the garage's working copy).
    AssetCarSave Clone() const { return *this; }

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);
};

} // namespace Game
