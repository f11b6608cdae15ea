#include "engine/rooms/RoomsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace Engine::Rooms {

std::optional<RoomsSettings> RoomsSettings::LoadFile(const std::string& path, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    auto doc = ParseJson(*text, nullptr, "rooms settings").value_or(Json());
    if (!doc.is_object()) {
        error = path + " is not a JSON object";
        return std::nullopt;
    }
    RoomsSettings s;
    auto str = [&](const char* key, std::string& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_string()) out = it->get<std::string>();
    };
    auto num = [&](const char* key, int& out, int lo, int hi) {
        if (auto it = doc.find(key); it != doc.end() && it->is_number_integer()) {
            long long v = it->get<long long>();
            if (v >= lo && v <= hi) out = static_cast<int>(v);
        }
    };
    str("serverAddress", s.serverAddress);
    str("appId", s.appId);
    int port = s.port;
    num("port", port, 1, 65535);
    s.port = static_cast<uint16_t>(port);
    num("sendRate", s.sendRate, 1, 1000);
    num("serializationRate", s.serializationRate, 1, 1000);
    num("connectTimeoutMs", s.connectTimeoutMs, 1, 600000);
    return s;
}

} // namespace Engine::Rooms
