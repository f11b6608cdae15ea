#pragma once
// An example of the game's own document kept with the cloud game status.
#include <cstdint>
#include <vector>

#include "engine/serialization/JsonReader.h"

namespace Varnu::SocialApi {

struct PlayerCustomData {
    bool AdDisabled = false;
    int32_t Health = 0;
    int32_t Ammo = 0;
    std::vector<int32_t> BuyedItems;
    void FromJson(const Engine::JsonReader& r) {
        r.Get("AdDisabled", AdDisabled);
        r.Get("Health", Health);
        r.Get("Ammo", Ammo);
        r.Get("BuyedItems", BuyedItems);
    }
};

} // namespace Varnu::SocialApi
