#pragma once
// AES-256 in CBC mode with PKCS#7 padding, used incrementally or in one call.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class AesCbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t BlockSize = 16;
    enum class Direction { Encrypt, Decrypt };

    AesCbc();
    ~AesCbc();
    AesCbc(const AesCbc&) = delete;
    AesCbc& operator=(const AesCbc&) = delete;

    // Starts a new message; the context is reset first, so one object serves many messages.
    bool Begin(Direction direction, std::span<const uint8_t> key, std::span<const uint8_t> iv);
    bool Update(std::span<const uint8_t> in, std::vector<uint8_t>& out);
    // Writes the last (padded) block; on decryption false means bad padding or a cut message.
    bool Finish(std::vector<uint8_t>& out);

    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                       std::span<const uint8_t> plain);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                       std::span<const uint8_t> cipher);

private:
    void* ctx_;
    bool active_ = false;
};

} // namespace Engine
