/*
 * Checks how packs become bytes and back. Four header bytes hold the type, pack ID, sub ID and
 * sender order, and the data follows without a length field, so its size comes from the number of
 * bytes. Reading picks the concrete class from the first byte and returns a base pointer, which is
 * why the tests cast it.
 */
#include "game/core/PackSerializer.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {
template <class P>
P Header(P p, uint8_t packID, uint8_t subID, uint8_t order) {
    p.packID = packID;
    p.subID = subID;
    p.senderOrder = order;
    return p;
}
} // namespace

TEST(PackSerializer, PacksEachKindToItsBytesAndBack) {
    IntPack ints = Header(IntPack{}, 7, 2, 1);
    ints.data = {1, -1};
    // The leading 4 is the type. Each int takes four bytes, lowest first: 1 becomes 01 00 00 00
    // and -1 becomes four FF.
    EXPECT_EQ(PackSerializer::Serialize(ints),
              (std::vector<uint8_t>{0x04, 0x07, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    auto back = PackSerializer::Deserialize(PackSerializer::Serialize(ints));
    auto* bi = dynamic_cast<IntPack*>(back.get());
    ASSERT_TRUE(bi);
    EXPECT_EQ(bi->data, ints.data);
    EXPECT_EQ(bi->packID, 7);
    EXPECT_EQ(bi->subID, 2);
    EXPECT_EQ(bi->senderOrder, 1);

    BoolPack bools;
    bools.data = {true, false, true};
    EXPECT_EQ(PackSerializer::Serialize(bools), (std::vector<uint8_t>{3, 0, 0, 0, 1, 0, 1}));
    // The last byte is 7 on purpose: it reads as true, although true is written as 1.
    auto bb = PackSerializer::Deserialize(std::vector<uint8_t>{3, 0, 0, 0, 1, 0, 7});
    EXPECT_EQ(dynamic_cast<BoolPack*>(bb.get())->data, (std::vector<bool>{true, false, true}));

    SBytePack sb;
    sb.data = {-128, 0, 127};
    EXPECT_EQ(dynamic_cast<SBytePack*>(PackSerializer::Deserialize(PackSerializer::Serialize(sb)).get())->data, sb.data);
    FloatPack fl;
    fl.data = {1.5f, -0.0f};
    EXPECT_EQ(dynamic_cast<FloatPack*>(PackSerializer::Deserialize(PackSerializer::Serialize(fl)).get())->data, fl.data);
    BytePack by;
    by.data = {9, 8};
    EXPECT_EQ(PackSerializer::Serialize(by), (std::vector<uint8_t>{1, 0, 0, 0, 9, 8}));

    StringPack st;
    st.data = "Gül 🚗!";
    // Writing works per character, not per byte: "ü" takes two bytes in UTF-8 and the car four,
    // yet each becomes a single question mark.
    auto packed = PackSerializer::Serialize(st);
    EXPECT_EQ(std::string(packed.begin() + 4, packed.end()), "G?l ?!") << "ASCII, one ? per character";
    // C3 BC is a valid "ü" and stays as it is; the lone FF cannot occur in UTF-8 and becomes
    // U+FFFD, encoded as EF BF BD.
    auto us = PackSerializer::Deserialize(std::vector<uint8_t>{6, 0, 0, 0, 'o', 0xC3, 0xBC, 0xFF});
    EXPECT_EQ(dynamic_cast<StringPack*>(us.get())->data, "o\xC3\xBC\xEF\xBF\xBD") << "UTF-8, bad bytes replaced";
}

TEST(PackSerializer, OutsideInputIsReadSafely) {
    Engine::LogCapture log;
    // Lengths 0 to 3 fall short of the header. The fill value 4 is a known type, so it is the
    // length alone that makes these fail.
    for (size_t n = 0; n < 4; ++n)
        EXPECT_FALSE(PackSerializer::Deserialize(std::vector<uint8_t>(n, 4))) << n << " bytes";
    EXPECT_TRUE(log.Contains("no pack header"));

    // An unknown type still yields a pack, with type 0 and the header fields kept, so a caller has
    // to check typeID and not just for null.
    auto unknown = PackSerializer::Deserialize(std::vector<uint8_t>{9, 1, 2, 3, 0xAA, 0xBB});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->typeID(), 0);
    EXPECT_EQ(unknown->packID, 1);
    EXPECT_EQ(unknown->subID, 2);
    EXPECT_EQ(unknown->senderOrder, 3);

    log.Clear();
    // Six data bytes hold one whole int, 5, and two left over, which are dropped with a log line
    // while the int is kept.
    auto partial = PackSerializer::Deserialize(std::vector<uint8_t>{4, 0, 0, 0, 5, 0, 0, 0, 1, 2});
    EXPECT_EQ(dynamic_cast<IntPack*>(partial.get())->data, (std::vector<int32_t>{5}));
    EXPECT_TRUE(log.Contains("dropped 2 trailing bytes"));
}
