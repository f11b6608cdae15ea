/*
 * Turns a player's profile into a record of four named fields and back, with Schema, GetObjectData
 * and SetObjectData agreeing on each field's name and type.
 */
#include "game/arena/OnlineProfile.h"

#include "engine/core/Log.h"
#include "game/core/GetValue.h"
#include "game/core/StSerializer.h"

namespace Game {

const Engine::RecordSchema& OnlineProfile::Schema() {
    // Built on the first call and shared afterwards. A field added here also needs a line in both
    // methods below.
    static const Engine::RecordSchema schema = Engine::RecordSchema().Class(
        ClassName, {{"pNick", Engine::RecordType::String},
                    {"pCar", Engine::RecordType::Byte},
                    {"pFlag", Engine::RecordType::String},
                    {"pPicB", Engine::RecordType::Int32}});
    return schema;
}

void OnlineProfile::GetObjectData(Engine::RecordObject& info) const {
    info.AddString("pNick", pNick);
    info.AddByte("pCar", pCar);
    info.AddString("pFlag", pFlag);
    // avatarId travels under the name pPicB; renaming the key in one place alone would break the
    // match with the schema.
    info.AddInt32("pPicB", avatarId);
}

void OnlineProfile::SetObjectData(const Engine::RecordObject& info) {
    GetValue::MyGetString(info, pNick, "pNick");
    GetValue::MyGetByte(info, pCar, "pCar");
    GetValue::MyGetString(info, pFlag, "pFlag");
    GetValue::MyGetInt(info, avatarId, "pPicB");
}

std::vector<uint8_t> OnlineProfile::ToBytes() const { return StSerializer::SerializeObj(*this); }

std::optional<OnlineProfile> OnlineProfile::FromBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        Engine::Debug::LogError("OnlineProfile: an empty profile was dropped");
        return std::nullopt;
    }
    return StSerializer::DeserializeObj<OnlineProfile>(bytes);
}

} // namespace Game
