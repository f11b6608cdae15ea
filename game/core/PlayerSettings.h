#pragma once
// The sound settings kept in the player record (not the game's live volumes).
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"

namespace Game {

class PlayerSettings {
public:
    float SoundValue = 0.5f;
    float MusicValue = 0.5f;
    bool VibrationStatus = true;

    void ToJson(Engine::JsonWriter& w) const;
    void FromJson(const Engine::JsonReader& r);
};

} // namespace Game
