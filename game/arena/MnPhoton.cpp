#include "game/arena/MnPhoton.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/rooms/RoomsClient.h"
#include "game/arena/ArenaLog.h"
#include "game/arena/MnArena.h"
#include "game/arena/MnRoom.h"
#include "game/core/BackButton.h"
#include "game/core/ScriptOrder.h"

namespace Game {

using Engine::Rooms::RoomsClient;

namespace {
// Up before the race scene's managers, so its rates and mode are set when they join.
const ScriptOrder photonOrder("MnPhoton", -900);

const bool overridesReset = [] {
    Engine::Runtime::AddResetHandler([] { MnPhoton::overrides = {}; });
    return true;
}();

std::string ActiveSceneName() {
    auto* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

MnRoom* SceneRoom() { return MnRoom::ins(); }
} // namespace

void MnPhoton::Awake() {
    SingletonDD::Awake();
    RoomsClient::Main().AddListener(this);
    Engine::Ref<MnPhoton> self(this);
    // The menus' back buttons do nothing while the round's players are fixed.
    BackButton::roomLocked = [self] { return self && self->isLocked; };
    sceneUnloadedListener_ = Engine::SceneManager::sceneUnloaded.AddListener(this, [this](Engine::Scene&) { DropPendingJoin(); });
}

void MnPhoton::Start() {
    if (!initialised_) PhotonInit();
    SetMaxPlayer(maxPlayers);
}

void MnPhoton::OnDestroy() {
    BackButton::roomLocked = nullptr;
    RoomsClient::Main().RemoveListener(this);
    Engine::SceneManager::sceneUnloaded.RemoveListener(sceneUnloadedListener_);
}

float MnPhoton::SendInterval() { return 1.0f / static_cast<float>(RoomsClient::Main().SendRate()); }

void MnPhoton::PhotonInit() {
    ArenaLog("PhotonInit");
    auto& client = RoomsClient::Main();
    // Networked objects exist only inside a room and there is no lobby to join, so those two
    // switches need nothing here.
    auto settings = client.Settings();
    if (auto path = Engine::Resources::PathFor("Rooms/settings", ".json")) {
        std::string error;
        if (auto read = Engine::Rooms::RoomsSettings::LoadFile(*path, error)) settings = *read;
        else Engine::Debug::LogError("MnPhoton: cannot read the rooms settings: " + error);
    }
    if (overrides.serverAddress) settings.serverAddress = *overrides.serverAddress;
    if (overrides.port) settings.port = *overrides.port;
    // The simulated link goes bad once the game is connected: the server gives a handshake
    // two seconds, which a lossy link would rarely finish in.
    if (overrides.link) settings.link = Engine::Rooms::LinkConditions{};
    client.SetSettings(settings);
    client.SetSendRate(20);
    client.SetSerializationRate(10);
    updateInterval = 1.0f / static_cast<float>(client.SendRate());
    updateIntervalOnSerialize = 1.0f / static_cast<float>(client.SerializationRate());
    initialised_ = true;
}

void MnPhoton::SetMaxPlayer(uint8_t value) {
    maxPlayers = value;
    auto& client = RoomsClient::Main();
    if (value >= 2) {
        client.SetOfflineMode(false);
        Connect();
    } else {
        Disconnect();
        client.SetOfflineMode(true);
    }
}

void MnPhoton::Connect() {
    auto& client = RoomsClient::Main();
    if (client.IsConnected() || connecting_) return;
    // Made and asked to connect in the same frame (a race started from the command line):
    // the settings file and the command line's server come first.
    if (!initialised_) PhotonInit();
    ArenaLog("Connect");
    connecting_ = client.ConnectUsingSettings(networkVersion);
}

void MnPhoton::Disconnect() {
    ArenaLog("Disconnect");
    LeaveRoom();
    connecting_ = false;
    RoomsClient::Main().Disconnect();
}

void MnPhoton::JoinOrCreateRoom(bool create) {
    ArenaLog("JoinOrCreateRoom");
    auto& client = RoomsClient::Main();
    if (!client.IsConnectedAndReady()) {
        ArenaLog("Not Connected!");
        // Kept (the latest only) and made once the connection is up.
        pendingJoin_ = create;
        joiningArena_.Reset(MnArena::ins());
        if (maxPlayers >= 2 && !client.IsConnected()) Connect();
        return;
    }
    if (client.InRoom()) {
        ArenaLog("Already In a Room!!");
        return;
    }
    pendingJoin_.reset();
    joiningArena_.Reset(MnArena::ins());
    roomID = ActiveSceneName();
    Engine::Rooms::RoomOptions options;
    options.cleanupCacheOnLeave = true;
    options.maxPlayers = maxPlayers;
    options.customProperties = {{"roomID", roomID}};
    options.lobbyProperties = {"roomID"};
    if (create) client.CreateRoom(options);
    else client.JoinRandomRoom(options.customProperties, maxPlayers);
}

void MnPhoton::LockRoom() {
    ArenaLog("LockRoom");
    isLocked = true;
    auto& client = RoomsClient::Main();
    if (client.IsMasterClient()) client.CloseRoom();
}

void MnPhoton::LeaveRoom() {
    ArenaLog("LeaveRoom");
    RoomsClient::Main().LeaveRoom();
}

void MnPhoton::DropPendingJoin() {
    pendingJoin_.reset();
    joiningArena_.Reset();
}

void MnPhoton::OnApplicationPause(bool paused) {
    ArenaLog(std::string("OnApplicationPause: ") + BoolText(paused));
    if (maxPlayers >= 2) LeaveRoom();
}

void MnPhoton::OnApplicationQuit() {
    SingletonDD::OnApplicationQuit();
    Disconnect();
}

void MnPhoton::OnConnectedToMaster() {
    connecting_ = false;
    if (overrides.link) RoomsClient::Main().SetLinkConditions(*overrides.link);
    ArenaLog("OnConnectedToMasterOnline");
    OnConnectedToMasterOnline();
    if (pendingJoin_) {
        bool create = *pendingJoin_;
        pendingJoin_.reset();
        JoinOrCreateRoom(create);
    }
}

void MnPhoton::OnDisconnected(const std::string& reason) {
    connecting_ = false;
    ArenaLog("OnDisconnected: " + reason);
}

void MnPhoton::OnJoinRandomFailed(const std::string& message) {
    ArenaLog("OnJoinRandomFailed: " + message);
    JoinOrCreateRoom(true);
}

void MnPhoton::OnCreateRoomFailed(const std::string& message) { ArenaLog("OnCreateRoomFailed: " + message); }

void MnPhoton::OnCreatedRoom() { ArenaLog("OnCreatedRoom"); }

void MnPhoton::OnJoinedRoom() {
    ArenaLog("OnJoinedRoom");
    roomArena_ = joiningArena_;
    if (auto* room = SceneRoom()) {
        room->NewRoom();
        room->UpdatePlayers();
    }
    if (!RoomsClient::Main().OfflineMode()) Engine::Debug::Log("roomID: " + roomID);
}

void MnPhoton::OnLeftRoom() {
    ArenaLog("OnLeftRoom");
    if (auto* room = SceneRoom()) room->UpdatePlayers();
    isLocked = false;
    // A leave the server confirms late can reach the next race scene: it ends only the round
    // that joined this room.
    MnArena* arena = roomArena_.Get();
    roomArena_.Reset();
    if (arena && arena == MnArena::ins()) arena->RoundEnded(false);
}

void MnPhoton::OnPlayerEntered(int actor) {
    ArenaLog("OnPhotonPlayerConnected: " + std::to_string(actor));
    if (auto* room = SceneRoom()) room->PlayerConnected(actor);
}

void MnPhoton::OnPlayerLeft(int actor) {
    ArenaLog("OnPhotonPlayerDisconnected: " + std::to_string(actor));
    if (auto* room = SceneRoom()) room->PlayerDisconnected(actor);
}

} // namespace Game
