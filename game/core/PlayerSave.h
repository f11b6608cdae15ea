#pragma once
// The wallet and preferences record, kept as a blob inside the player record.
#include "engine/serialization/DateTime.h"
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"

#include <cstdint>
#include <string>

namespace Game {

class PlayerSave {
public:
    static constexpr const char* ClassName = "PlayerSave";

    std::string nick;
    int32_t cash = 5000;
    int32_t gold = 5;
    int32_t energy = 100;
    int32_t score = 0;
    float music = 1.0f;
    float effects = 1.0f;
    std::string cam = "Inner";
    std::string control = "Button";
    std::string layout = "Left";
    std::string quality = "Low";
    std::string flag = "000";
    uint8_t lastCar = 0;
    bool allCars = false;
    int32_t dailySerie = 0;
    Engine::DateTime dailyT;
    Engine::DateTime waitT;

    // False when the player record did not reach the disk.
    bool Save(bool saveCloud);
    PlayerSave& Load();
    void Reset();

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);
};

} // namespace Game
