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
#include "game/arena/SyncRT_P.h"
#include "game/race/PlayerEffects.h"
#include "game/race/RacingBody.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

#include <string>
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

} // namespace ArenaTest
