#pragma once
// Cryptographic random bytes from the system source (OpenSSL's DRBG).
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class SecureRandom {
public:
    // False only when the system source fails; the buffer is then unusable.
    static bool Fill(std::span<uint8_t> out);
    // Every byte drawn from 1..255 (the binary save IVs never hold a zero byte).
    static bool FillNonZero(std::span<uint8_t> out);
    static std::vector<uint8_t> Bytes(size_t count);
};

} // namespace Engine
