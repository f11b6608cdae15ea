#pragma once
// An AES-256-CBC stream over a standard stream: encrypting on write or decrypting on read.
#include "engine/crypto/AesCbc.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

namespace Engine {

class CryptoStream {
public:
    static std::unique_ptr<CryptoStream> ForWriting(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                    std::ostream& out);
    static std::unique_ptr<CryptoStream> ForReading(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                    std::istream& in);

    bool Write(std::span<const uint8_t> data);
    // Reads and decrypts the rest of the input; nothing when the input exceeds maxBytes or the
    // padding is wrong (a cut or foreign file).
    std::optional<std::vector<uint8_t>> ReadToEnd(size_t maxBytes);
    // Writing: encrypts the last padded block and flushes. Harmless to call twice.
    bool Close();
    bool Ok() const { return ok_; }

private:
    CryptoStream() = default;
    AesCbc aes_;
    std::ostream* out_ = nullptr;
    std::istream* in_ = nullptr;
    bool ok_ = false;
    bool closed_ = false;
};

} // namespace Engine
