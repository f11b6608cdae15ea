#pragma once
// Reads one record object graph of the binary record format. This parses untrusted bytes (saves,
// the other arena player's profile): every length, count, id and reference is checked before use,
// sizes are capped, and anything outside the subset our records use is rejected. A rejected blob
// gives no record and a reason; it never crashes or allocates without bound.
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

class RecordReader {
public:
    struct Limits {
        size_t maxBlob = 4u << 20;
        size_t maxString = 64u << 10;
        size_t maxArray = 4u << 20;   // elements
        size_t maxObjects = 4096;
        size_t maxMembers = 256;
        int maxDepth = 8;
    };

    static std::shared_ptr<const RecordObject> Read(std::span<const uint8_t> blob, const RecordSchema& schema,
                                                    std::string* error = nullptr);
    static std::shared_ptr<const RecordObject> Read(std::span<const uint8_t> blob, const RecordSchema& schema,
                                                    const Limits& limits, std::string* error);
};

} // namespace Engine
