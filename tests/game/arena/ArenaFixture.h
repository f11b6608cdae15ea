#pragma once
// An arena round in-process: the lasting rooms manager, a race scene's arena objects and a
// stand-in car frame, on the virtual clock.
#include "content/arena/ArenaObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/rooms/CallPolicy.h"
#include "engine/rooms/RoomsClient.h"
#include "engine/rooms/RoomsServer.h"
#include "game/arena/MnPhoton.h"
#include "game/arena/OnlineAvatar.h"
#include "game/arena/PhotonView.h"
#include "game/arena/SyncRT_P.h"
#include "game/race/PlayerEffects.h"
#include "game/race/RacingBody.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ArenaTest {

// The car frame as far as the arena needs it.
inline Engine::Prefab CarFrame() {
    return {"Car", [](Engine::GameObject& root) {
                auto* rb = root.AddComponent<Engine::Rigidbody>();
                rb->SetUseGravity(false);
                root.AddComponent<Game::RacingBody>();
                root.AddComponent<Game::PlayerEffects>();
                Content::AddAvatarParts(root);
            }};
}

// What the start scene makes for every run: the game's log in debug mode and the catalogue
// with its car frame.
inline void LastingManagers() {
    auto* debug = Engine::GameObject::Create("MnDebug")->AddComponent<Game::MnDebug>();
    debug->debugMode = true;
    Engine::DontDestroyOnLoad(debug->gameObject());
    Game::MnAssets::ins()->baseAvatar = CarFrame();
}

// Index of each needle in the log lines, in order; -1 once one is missing.
inline bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& needles, std::string* missing) {
    size_t at = 0;
    for (auto& n : needles) {
        while (at < lines.size() && lines[at] != n) ++at;
        if (at == lines.size()) {
            *missing = n;
            return false;
        }
        ++at;
    }
    return true;
}

class OfflineArena : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LastingManagers();
        // The single-player modes' choice, made in the menu before the race.
        photon = Game::MnPhoton::ins();
        photon->SetMaxPlayer(1);
        Frames(1);
    }
    // The race scene's arena objects; the arena joins at its first frame.
    Content::ArenaObjects StartRace() {
        objects = Content::BuildArena({.radius = 2.0f});
        return objects;
    }

    RoadvexTest::TempDataFolder data;
    Game::MnPhoton* photon = nullptr;
    Content::ArenaObjects objects;
};

// A rooms server on loopback with the game's client connected to it, and a second client, the
// scripted other player, given the settings to reach it.
class LoopbackArena : public RoadvexTest::EngineTest {
protected:
    LoopbackArena(int buildIndex, const char* scene) : buildIndex_(buildIndex), scene_(scene) {}
    // What the race scene holds; runs when the scene loads.
    virtual void BuildRace() { objects = Content::BuildArena({.radius = 2}); }

    void SetUp() override {
        EngineTest::SetUp();
        LastingManagers();
        Engine::Rooms::ServerSettings s;
        std::string error;
        auto policy = Engine::Rooms::CallPolicy::LoadFile(std::string(ROADVEX_ASSETS_DIR) + "/Rooms/policy.json", error);
        ASSERT_TRUE(policy) << error;
        s.policy = *policy;
        server = std::make_unique<Engine::Rooms::RoomsServer>(s);
        ASSERT_TRUE(server->Start());
        thread = std::thread([this] { server->Run(stop); });

        Engine::SceneManager::RegisterScene(buildIndex_, scene_, [this](Engine::Scene&) { BuildRace(); });
        Game::MnPhoton::overrides.port = server->Port();
        photon = Game::MnPhoton::ins();  // starts online: the arena's size is its default
        ASSERT_TRUE(Pump([] { return Engine::Rooms::RoomsClient::Main().IsConnectedAndReady(); }));

        Engine::Rooms::RoomsSettings ps;
        ps.port = server->Port();
        ps.sendRate = 100;
        peer.SetSettings(ps);
        peer.SetSendRate(100);
    }
    void TearDown() override {
        peer.Disconnect();
        EngineTest::TearDown();
        stop = true;
        if (thread.joinable()) thread.join();
        server.reset();
    }

    // Game frames on the virtual clock, with the network given wall time to move.
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            peer.Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    void PumpSeconds(float seconds) {
        double until = Engine::Time::unscaledTime() + seconds;
        Pump([&] { return Engine::Time::unscaledTime() >= until; }, 100000);
    }
    bool PeerConnects() {
        peer.ConnectUsingSettings("rx2_100");
        return Pump([this] { return peer.IsConnectedAndReady(); });
    }

    const int buildIndex_;
    const char* const scene_;
    RoadvexTest::TempDataFolder data;
    std::unique_ptr<Engine::Rooms::RoomsServer> server;
    std::atomic<bool> stop{false};
    std::thread thread;
    Game::MnPhoton* photon = nullptr;
    Content::ArenaObjects objects;
    Engine::Rooms::RoomsClient peer;
};

} // namespace ArenaTest
