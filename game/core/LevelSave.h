#pragma once
// Career progress, kept as a blob inside the player record.
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class LevelSave {
public:
    static constexpr const char* ClassName = "LevelSave";

    bool demoPlayed = false;
    int32_t curLevel = 0;
    int32_t maxLevel = 0;
    std::optional<std::vector<bool>> unlocked;    // by level id
    std::optional<std::vector<int32_t>> score;    // best score by mission id

    // False when the player record did not reach the disk.
    bool Save(bool saveCloud);
    LevelSave& Load();

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);
};

} // namespace Game
