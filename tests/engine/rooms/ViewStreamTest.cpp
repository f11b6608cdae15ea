/*
 * Writes values to a stream, reopens its bytes for reading and checks what comes back. The reader
 * must ask for the same types in the same order as the writer. A read that doesn't fit returns
 * false, leaves its target alone and spoils the stream for later reads.
 */
#include "engine/rooms/ViewStream.h"

#include <gtest/gtest.h>

using namespace Engine::Rooms;

TEST(RoomsViewStream, ValuesComeBackInTheOrderWritten) {
    ViewStream out = ViewStream::ForWriting();
    out.Write(0.25f);
    out.Write(Engine::Vector3(1, 2, 3));
    out.Write(Engine::Quaternion(0, 0, 0, 1));
    out.Write(-4.0f);

    ViewStream in = ViewStream::ForReading(out.Data());
    float a = 0, b = 0;
    Engine::Vector3 v;
    Engine::Quaternion q(0, 0, 0, 0);
    EXPECT_TRUE(in.Read(a));
    EXPECT_TRUE(in.Read(v));
    EXPECT_TRUE(in.Read(q));
    EXPECT_TRUE(in.Read(b));
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(b, -4.0f);
    EXPECT_FALSE(in.Read(a)) << "nothing is left";
}

TEST(RoomsViewStream, AReaderThatExpectsOtherValuesFailsWithoutTouchingThem) {
    ViewStream out = ViewStream::ForWriting();
    out.Write(1.0f);
    ViewStream in = ViewStream::ForReading(out.Data());
    Engine::Vector3 v(7, 7, 7);
    EXPECT_FALSE(in.Read(v));
    EXPECT_EQ(v.x, 7.0f);
    float f = 0;
    // The float really is in the data and would be read by a fresh stream; only the earlier
    // failure refuses it.
    EXPECT_FALSE(in.Read(f)) << "a failed stream stays failed";

    std::vector<uint8_t> truncated = out.Data();
    // One byte short, the float must be refused, not read in part.
    truncated.pop_back();
    ViewStream cut = ViewStream::ForReading(truncated);
    EXPECT_FALSE(cut.Read(f));
}

TEST(RoomsViewStream, SerializeWritesOnTheOwnerAndReadsOnCopies) {
    float owner = 3.5f, copy = 0;
    ViewStream out = ViewStream::ForWriting();
    out.Serialize(owner);
    ViewStream in = ViewStream::ForReading(out.Data());
    in.Serialize(copy);
    EXPECT_EQ(copy, 3.5f);
}
