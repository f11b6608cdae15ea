// The player car's networked part: the input feed with its nitro, the streamed driving state,
// the nitro written back to the car save, and the profile card's record.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Runtime.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineProfile.h"
#include "game/arena/UiOnlineProfile.h"
#include "game/core/MnTime.h"
#include "game/core/Profile.h"
#include "game/core/StSerializer.h"
#include "game/race/MnInput.h"

#include "engine/ui/Atlases.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace ArenaTest;
using Engine::Vector3;
using Engine::Rooms::ViewStream;

namespace {

// Starts an offline race and drives the player's car part by hand: input goes in through MnInput,
// Feed turns it into steering, pedals and nitro on the racing body, and the view streams that
// state out. A second car made by MakeCopy stands for another player and takes its state from a
// stream instead. The nitro tests follow the amount from the car save into the race's temporary
// save and back when the car is destroyed. The profile record, its card and a car outside any room
// are tested at the end.
class AvatarTest : public OfflineArena {
protected:
    void SetUp() override {
        OfflineArena::SetUp();
        Engine::GameObject::Create("MnTime")->AddComponent<Game::MnTime>();
        input = Engine::GameObject::Create("MnInput")->AddComponent<Game::MnInput>();
        assets = Game::MnAssets::ins();
        // Set before the race starts, since the race's temporary save is expected to begin with
        // this full unit.
        assets->currentCarSave()->curNos = 1.0f;
        StartRace();
        Frames(2);
        mine = objects.arena->myAvatar.Get();
        // A fatal failure in SetUp makes the test body be skipped, so the tests can use this
        // pointer unchecked.
        ASSERT_NE(mine, nullptr);
    }
    // A copy of another player's car, as the spawn would make it.
    Game::OnlineAvatar* MakeCopy() {
        // The player number and view number are set before the first frame, so they are in place
        // when the car settles whether it is the local one. View 2001 belongs to player 2.
        Engine::GameObject* go = Engine::Instantiate(assets->baseAvatar);
        auto* copy = go->GetComponent<Game::OnlineAvatar>();
        copy->playerID = 2;
        go->GetComponent<Game::PhotonView>()->SetViewID(2001);
        Frames(1);
        return copy;
    }
    Game::MnInput* input = nullptr;
    Game::MnAssets* assets = nullptr;
    Game::OnlineAvatar* mine = nullptr;
};

TEST_F(AvatarTest, TheLocalCarFeedsSmoothedSteeringAndThePedals) {
    EXPECT_TRUE(mine->isMine);
    input->horizontal = 1;
    input->vertical = 0.5f;
    input->jump = 1;
    // Feed is called directly with no frame in between, so the time values it uses are refreshed
    // first.
    Game::MnTime::Refresh();
    mine->Feed();
    // One feed moves the smoothed steering from 0 towards 1 by ten times the step: a step of 0.02
    // gives 0.2. The pedals are not smoothed and arrive in full.
    float k = Game::MnTime::fixedDeltaTime * 10;
    EXPECT_NEAR(mine->smoothDir, k, 1e-5f);
    EXPECT_NEAR(mine->racingBody->dir, k, 1e-5f);
    EXPECT_EQ(mine->racingBody->gas, 0.5f);
    EXPECT_EQ(mine->racingBody->brake, 1.0f);
}

TEST_F(AvatarTest, NitroBeforeTheRoundIsThrottleWithoutBoost) {
    input->fires[3] = 1;
    input->vertical = 0.2f;
    Game::MnTime::Refresh();
    mine->Feed();
    // The stick asks for 0.2, but the nitro button raises the throttle to full. Boost and stored
    // nitro stay as they were until the round starts.
    EXPECT_EQ(mine->racingBody->gas, 1.0f);
    EXPECT_EQ(mine->racingBody->nos, 0.0f);
    EXPECT_EQ(assets->tempCarSave.curNos, 1.0f);
}

TEST_F(AvatarTest, OneUnitOfNitroLastsTenSecondsOfTheRound) {
    objects.arena->RoundStarted();
    input->fires[3] = 1;
    Game::MnTime::Refresh();
    float dt = Game::MnTime::fixedDeltaTime;
    int steps = 0;
    // The cap ends the loop if the nitro does not run out. At a step of 0.02 seconds, one unit
    // should last about 500 feeds.
    while (steps < 10000) {
        mine->Feed();
        if (mine->racingBody->nos == 0) break;
        ++steps;
    }
    EXPECT_NEAR(steps * dt, 10.0f, 2 * dt);
    // Compared exactly: the last feed must stop at zero and not run below it.
    EXPECT_EQ(assets->tempCarSave.curNos, 0.0f);
}

TEST_F(AvatarTest, OnlyTheLocalCarWritesItsNitroBackWhenDestroyed) {
    auto* copy = MakeCopy();
    // Differs from the saved 1.0, so a write shows. The copy is destroyed first; once the local
    // car has written 0.25, a wrong write by the copy could not be told apart.
    assets->tempCarSave.curNos = 0.25f;
    Engine::Object::DestroyImmediate(copy->gameObject());
    EXPECT_EQ(assets->currentCarSave()->curNos, 1.0f);
    Engine::Object::DestroyImmediate(mine->gameObject());
    EXPECT_EQ(assets->currentCarSave()->curNos, 0.25f);
    // A second save object with the same id loads the value afresh, which shows it was stored and
    // not just changed in memory.
    Game::AssetCarSave reread(assets->currentCarSave()->id);
    EXPECT_EQ(reread.Load().curNos, 0.25f);
}

TEST_F(AvatarTest, ACopyTakesTheStreamedStateInOrderAndNeverFeeds) {
    auto* copy = MakeCopy();
    EXPECT_FALSE(copy->isMine);
    EXPECT_FALSE(copy->enabled());
    auto out = ViewStream::ForWriting();
    // Steering, gas, brake, velocity, nitro, then the position read by another component on the
    // same view. The values differ from one another, so two swapped reads would show.
    for (float v : {0.5f, 0.75f, 0.25f}) out.Write(v);
    out.Write(Vector3(1, 2, 3));
    out.Write(0.125f);
    out.Write(Vector3(0, 0, 9));  // the SyncRT_P's position
    auto in = ViewStream::ForReading(out.Data());
    copy->photonView->OnSerializeView(in);
    auto& body = *copy->racingBody;
    EXPECT_EQ(body.dir, 0.5f);
    EXPECT_EQ(body.gas, 0.75f);
    EXPECT_EQ(body.brake, 0.25f);
    EXPECT_EQ(body.velocity, Vector3(1, 2, 3));
    EXPECT_EQ(body.nos, 0.125f);
    // The body moves on at the owner's speed, not at one the copy works out for itself.
    EXPECT_EQ(copy->rigidBody->velocity(), Vector3(1, 2, 3));
    // Full steering on the local input would move the copy's smoothed value within these frames if
    // it fed itself.
    input->horizontal = 1;
    Frames(5);
    EXPECT_EQ(copy->smoothDir, 0.0f);
    EXPECT_EQ(body.dir, 0.5f);
}

TEST_F(AvatarTest, TheOwnerStreamsItsDrivingState) {
    auto& body = *mine->racingBody;
    body.dir = -0.5f;
    body.gas = 1;
    body.velocity = Vector3(0.5f, 0, 8);
    auto out = ViewStream::ForWriting();
    mine->photonView->OnSerializeView(out);
    auto in = ViewStream::ForReading(out.Data());
    float dir, gas, brake, nos;
    Vector3 vel, pos;
    // Reads have to follow the write order. Gas, brake and nitro are read to reach the values
    // behind them, and the position at the end shows that the second component wrote too.
    ASSERT_TRUE(in.Read(dir) && in.Read(gas) && in.Read(brake) && in.Read(vel) && in.Read(nos) && in.Read(pos));
    EXPECT_EQ(dir, -0.5f);
    EXPECT_EQ(vel, Vector3(0.5f, 0, 8));
}

TEST(OnlineProfileTest, TheFourMembersRoundTripAndUnknownOnesAreIgnored) {
    Game::OnlineProfile p;
    // Letters beyond ASCII and markup characters must come back unchanged.
    p.pNick = "Ayşe <b>";
    p.pCar = 3;
    // The flag is text, so its leading zero survives.
    p.pFlag = "090";
    p.avatarId = 4;
    auto read = Game::OnlineProfile::FromBytes(p.ToBytes());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pNick, p.pNick);
    EXPECT_EQ(read->pCar, 3);
    EXPECT_EQ(read->pFlag, "090");
    EXPECT_EQ(read->avatarId, 4);

    // Right class, but with an unknown member and without the car, flag and avatar.
    Engine::RecordObject extra(Game::OnlineProfile::ClassName);
    extra.AddString("pNick", std::string("Zed"));
    extra.AddInt32("pLevel", 7);
    auto withExtra = Game::OnlineProfile::FromBytes(Engine::RecordWriter::Write(extra));
    ASSERT_TRUE(withExtra);
    EXPECT_EQ(withExtra->pNick, "Zed");
    EXPECT_EQ(withExtra->pCar, 0);  // missing: the default
}

TEST_F(AvatarTest, TheCardShowsTheNickAsTypedAndAnUnknownFlagAsTheDefault) {
    auto* go = Engine::GameObject::Create("Card");
    auto* card = go->AddComponent<Game::UiOnlineProfile>();
    auto* label = Engine::GameObject::Create("Nick", go->transform())->AddComponent<Engine::UI::TextGraphic>();
    // Switched on beforehand, so finding it off later is the card's doing.
    label->SetRichText(true);
    card->pNameLabel = Engine::Ref<Engine::UI::TextGraphic>(label);
    auto flags = std::make_shared<Engine::UI::SpriteAtlas>("Flags");
    for (const char* n : {"_Default", "090"}) flags->Add(std::make_shared<Engine::UI::Sprite>(Engine::UI::Sprite{n, nullptr, Engine::Rect(0, 0, 8, 8)}));
    Engine::UI::Atlases::Register(flags);
    auto* flag = Engine::GameObject::Create("Flag", go->transform())->AddComponent<Engine::UI::Image>();
    card->pFlagSprite = Engine::Ref<Engine::UI::Image>(flag);
    Game::OnlineProfile p;
    p.pNick = "<color=red>x</color>";
    p.pFlag = "not a flag";
    card->Set(p);
    EXPECT_EQ(label->text(), p.pNick);
    EXPECT_FALSE(label->richText());
    auto fallback = Engine::UI::Atlases::FindSprite("Flags/_Default");
    // Without this check, two missing sprites would compare equal below.
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(flag->sprite, fallback);
    p.pFlag = "090";
    card->Set(p);
    EXPECT_EQ(flag->sprite, Engine::UI::Atlases::FindSprite("Flags/090"));
    EXPECT_NE(flag->sprite, fallback);
}

} // namespace

namespace {

// Built on the plain engine fixture, so no room is joined before the car appears.
class NoRoom : public RoadvexTest::EngineTest {
protected:
    RoadvexTest::TempDataFolder data;
};

TEST_F(NoRoom, ACarOutsideARoomIsNobodysAvatarAndNeverFeeds) {
    Engine::GameObject* go = Engine::Instantiate(ArenaTest::CarFrame());
    auto* input = Engine::GameObject::Create("MnInput")->AddComponent<Game::MnInput>();
    Frames(1);
    auto* avatar = go->GetComponent<Game::OnlineAvatar>();
    EXPECT_FALSE(avatar->isMine);
    EXPECT_FALSE(avatar->enabled());
    input->horizontal = 1;
    Frames(5);
    EXPECT_EQ(avatar->racingBody->dir, 0.0f);
}

} // namespace
