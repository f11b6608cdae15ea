#pragma once
// A stable id for this installation: random, made on first use and kept in the data folder.
#include <filesystem>
#include <string>

namespace Engine::Sdk {

class DeviceId {
public:
    static constexpr const char* kFileName = "device-id";

    // 32 lower-case hex digits; the same on every call and every run with the same folder.
    static std::string Get(const std::filesystem::path& folder);
    static bool IsValid(const std::string& id);
};

} // namespace Engine::Sdk
