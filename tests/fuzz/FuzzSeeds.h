#pragma once
// Valid blobs the fuzzer and the driver start from: every record class the game reads.
#include <cstdint>
#include <vector>

namespace RoadvexFuzz {
std::vector<std::vector<uint8_t>> Seeds();
}
