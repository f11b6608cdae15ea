#pragma once
// The player's own picture, kept as PNG bytes in the file "Profile.save".
#include "engine/io/ImageCodec.h"
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

class Profile {
public:
    static constexpr const char* ClassName = "Profile";
    static constexpr const char* FileName = "Profile";

    std::optional<std::vector<uint8_t>> pPicB;
    // The picture at run time (the whole texture as a sprite); not serialised.
    std::shared_ptr<const Engine::Image> pPicS;

    void SetProfilePicture(std::shared_ptr<const Engine::Image> texture);
    bool Save();
    // Reads the file back (the picture survives a restart); an unreadable file changes nothing.
    Profile& Load();

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);
};

} // namespace Game
