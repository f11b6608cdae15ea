#include "RoomsFixture.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace RoomsTest {

CallPolicy GamePolicy() {
    std::string error;
    auto policy = CallPolicy::LoadFile(std::string(ROADVEX_ASSETS_DIR) + "/Rooms/policy.json", error);
    EXPECT_TRUE(policy) << error;
    return policy ? *policy : CallPolicy{};
}

CallPolicy TestPolicy() {
    std::string error;
    auto policy = CallPolicy::Parse(R"({"applications": {"roadvex": {"calls": {
        "rTest": "any", "rMasterOnly": "master", "rOwnerOnly": "owner"}}}})", error);
    EXPECT_TRUE(policy) << error;
    return policy ? *policy : CallPolicy{};
}

ServerSettings ServerThread::WithTestPolicy() {
    ServerSettings s;
    s.policy = TestPolicy();
    s.maxPeersPerAddress = s.maxPeers;  // every test client comes from 127.0.0.1
    s.maxConnectingPerAddress = s.maxPeers;
    return s;
}

ServerThread::ServerThread(ServerSettings settings) : server_(std::make_unique<RoomsServer>(std::move(settings))) {
    EXPECT_TRUE(server_->Start());
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(stop_); });
}

ServerThread::~ServerThread() {
    stop_ = true;
    thread_.join();
    server_->Stop();
}

bool Recorder::Saw(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }

Player::Player(uint16_t port, const std::string& version, std::optional<LinkConditions> link) {
    RoomsSettings s;
    s.port = port;
    s.gameVersion = version;
    s.sendRate = 100;  // quicker round trips in tests
    s.connectTimeoutMs = 2000;
    s.link = link;
    client.SetSettings(s);
    client.SetSendRate(s.sendRate);
    client.AddListener(&recorder);
    client.Views().Register(scene, 7);
    scene.OnCall("rTest", [this](const RemoteCall& c) {
        calls.push_back("rTest " + std::to_string(c.Arg<int32_t>(0).value_or(-1)) + " from " + std::to_string(c.sender));
    });
}

void Player::Answer(NetworkView& view, const std::string& method) {
    view.OnCall(method, [this, method](const RemoteCall& c) { calls.push_back(method + " from " + std::to_string(c.sender)); });
}

void Player::JoinOrCreate(const std::string& roomID, uint8_t maxPlayers) {
    fallback_.client = &client;
    fallback_.options.maxPlayers = maxPlayers;
    fallback_.options.customProperties = {{"roomID", roomID}};
    fallback_.options.lobbyProperties = {"roomID"};
    client.AddListener(&fallback_);
    client.JoinRandomRoom({{"roomID", roomID}}, maxPlayers);
}

bool PumpUntil(const std::vector<RoomsClient*>& clients, const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        for (auto* c : clients) c->Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

bool Connect(const std::vector<Player*>& players, double seconds) {
    std::vector<RoomsClient*> clients;
    for (auto* p : players) {
        p->client.ConnectUsingSettings(p->client.Settings().gameVersion);
        clients.push_back(&p->client);
    }
    return PumpUntil(clients, [&] {
        return std::all_of(players.begin(), players.end(), [](Player* p) { return p->client.IsConnectedAndReady(); });
    }, seconds);
}

bool Meet(Player& host, Player& guest) {
    std::vector<RoomsClient*> both{&host.client, &guest.client};
    if (!Connect({&host, &guest}) || !host.client.CreateRoom({})) return false;
    if (!PumpUntil(both, [&] { return host.client.InRoom(); }) || !guest.client.JoinRandomRoom({}, 2)) return false;
    return PumpUntil(both, [&] { return host.client.RoomPlayerCount() == 2 && guest.client.RoomPlayerCount() == 2; });
}

} // namespace RoomsTest
