#pragma once
// Writes one record object graph in the binary record format.
#include "engine/serialization/RecordObject.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RecordWriter {
public:
    static std::vector<uint8_t> Write(const RecordObject& root);
};

} // namespace Engine
