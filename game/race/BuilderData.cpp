/*
 * Takes a build's three ids from a car save and carries them to and from a record as bytes. The
 * field names and types in Schema, GetObjectData and SetObjectData must stay the same, or a
 * written record no longer matches what is read.
 */
#include "game/race/BuilderData.h"

#include "game/core/AssetCarSave.h"
#include "game/core/GetValue.h"

namespace Game {

BuilderData::BuilderData(const AssetCarSave& save) : car(save.id), wheel(save.curWheel), color(save.curColor) {}

const Engine::RecordSchema& BuilderData::Schema() {
    using Engine::RecordType;
    // Built on the first call and shared by reference afterwards.
    static const Engine::RecordSchema schema = Engine::RecordSchema().Class(
        ClassName, {{"car", RecordType::Byte}, {"wheel", RecordType::Byte}, {"color", RecordType::Byte}});
    return schema;
}

void BuilderData::GetObjectData(Engine::RecordObject& info) const {
    info.AddByte("car", car);
    info.AddByte("wheel", wheel);
    info.AddByte("color", color);
}

void BuilderData::SetObjectData(const Engine::RecordObject& info) {
    GetValue::MyGetByte(info, car, "car");
    GetValue::MyGetByte(info, wheel, "wheel");
    GetValue::MyGetByte(info, color, "color");
}

} // namespace Game
