#pragma once
// Packs to bytes and back. Unpacking reads outside input: a message shorter than the header
// gives no pack, and a trailing partial value is dropped (and logged).
#include "game/core/BasePack.h"

#include <memory>
#include <span>
#include <vector>

namespace Game {

class PackSerializer {
public:
    static constexpr size_t HeaderSize = 4;

    static std::vector<uint8_t> Serialize(const BasePack& basePack);
    static std::unique_ptr<BasePack> Deserialize(std::span<const uint8_t> dataPack);
};

} // namespace Game
