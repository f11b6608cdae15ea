/*
 * Stores the player's picture through the preference files, encoding the run-time image to PNG on
 * save and decoding it on load. `pPicS` is the source when writing, while `pPicB` receives the
 * bytes when reading.
 */
#include "game/core/Profile.h"

#include "engine/core/Log.h"
#include "game/core/GetValue.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"

namespace Game {

const Engine::RecordSchema& Profile::Schema() {
    static const Engine::RecordSchema schema =
        Engine::RecordSchema().Class(ClassName, {{"pPicB", Engine::RecordType::ByteArray}});
    return schema;
}

void Profile::GetObjectData(Engine::RecordObject& info) const {
    // Without a picture the key is left out of the record.
    if (!pPicS) return;
    if (auto png = Engine::ImageCodec::EncodePng(*pPicS)) info.AddBytes("pPicB", *png);
}

void Profile::SetObjectData(const Engine::RecordObject& info) { GetValue::MyGetObject(info, pPicB, "pPicB"); }

void Profile::SetProfilePicture(std::shared_ptr<const Engine::Image> texture) {
    if (!texture) return;
    pPicS = std::move(texture);
    Save();
}

bool Profile::Save() { return StPlayerPrefs::Set(FileName, StSerializer::SerializeObj(*this)); }

Profile& Profile::Load() {
    auto blob = StPlayerPrefs::GetChecked(FileName, [](const auto& bytes) {
        Profile probe;
        return StSerializer::DeserializeInto(bytes, probe);
    });
    if (!blob) return *this;
    // Read into a separate object so that a failure midway leaves this profile untouched.
    Profile read;
    if (!StSerializer::DeserializeInto(*blob, read)) return *this;
    pPicB = read.pPicB;
    // Dropped first, so a file without a picture, or with one that cannot be decoded, does not
    // leave the old image showing.
    pPicS.reset();
    if (pPicB) {
        std::string error;
        if (auto img = Engine::ImageCodec::Decode(*pPicB, &error))
            pPicS = std::make_shared<const Engine::Image>(std::move(*img));
        else
            Engine::Debug::LogError("Profile: the stored picture cannot be decoded: " + error);
    }
    return *this;
}

} // namespace Game
