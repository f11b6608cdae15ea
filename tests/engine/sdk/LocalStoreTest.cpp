#include "engine/sdk/LocalStore.h"

#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "engine/sdk/DeviceId.h"

using namespace Engine::Sdk;

TEST(LocalStore, NamesNeverLeaveTheFolder) {
    TestSdk::TempFolder tmp;
    LocalStore store(tmp.path() / "box");
    for (const char* name : {"../escape", "..", ".", "a/b", "/abs", "GameData", "ünï cödé"}) {
        ASSERT_TRUE(store.Write(name, std::string("data:") + name)) << name;
        EXPECT_EQ(store.PathOf(name).parent_path(), tmp.path() / "box") << name;
        EXPECT_EQ(store.Read(name).value_or(""), std::string("data:") + name) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "escape.dat"));
    EXPECT_EQ(store.Names().size(), 7u);
    EXPECT_TRUE(store.Remove("../escape"));
    EXPECT_FALSE(store.Exists("../escape"));
    EXPECT_FALSE(store.Read("never written"));
}

TEST(DeviceId, MadeOnceAndKeptAcrossRuns) {
    TestSdk::TempFolder tmp;
    std::string first = DeviceId::Get(tmp.path());
    EXPECT_TRUE(DeviceId::IsValid(first));
    EXPECT_EQ(DeviceId::Get(tmp.path()), first);

    TestSdk::TempFolder other;
    EXPECT_NE(DeviceId::Get(other.path()), first);

    // A damaged file gives a fresh valid id rather than garbage.
    LocalStore(tmp.path()).Write(DeviceId::kFileName, "not an id\n");
    std::string fresh = DeviceId::Get(tmp.path());
    EXPECT_TRUE(DeviceId::IsValid(fresh));
    EXPECT_EQ(DeviceId::Get(tmp.path()), fresh);
}
