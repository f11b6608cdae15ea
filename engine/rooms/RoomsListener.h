#pragma once
// Room and connection notifications, raised on the thread that calls
// RoomsClient::Service (the main thread).
#include <string>

namespace Engine::Rooms {

class RoomsListener {
public:
    virtual ~RoomsListener() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(const std::string& reason) {}
    virtual void OnJoinRandomFailed(const std::string& message) {}
    virtual void OnCreateRoomFailed(const std::string& message) {}
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEntered(int actor) {}
    virtual void OnPlayerLeft(int actor) {}
    virtual void OnMasterChanged(int actor) {}
};

} // namespace Engine::Rooms
