#pragma once
// Shared pieces of the rooms tests: a real server on a loopback port in its own
// thread, clients that record what they are told, and pumping with a deadline.
#include "engine/rooms/NetworkView.h"
#include "engine/rooms/RoomsClient.h"
#include "engine/rooms/RoomsServer.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace RoomsTest {

using namespace Engine::Rooms;

CallPolicy GamePolicy();  // the game's own policy from assets/
// For the tests' own calls: "rTest" from anyone, "rMasterOnly", "rOwnerOnly".
CallPolicy TestPolicy();

class ServerThread {
public:
    explicit ServerThread(ServerSettings settings = WithTestPolicy());
    ~ServerThread();
    uint16_t Port() const { return port_; }
    RoomsServer& Server() { return *server_; }
    static ServerSettings WithTestPolicy();

private:
    std::unique_ptr<RoomsServer> server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    uint16_t port_ = 0;
};

// Notifications in arrival order, as short words ("joined", "entered 2", ...).
class Recorder : public RoomsListener {
public:
    std::vector<std::string> events;
    bool Saw(const std::string& e) const;
    void OnConnectedToMaster() override { events.push_back("connected"); }
    void OnDisconnected(const std::string&) override { events.push_back("disconnected"); }
    void OnJoinRandomFailed(const std::string&) override { events.push_back("join failed"); }
    void OnCreateRoomFailed(const std::string&) override { events.push_back("create failed"); }
    void OnCreatedRoom() override { events.push_back("created"); }
    void OnJoinedRoom() override { events.push_back("joined"); }
    void OnLeftRoom() override { events.push_back("left"); }
    void OnPlayerEntered(int a) override { events.push_back("entered " + std::to_string(a)); }
    void OnPlayerLeft(int a) override { events.push_back("player left " + std::to_string(a)); }
    void OnMasterChanged(int a) override { events.push_back("master " + std::to_string(a)); }
};

// A client with a recorder and one scene view (id 7) that logs the calls
// "rTest" (int argument) and the names of every other call it answers.
struct Player {
    explicit Player(uint16_t port, const std::string& version = "v1", std::optional<LinkConditions> link = {});
    RoomsClient client;
    Recorder recorder;
    NetworkView scene;
    std::vector<std::string> calls;  // "rTest 3 from 1"
    void Answer(NetworkView& view, const std::string& method);
    // The room path of the game: join a matching room, create one when none.
    void JoinOrCreate(const std::string& roomID, uint8_t maxPlayers = 2);

private:
    struct CreateOnFail : RoomsListener {
        RoomsClient* client = nullptr;
        RoomOptions options;
        void OnJoinRandomFailed(const std::string&) override { client->CreateRoom(options); }
    } fallback_;
};

// Services every client until done() or the deadline (seconds).
bool PumpUntil(const std::vector<RoomsClient*>& clients, const std::function<bool()>& done, double seconds = 3.0);
bool Connect(const std::vector<Player*>& players, double seconds = 3.0);
// Connects both; the host creates a two-player room and the guest joins it.
bool Meet(Player& host, Player& guest);

} // namespace RoomsTest
