// The weather in an arena room against a rooms server on loopback: the master's choice reaches
// the other player, the other side follows it with its own timers idle, and bad calls from the
// master's seat are dropped with a log line.
#include "tests/game/arena/ArenaFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rooms/CallPolicy.h"
#include "engine/rooms/NetworkView.h"
#include "engine/rooms/RoomsServer.h"
#include "engine/sky/Sky.h"
#include "game/arena/MnArena.h"
#include "game/arena/PhotonView.h"
#include "game/environment/TOD_EventManager.h"
#include "game/environment/TOD_WeatherManager.h"
#include "tests/game/environment/EnvironmentFixture.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace ArenaTest;
using namespace Engine::Rooms;
using Game::WeatherType;

namespace {

// Puts the game and a second rooms client, the peer, into one room and checks the weather call in
// both directions. In ArenaWeather the game makes the room, and the fixture records what lands on
// the peer's view. ArenaWeatherAsGuest swaps the roles, so the peer is master and Send plays its
// calls into the game. Messages take frames to arrive, so the tests pump until a condition holds
// before they compare state.
constexpr const char* kScene = "WeatherArena";

// One rSetWeather call as the peer got it. The numbers stay raw, and the arrival time lets a test
// measure the delay since the join.
struct PeerWeather {
    int32_t weather, variation;
    bool randomChange;
    double at;
};

class ArenaWeather : public LoopbackArena {
protected:
    ArenaWeather() : LoopbackArena(901, kScene) {}
    void BuildRace() override {
        objects = Content::BuildArena({.radius = 2});
        auto* sky = Engine::GameObject::Create("Sky")->AddComponent<Engine::Sky>();
        sky->Cycle.hour = 12;
        Engine::GameObject::Create("Events")->AddComponent<Game::TOD_EventManager>();
        auto* go = Engine::GameObject::Create("Weather");
        // The object stays inactive while the view number, presets and first weather are filled
        // in, so its components wake with those values in place.
        go->SetActive(false);
        go->AddComponent<Game::PhotonView>()->viewID = Game::kViewWeather;
        weather = go->AddComponent<Game::TOD_WeatherManager>();
        weather->weatherPresets = RoadvexTest::OnePresetPerType();
        weather->Weather = WeatherType::Rainy;
        // The guest test waits 25 seconds to get past this interval; raise one and the other has
        // to follow.
        weather->randomVariationChangeTime = 20;
        go->SetActive(true);
    }
    void SetUp() override {
        LoopbackArena::SetUp();
        // A fatal failure in the base SetUp ends just that function, so it is checked here before
        // the peer is used.
        if (HasFatalFailure()) return;
        peer.Views().Register(peerWeather, Game::kViewWeather);
        // The fallbacks are values the tests do not expect (-9, and true for the flag), so a
        // missing or mistyped argument fails a comparison instead of passing as a default.
        peerWeather.OnCall("rSetWeather", [this](const RemoteCall& c) {
            received.push_back({c.Arg<int32_t>(0).value_or(-9), c.Arg<int32_t>(1).value_or(-9), c.Arg<bool>(2).value_or(true),
                                Engine::Time::unscaledTime()});
        });
    }

    Game::TOD_WeatherManager* weather = nullptr;
    NetworkView peerWeather;
    std::vector<PeerWeather> received;
};

TEST_F(ArenaWeather, TheMastersWeatherReachesTheOtherPlayerAndFollowsAVariationChange) {
    Engine::SceneManager::LoadScene(kScene);
    ASSERT_TRUE(Pump([] { return RoomsClient::Main().InRoom() && RoomsClient::Main().IsMasterClient(); }));
    // The pointer is null until BuildRace has run during the scene load, and a variation exists
    // once the master has chosen one.
    ASSERT_TRUE(Pump([this] { return weather && weather->Variation(); }));
    EXPECT_EQ(weather->Weather, WeatherType::Rainy);
    ASSERT_TRUE(PeerConnects());
    peer.JoinRandomRoom({{"roomID", kScene}}, 2);
    ASSERT_TRUE(Pump([this] { return peer.InRoom() && RoomsClient::Main().RoomPlayerCount() == 2; }));
    double joined = Engine::Time::unscaledTime();
    ASSERT_TRUE(Pump([this] { return !received.empty(); }, 20000));
    // The call follows the join by about three seconds; an arrival from 2.5 to 3.5 seconds passes.
    EXPECT_NEAR(received[0].at - joined, 3.0, 0.5);
    EXPECT_EQ(received[0].weather, static_cast<int32_t>(WeatherType::Rainy));
    // The test does not fix the variation, so the peer's number is compared with the master's own.
    EXPECT_EQ(received[0].variation, weather->variationIndex);
    EXPECT_FALSE(received[0].randomChange);

    // The variation change of the master's timer goes out too.
    weather->RandomVariation();
    // The newest call is compared, since more than one may have arrived by the time the condition
    // is seen.
    ASSERT_TRUE(Pump([this] { return received.size() >= 2; }, 20000));
    EXPECT_EQ(received.back().weather, static_cast<int32_t>(WeatherType::Rainy));
    EXPECT_EQ(received.back().variation, weather->variationIndex);
}

class ArenaWeatherAsGuest : public ArenaWeather {
protected:
    // The peer makes the room and is its master; the game joins it.
    bool JoinPeersRoom() {
        // The peer must be in its room before the scene loads, because loading the scene makes the
        // game look for a room and, finding none, become master of its own. Failure is returned,
        // so callers wrap this in ASSERT_TRUE.
        if (!PeerConnects()) return false;
        RoomOptions o;
        o.customProperties = {{"roomID", kScene}};
        o.lobbyProperties = {"roomID"};
        peer.CreateRoom(o);
        if (!Pump([this] { return peer.InRoom(); })) return false;
        Engine::SceneManager::LoadScene(kScene);
        return Pump([] { return RoomsClient::Main().InRoom() && RoomsClient::Main().RoomPlayerCount() == 2; });
    }
    // Until the call has landed: a weather change or a line about the call.
    void Send(std::vector<CallArgument> args) {
        Engine::LogCapture log;
        int changes = 0;
        // The listener and the log capture are in place before the call goes out, so a quick
        // answer is not missed. An accepted call ends the wait through the event, a refused one
        // through a line naming the method. A timeout is not reported here; the caller's
        // expectations show it.
        auto id = Game::TOD_EventManager::Find()->onWeatherChange.AddListener([&](WeatherType, Game::ParticleType) { ++changes; });
        peerWeather.Rpc("rSetWeather", CallTarget::Others, true, std::move(args));
        Pump([&] { return changes > 0 || log.Contains("rSetWeather"); }, 20000);
        // The listener refers to a local counter and has to go before this function returns.
        Game::TOD_EventManager::Find()->onWeatherChange.RemoveListener(id);
        Frames(1);
    }
};

TEST_F(ArenaWeatherAsGuest, TheMastersCallSetsTheWeatherAndTheGuestsTimersStayIdle) {
    ASSERT_TRUE(JoinPeersRoom());
    EXPECT_FALSE(RoomsClient::Main().IsMasterClient());
    // Gives the guest time to pick a weather, if it were going to.
    PumpSeconds(1);
    EXPECT_EQ(weather->Variation(), nullptr) << "the guest chooses nothing of its own";
    Send({int32_t{3}, int32_t{1}, false});
    EXPECT_EQ(weather->Weather, WeatherType::Snowy);
    ASSERT_TRUE(weather->Preset() && weather->Variation());
    EXPECT_EQ(weather->Preset()->type, WeatherType::Snowy);
    EXPECT_EQ(weather->Variation()->localization, "Blizzard");
    PumpSeconds(25);  // past the variation interval
    EXPECT_EQ(weather->Variation()->localization, "Blizzard");
    // A zero timer shows it was not counting; an unchanged variation alone could also mean the
    // same one was drawn again.
    EXPECT_FLOAT_EQ(weather->_randomVariationChange, 0);
}

TEST_F(ArenaWeatherAsGuest, BadCallsFromThePeerEndInAKnownStateWithALogLine) {
    ASSERT_TRUE(JoinPeersRoom());
    Send({int32_t{4}, int32_t{0}, false});
    ASSERT_EQ(weather->Weather, WeatherType::Foggy);
    // The rows run in order on one room and build on each other. The first three leave the opening
    // Foggy and Mist alone. The fourth has a valid weather, 2, with a bad variation, 7, so the
    // weather does change to Rainy and the variation is drawn instead. The last two must then
    // leave Rainy standing.
    const struct {
        const char* name;
        std::vector<CallArgument> args;
        const char* line;
        WeatherType after;
        const char* variation;  // nullptr: any, drawn by weight
    } rows[] = {
        {"weather 0", {int32_t{0}, int32_t{0}, false}, "weather 0 out of range", WeatherType::Foggy, "Mist"},
        {"weather 5", {int32_t{5}, int32_t{0}, false}, "weather 5 out of range", WeatherType::Foggy, "Mist"},
        {"weather -1", {int32_t{-1}, int32_t{0}, false}, "weather -1 out of range", WeatherType::Foggy, "Mist"},
        {"index out of range", {int32_t{2}, int32_t{7}, false}, "variation 7 out of range", WeatherType::Rainy, nullptr},
        {"wrong types", {std::string("2"), int32_t{0}, false}, "expected (int, int, bool)", WeatherType::Rainy, nullptr},
        {"missing argument", {int32_t{1}, int32_t{0}}, "expected (int, int, bool)", WeatherType::Rainy, nullptr},
    };
    for (auto& r : rows) {
        // This capture stays open while Send opens its own, so the line has to reach both.
        Engine::LogCapture log;
        Send(r.args);
        EXPECT_TRUE(log.Contains(r.line)) << r.name;
        EXPECT_EQ(weather->Weather, r.after) << r.name;
        if (r.variation) EXPECT_EQ(weather->Variation()->localization, r.variation) << r.name;
    }
    // A peer cannot switch the random weather change on.
    Send({int32_t{1}, int32_t{0}, true});
    // The rest of the call still applies: 1 gives Sunny, while the true flag is ignored.
    EXPECT_EQ(weather->Weather, WeatherType::Sunny);
    EXPECT_FALSE(weather->randomWeatherChange);
}

} // namespace
