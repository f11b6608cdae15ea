/*
 * Wraps one OpenSSL cipher context that is reused from message to message. A message runs through
 * Begin, any number of Update calls and one Finish, with active_ refusing calls made out of that
 * order. Update and Finish append to the caller's vector and leave what it already holds in place.
 * The static Encrypt and Decrypt run the whole sequence on a temporary object.
 */
#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <new>

namespace Engine {
namespace {
// The header keeps the context as void* and so needs no OpenSSL include; this restores the type.
EVP_CIPHER_CTX* Ctx(void* p) { return static_cast<EVP_CIPHER_CTX*>(p); }
}

AesCbc::AesCbc() : ctx_(EVP_CIPHER_CTX_new()) {
    if (!ctx_) throw std::bad_alloc();
}

AesCbc::~AesCbc() { EVP_CIPHER_CTX_free(Ctx(ctx_)); }

bool AesCbc::Begin(Direction direction, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    // Cleared first, so a failed Begin leaves the object refusing Update and Finish.
    active_ = false;
    if (key.size() != KeySize || iv.size() != BlockSize) return false;
    EVP_CIPHER_CTX_reset(Ctx(ctx_));
    int enc = direction == Direction::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex(Ctx(ctx_), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), enc) != 1) return false;
    EVP_CIPHER_CTX_set_padding(Ctx(ctx_), 1);
    active_ = true;
    return true;
}

bool AesCbc::Update(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    if (!active_) return false;
    if (in.empty()) return true;
    size_t at = out.size();
    // A call can release a block held back earlier, so the output may exceed the input by up to
    // one block.
    out.resize(at + in.size() + BlockSize);
    int written = 0;
    // OpenSSL takes int lengths; feed huge inputs in pieces.
    size_t done = 0;
    while (done < in.size()) {
        int chunk = int(std::min<size_t>(in.size() - done, 1 << 30));
        if (EVP_CipherUpdate(Ctx(ctx_), out.data() + at, &written, in.data() + done, chunk) != 1) {
            out.resize(at);
            active_ = false;
            return false;
        }
        // Moves past what was really written, which can differ from chunk because partial blocks
        // stay inside the context.
        at += size_t(written);
        done += size_t(chunk);
        if (done < in.size()) out.resize(at + (in.size() - done) + BlockSize);
    }
    out.resize(at);
    return true;
}

bool AesCbc::Finish(std::vector<uint8_t>& out) {
    if (!active_) return false;
    active_ = false;
    size_t at = out.size();
    // Encrypting a 16-byte message adds a full block of padding here, 32 bytes in total;
    // decrypting yields at most 15 more bytes.
    out.resize(at + BlockSize);
    int written = 0;
    if (EVP_CipherFinal_ex(Ctx(ctx_), out.data() + at, &written) != 1) {
        out.resize(at);
        return false;
    }
    out.resize(at + size_t(written));
    return true;
}

std::optional<std::vector<uint8_t>> AesCbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                    std::span<const uint8_t> plain) {
    AesCbc aes;
    std::vector<uint8_t> out;
    // The chain stops at the first failure, so partial output is never returned. Empty input still
    // gives one block of padding.
    if (!aes.Begin(Direction::Encrypt, key, iv) || !aes.Update(plain, out) || !aes.Finish(out)) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> AesCbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                    std::span<const uint8_t> cipher) {
    AesCbc aes;
    std::vector<uint8_t> out;
    if (!aes.Begin(Direction::Decrypt, key, iv) || !aes.Update(cipher, out) || !aes.Finish(out)) return std::nullopt;
    return out;
}

} // namespace Engine
