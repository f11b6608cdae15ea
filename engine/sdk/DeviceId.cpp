#include "engine/sdk/DeviceId.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/sdk/LocalStore.h"

namespace Engine::Sdk {

bool DeviceId::IsValid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceId::Get(const std::filesystem::path& folder) {
    LocalStore store(folder);
    if (auto stored = store.Read(kFileName)) {
        if (IsValid(*stored)) return *stored;
        Debug::LogWarning("Device id file is unreadable; making a new id");
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() & 15];
    store.Write(kFileName, id);
    return id;
}

} // namespace Engine::Sdk
