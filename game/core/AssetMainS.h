#pragma once
// The data-asset catalogue record base; `name` is the asset's own name, the key of name lookups.
#include <cstdint>
#include <string>

namespace Game {

class AssetMainS {
public:
    virtual ~AssetMainS() = default;
    std::string name;
    uint8_t id = 0;
    std::string assetName;
};

class AssetRegion : public AssetMainS {
public:
    std::string nativeName;
    std::string isoCode2;
    std::string isoCode3;
    std::string currency;
};

} // namespace Game
