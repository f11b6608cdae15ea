/*
 * Writes and reads the three settings as a JSON object nested in the player record, using the same
 * key names both ways.
 */
#include "game/core/PlayerSettings.h"

namespace Game {

void PlayerSettings::ToJson(Engine::JsonWriter& w) const {
    w.Put("SoundValue", SoundValue);
    w.Put("MusicValue", MusicValue);
    w.Put("VibrationStatus", VibrationStatus);
}

void PlayerSettings::FromJson(const Engine::JsonReader& r) {
    r.Get("SoundValue", SoundValue);
    r.Get("MusicValue", MusicValue);
    r.Get("VibrationStatus", VibrationStatus);
}

} // namespace Game
