#pragma once
// Where the rooms server is and how often the client talks to it.
#include "engine/rooms/LinkConditions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::Rooms {

struct RoomsSettings {
    std::string serverAddress = "127.0.0.1";
    uint16_t port = 27960;
    std::string appId = "roadvex";
    std::string gameVersion;     // given again on each connect
    int sendRate = 20;           // outgoing flushes per second
    int serializationRate = 10;  // stream writes per second
    int connectTimeoutMs = 5000;
    std::optional<LinkConditions> link;  // tests only: a simulated network in between

    // Reads "serverAddress", "port", "appId", "sendRate", "serializationRate",
    // "connectTimeoutMs"; a missing member keeps its default. Empty on a broken file.
    static std::optional<RoomsSettings> LoadFile(const std::string& path, std::string& error);
};

} // namespace Engine::Rooms
