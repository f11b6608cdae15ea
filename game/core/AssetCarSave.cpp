/*
 * Turns one car's save into a record blob and back, keeping it both in its own file and in the
 * player record. Save serializes once and stores the same bytes in both places. Load picks one
 * blob, decodes it into a separate object and copies the members over only when decoding and the
 * id check succeed.
 */
#include "game/core/AssetCarSave.h"

#include "engine/core/Log.h"
#include "game/core/GetValue.h"
#include "game/core/Player.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"

namespace Game {

using Engine::RecordType;

// Names and types here must agree with GetObjectData and SetObjectData, which use the same keys.
const Engine::RecordSchema& AssetCarSave::Schema() {
    static const Engine::RecordSchema schema = Engine::RecordSchema().Class(
        ClassName, {{"id", RecordType::Byte},
                    {"owned", RecordType::Bool},
                    {"curWheel", RecordType::Byte},
                    {"curColor", RecordType::Byte},
                    {"curNos", RecordType::Float},
                    {"wheels", RecordType::BoolArray},
                    {"colors", RecordType::BoolArray},
                    {"upgrades", RecordType::FloatArray}});
    return schema;
}

void AssetCarSave::GetObjectData(Engine::RecordObject& info) const {
    info.AddByte("id", id);
    info.AddBool("owned", owned);
    info.AddByte("curWheel", curWheel);
    info.AddByte("curColor", curColor);
    info.AddFloat("curNos", curNos);
    info.AddBools("wheels", wheels);
    info.AddBools("colors", colors);
    info.AddFloats("upgrades", upgrades);
}

void AssetCarSave::SetObjectData(const Engine::RecordObject& info) {
    GetValue::MyGetByte(info, id, "id");
    GetValue::MyGetBool(info, owned, "owned");
    GetValue::MyGetByte(info, curWheel, "curWheel");
    GetValue::MyGetByte(info, curColor, "curColor");
    GetValue::MyGetFloat(info, curNos, "curNos");
    GetValue::MyGetObject(info, wheels, "wheels");
    GetValue::MyGetObject(info, colors, "colors");
    GetValue::MyGetObject(info, upgrades, "upgrades");
}

// Both writes are tried even if the first fails, and the in-memory record takes the blob either
// way.
bool AssetCarSave::Save(bool saveCloud) {
    auto blob = StSerializer::SerializeObj(*this);
    bool file = StPlayerPrefs::Set(FileName(), blob);
    Player::ins().mnCarSave[id] = blob;
    bool record = Player::Save(saveCloud, false);
    return file && record;
}

AssetCarSave& AssetCarSave::Load() {
    // The check decodes into a throwaway probe, so testing a file's bytes never touches this
    // object.
    std::optional<std::vector<uint8_t>> blob = StPlayerPrefs::GetChecked(FileName(), [this](const auto& bytes) {
        AssetCarSave probe(id);
        return StSerializer::DeserializeInto(bytes, probe) && probe.id == id;
    });
    auto& map = Player::ins().mnCarSave;
    // An entry in the player record replaces the file's blob, even when the file read well.
    if (auto it = map.find(id); it != map.end()) {
        if (!it->second) return *this;  // an entry that holds nothing cannot be read: keep the save
        blob = it->second;
    }
    if (!blob) return *this;
    // Members missing from the blob take a new save's values, with this slot's id.
    AssetCarSave read(id);
    if (!StSerializer::DeserializeInto(*blob, read)) return *this;
    // A blob from the player record has not passed the probe above, so the id is tested here as
    // well.
    if (read.id != id) {
        Engine::Debug::LogError("AssetCarSave: the save for car " + std::to_string(id) + " carries car " +
                                std::to_string(read.id) + "; ignored");
        return *this;
    }
    // The id is left out because it has just been found equal.
    owned = read.owned;
    curWheel = read.curWheel;
    curColor = read.curColor;
    curNos = read.curNos;
    wheels = read.wheels;
    colors = read.colors;
    upgrades = read.upgrades;
    return *this;
}

} // namespace Game
