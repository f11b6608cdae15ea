#pragma once
// Typed message packs: a 4-byte header (kind, pack id, sub id, sender order) and a payload.
#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class BasePack {
public:
    virtual ~BasePack() = default;
    virtual uint8_t typeID() const = 0;

    uint8_t packID = 0;
    uint8_t subID = 0;
    uint8_t senderOrder = 0;
};

class FunctionPack : public BasePack {
public:
    uint8_t typeID() const override { return 0; }
};

template <uint8_t Kind, class Data>
class DataPack : public BasePack {
public:
    static constexpr uint8_t Type = Kind;
    uint8_t typeID() const override { return Kind; }
    Data data{};
};

using BytePack = DataPack<1, std::vector<uint8_t>>;
using SBytePack = DataPack<2, std::vector<int8_t>>;
using BoolPack = DataPack<3, std::vector<bool>>;
using IntPack = DataPack<4, std::vector<int32_t>>;
using FloatPack = DataPack<5, std::vector<float>>;
using StringPack = DataPack<6, std::string>;

} // namespace Game
