#pragma once
// The public profile each arena player sends the other: nickname, car, flag and avatar picture
// id. It travels as the record serialiser's blob of exactly these four members; reading accepts
// nothing else, so no other type is ever made from a peer's bytes.
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Game {

class OnlineProfile {
public:
    static constexpr const char* ClassName = "OnlineProfile";

    std::string pNick;
    uint8_t pCar = 0;
    std::string pFlag;
    int32_t avatarId = 0;
    Engine::UI::SpritePtr pPicS;  // the loaded picture; never sent

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);

    std::vector<uint8_t> ToBytes() const;
    // Empty (and logged) when the bytes are not such a record.
    static std::optional<OnlineProfile> FromBytes(std::span<const uint8_t> bytes);
};

} // namespace Game
