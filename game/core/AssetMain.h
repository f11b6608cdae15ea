#pragma once
// The plain catalogue record base: a one-byte id (255 is "none") and a name.
#include <cstdint>
#include <string>

namespace Game {

class AssetMain {
public:
    static constexpr uint8_t NoId = 255;

    AssetMain() = default;
    AssetMain(uint8_t id, std::string assetName) : id(id), assetName(std::move(assetName)) {}
    virtual ~AssetMain() = default;
    AssetMain(const AssetMain&) = default;
    AssetMain& operator=(const AssetMain&) = default;

    uint8_t id = 0;
    std::string assetName;
};

} // namespace Game
