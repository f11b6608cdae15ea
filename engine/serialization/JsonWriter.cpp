/*
 * Turns an optional byte vector into Base64 text, or null when absent.
 */
#include "engine/serialization/JsonWriter.h"

#include "engine/crypto/Base64.h"

namespace Engine {

nlohmann::json JsonWriter::Value(const std::optional<std::vector<uint8_t>>& v) {
    if (!v) return nullptr;
    return Base64::Encode(*v);
}

} // namespace Engine
