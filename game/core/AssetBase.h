#pragma once
// Bases of the editor-made catalogue assets (avatars, colours) and their list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AssetBase {
public:
    virtual ~AssetBase() = default;
    int32_t id = 0;
    std::string assetName;
};

class AssetBasePurchase : public AssetBase {
public:
    int32_t price = 0;
    std::string sprite;  // addressable key of the sprite
};

class AssetDataList {
public:
    std::vector<std::shared_ptr<AssetBase>> list;
};

} // namespace Game
