/*
 * Turns career progress into a serialized blob in the player record and back. Save puts the blob
 * into Player first and then saves that record, so the progress travels with it; Load reads the
 * same field. Schema, GetObjectData and SetObjectData have to agree on field names and types.
 */
#include "game/core/LevelSave.h"

#include "game/core/GetValue.h"
#include "game/core/Player.h"
#include "game/core/StSerializer.h"

namespace Game {

using Engine::RecordType;

const Engine::RecordSchema& LevelSave::Schema() {
    static const Engine::RecordSchema schema = Engine::RecordSchema().Class(
        ClassName, {{"demoPlayed", RecordType::Bool},
                    {"curLevel", RecordType::Int32},
                    {"maxLevel", RecordType::Int32},
                    {"unlocked", RecordType::BoolArray},
                    {"score", RecordType::Int32Array}});
    return schema;
}

void LevelSave::GetObjectData(Engine::RecordObject& info) const {
    info.AddBool("demoPlayed", demoPlayed);
    info.AddInt32("curLevel", curLevel);
    info.AddInt32("maxLevel", maxLevel);
    info.AddBools("unlocked", unlocked);
    info.AddInt32s("score", score);
}

void LevelSave::SetObjectData(const Engine::RecordObject& info) {
    GetValue::MyGetBool(info, demoPlayed, "demoPlayed");
    GetValue::MyGetInt(info, curLevel, "curLevel");
    GetValue::MyGetInt(info, maxLevel, "maxLevel");
    GetValue::MyGetObject(info, unlocked, "unlocked");
    GetValue::MyGetObject(info, score, "score");
}

bool LevelSave::Save(bool saveCloud) {
    Player::ins().mnLevelSave = StSerializer::SerializeObj(*this);
    return Player::Save(saveCloud, false);
}

LevelSave& LevelSave::Load() {
    // When nothing deserializes, the object keeps the values it had, so a freshly built LevelSave
    // stays at its defaults.
    if (auto stored = StSerializer::DeserializeObj<LevelSave>(Player::ins().mnLevelSave)) *this = *stored;
    return *this;
}

} // namespace Game
