#pragma once
// The car-part catalogue record base: a price (0 is free) and a shop tier.
#include <cstdint>

#include "game/core/AssetMainM.h"

namespace Game {

class AssetBaseM : public AssetMainM {
    ROADVEX_TYPE(AssetBaseM)
public:
    int32_t price = 0;
    uint8_t tier = 0;
};

// Wheels, exhausts and light sets carry nothing of their own: their part object is the record.
class AssetWheel : public AssetBaseM {
    ROADVEX_TYPE(AssetWheel)
};

class AssetExhaust : public AssetBaseM {
    ROADVEX_TYPE(AssetExhaust)
};

class AssetLight : public AssetBaseM {
    ROADVEX_TYPE(AssetLight)
};

} // namespace Game
