/*
 * Turns a pack into a four-byte header followed by its values, and back. Byte 0 holds the kind,
 * which chooses the pack class and the value conversion on reading. Serialize finds the class by
 * dynamic_cast instead, so typeID() and the class must agree for a pack to survive the round trip.
 */
#include "game/core/PackSerializer.h"

#include "engine/core/Log.h"
#include "game/core/StSerializer.h"

namespace Game {

std::vector<uint8_t> PackSerializer::Serialize(const BasePack& basePack) {
    std::vector<uint8_t> out{basePack.typeID(), basePack.packID, basePack.subID, basePack.senderOrder};
    // Stays empty for a pack that matches none of the casts, so the result is then the header
    // alone.
    std::vector<uint8_t> payload;
    if (auto* p = dynamic_cast<const BytePack*>(&basePack)) payload = StSerializer::ToBytes(p->data);
    else if (auto* p = dynamic_cast<const SBytePack*>(&basePack)) payload = StSerializer::Serialize(p->data);
    else if (auto* p = dynamic_cast<const BoolPack*>(&basePack)) payload = StSerializer::Serialize(p->data);
    else if (auto* p = dynamic_cast<const IntPack*>(&basePack)) payload = StSerializer::Serialize(p->data);
    else if (auto* p = dynamic_cast<const FloatPack*>(&basePack)) payload = StSerializer::Serialize(p->data);
    else if (auto* p = dynamic_cast<const StringPack*>(&basePack)) payload = StSerializer::Serialize(p->data);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

namespace {
// Builds a pack of class P and fills its data through `convert`; Deserialize sets the header
// fields afterwards.
template <class P, class F>
std::unique_ptr<BasePack> Make(std::span<const uint8_t> payload, F convert) {
    auto p = std::make_unique<P>();
    p->data = convert(payload);
    return p;
}
} // namespace

std::unique_ptr<BasePack> PackSerializer::Deserialize(std::span<const uint8_t> dataPack) {
    // Checked before the indexing below, which reads bytes 0 to 3. A message of exactly four bytes
    // passes and has an empty payload.
    if (dataPack.size() < HeaderSize) {
        Engine::Debug::LogError("PackSerializer: a message of " + std::to_string(dataPack.size()) +
                                " bytes has no pack header");
        return nullptr;
    }
    auto payload = dataPack.subspan(HeaderSize);
    // Handed only to the int and float conversions; for the other kinds it stays 0 and nothing is
    // logged.
    size_t dropped = 0;
    std::unique_ptr<BasePack> pack;
    switch (dataPack[0]) {
    case BytePack::Type: pack = Make<BytePack>(payload, [](auto d) { return StSerializer::ToBytes(d); }); break;
    case SBytePack::Type: pack = Make<SBytePack>(payload, [](auto d) { return StSerializer::ToSBytes(d); }); break;
    case BoolPack::Type: pack = Make<BoolPack>(payload, [](auto d) { return StSerializer::ToBools(d); }); break;
    case IntPack::Type:
        pack = Make<IntPack>(payload, [&](auto d) { return StSerializer::ToInts(d, &dropped); });
        break;
    case FloatPack::Type:
        pack = Make<FloatPack>(payload, [&](auto d) { return StSerializer::ToFloats(d, &dropped); });
        break;
    case StringPack::Type: pack = Make<StringPack>(payload, [](auto d) { return StSerializer::ToString(d); }); break;
    default: pack = std::make_unique<FunctionPack>(); break;  // kind 0 and unknown kinds carry no payload
    }
    if (dropped)
        Engine::Debug::LogError("PackSerializer: dropped " + std::to_string(dropped) +
                                " trailing bytes of a partial value in a pack of kind " + std::to_string(dataPack[0]));
    // Each switch case, the default included, has created a pack, so the pointer is not null here.
    pack->packID = dataPack[1];
    pack->subID = dataPack[2];
    pack->senderOrder = dataPack[3];
    return pack;
}

} // namespace Game
