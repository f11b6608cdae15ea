#pragma once
// An arena round in-process: the lasting rooms manager, a race scene's arena objects and a
// stand-in car frame, on the virtual clock.
#include "content/arena/ArenaObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/MnPhoton.h"
#include "game/arena/OnlineAvatar.h"
#include "game/arena/PhotonView.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace ArenaTest {

// The car frame as far as the arena needs it.
inline void RegisterCarFrame() {
    Engine::SceneManager::RegisterPrefab({"Car", [](Engine::GameObject& root) {
                                              root.AddComponent<Engine::Rigidbody>();
                                              root.AddComponent<Game::PhotonView>();
                                              root.AddComponent<Game::OnlineAvatar>();
                                          }});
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
        Engine::Debug::SetEcho(false);
        RegisterCarFrame();
        // The single-player modes' choice, made in the menu before the race.
        photon = Game::MnPhoton::ins();
        photon->SetMaxPlayer(1);
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Debug::SetEcho(true);
    }
    // The race scene's arena objects; the arena joins at its first frame.
    Content::ArenaObjects StartRace() {
        objects = Content::BuildArena({.radius = 2.0f});
        return objects;
    }

    Game::MnPhoton* photon = nullptr;
    Content::ArenaObjects objects;
};

} // namespace ArenaTest
