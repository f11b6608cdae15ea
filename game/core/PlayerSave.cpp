/*
 * Turns the wallet and preferences record into a blob inside the Player record and back. Save
 * serialises this object into `mnPlayerSave` and then has Player write itself whole; Load reads
 * the blob back over this object. The schema, GetObjectData and SetObjectData share one set of key
 * names and types, so a new field has to be added to all three.
 */
#include "game/core/PlayerSave.h"

#include "engine/core/Log.h"
#include "game/core/GetValue.h"
#include "game/core/Player.h"
#include "game/core/StSerializer.h"

namespace Game {

using Engine::RecordType;

const Engine::RecordSchema& PlayerSave::Schema() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const Engine::RecordSchema schema = Engine::RecordSchema().Class(
        ClassName, {{"nick", RecordType::String},     {"cash", RecordType::Int32},      {"gold", RecordType::Int32},
                    {"energy", RecordType::Int32},    {"score", RecordType::Int32},     {"music", RecordType::Float},
                    {"effects", RecordType::Float},   {"cam", RecordType::String},      {"control", RecordType::String},
                    {"layout", RecordType::String},   {"quality", RecordType::String},  {"flag", RecordType::String},
                    {"lastCar", RecordType::Byte},    {"allCars", RecordType::Bool},    {"dailySerie", RecordType::Int32},
                    {"dailyT", RecordType::DateTime}, {"waitT", RecordType::DateTime}});
    return schema;
}

void PlayerSave::GetObjectData(Engine::RecordObject& info) const {
    info.AddString("nick", nick);
    info.AddInt32("cash", cash);
    info.AddInt32("gold", gold);
    info.AddInt32("energy", energy);
    info.AddInt32("score", score);
    info.AddFloat("music", music);
    info.AddFloat("effects", effects);
    info.AddString("cam", cam);
    info.AddString("control", control);
    info.AddString("layout", layout);
    info.AddString("quality", quality);
    info.AddString("flag", flag);
    // Stored as a single byte, so the car number is limited to 0..255.
    info.AddByte("lastCar", lastCar);
    info.AddBool("allCars", allCars);
    info.AddInt32("dailySerie", dailySerie);
    info.AddDateTime("dailyT", dailyT);
    info.AddDateTime("waitT", waitT);
}

void PlayerSave::SetObjectData(const Engine::RecordObject& info) {
    GetValue::MyGetString(info, nick, "nick");
    GetValue::MyGetInt(info, cash, "cash");
    GetValue::MyGetInt(info, gold, "gold");
    GetValue::MyGetInt(info, energy, "energy");
    GetValue::MyGetInt(info, score, "score");
    GetValue::MyGetFloat(info, music, "music");
    GetValue::MyGetFloat(info, effects, "effects");
    GetValue::MyGetString(info, cam, "cam");
    GetValue::MyGetString(info, control, "control");
    GetValue::MyGetString(info, layout, "layout");
    GetValue::MyGetString(info, quality, "quality");
    GetValue::MyGetString(info, flag, "flag");
    GetValue::MyGetByte(info, lastCar, "lastCar");
    GetValue::MyGetBool(info, allCars, "allCars");
    GetValue::MyGetInt(info, dailySerie, "dailySerie");
    GetValue::MyGetDateTime(info, dailyT, "dailyT");
    GetValue::MyGetDateTime(info, waitT, "waitT");
}

bool PlayerSave::Save(bool saveCloud) {
    Engine::Debug::Log("Save PlayerSave");
    // The blob has to be replaced before Player::Save, which would otherwise write the previous
    // wallet. The cloud copy is never forced from here, so it also depends on the player's
    // `Policy` flag.
    Player::ins().mnPlayerSave = StSerializer::SerializeObj(*this);
    return Player::Save(saveCloud, false);
}

PlayerSave& PlayerSave::Load() {
    Engine::Debug::Log("Load PlayerSave");
    // A record read from the blob replaces every member; missing keys take a new record's values.
    if (auto stored = StSerializer::DeserializeObj<PlayerSave>(Player::ins().mnPlayerSave)) *this = *stored;
    // Runs after the blob has been read, so on the first load for a player record these two
    // defaults win over stored choices. Both the mark and the values stay in memory until
    // something saves them.
    if (Player::IsFirstRun("DefaultControl")) {
        control = "Button";
        cam = "Inner";
    }
    return *this;
}

// Changes just these three amounts, and only in memory; preferences, score and dates are kept, and
// Save must follow for the change to last.
void PlayerSave::Reset() {
    cash = 5000;
    gold = 5;
    energy = 0;
}

} // namespace Game
