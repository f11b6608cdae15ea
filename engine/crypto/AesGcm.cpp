/*
 * Seals and opens whole messages in a single call, each with its own OpenSSL context and no state
 * kept between calls. Seal returns the cipher text with the tag appended, and Open splits that
 * layout again and returns the plain text only once the tag has matched. The nonce and the
 * additional data are not part of the output, so the caller must supply the same ones to Open.
 */
#include "engine/crypto/AesGcm.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Engine {
namespace {
// Lets unique_ptr free the context on every early return.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;
}

// The caller chooses the nonce, and GCM needs a different one for each message under the same key.
std::optional<std::vector<uint8_t>> AesGcm::Seal(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                                                 std::span<const uint8_t> aad, std::span<const uint8_t> plain) {
    if (key.size() != KeySize || nonce.size() != NonceSize) return std::nullopt;
    // OpenSSL takes int lengths; the margin of 64 keeps the sealed size, tag included, within the
    // INT_MAX that Open accepts.
    if (plain.size() > INT_MAX - 64 || aad.size() > INT_MAX) return std::nullopt;
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    int len = 0;
    std::vector<uint8_t> out(plain.size() + TagSize);
    // The cipher is chosen first, then the nonce length, and only then are key and nonce loaded,
    // since the length must be known when the nonce is read.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(NonceSize), nullptr) != 1) return std::nullopt;
    if (EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1) return std::nullopt;
    // A null output buffer marks the input as additional data: covered by the tag but not
    // encrypted.
    if (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad.data(), int(aad.size())) != 1)
        return std::nullopt;
    int total = 0;
    if (!plain.empty()) {
        if (EVP_EncryptUpdate(ctx.get(), out.data(), &len, plain.data(), int(plain.size())) != 1) return std::nullopt;
        total = len;
    }
    // Writes no bytes in GCM, but completes the tag, so it must come before the tag is fetched.
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + total, &len) != 1) return std::nullopt;
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(TagSize), out.data() + total) != 1)
        return std::nullopt;
    out.resize(size_t(total) + TagSize);
    return out;
}

std::optional<std::vector<uint8_t>> AesGcm::Open(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                                                 std::span<const uint8_t> aad, std::span<const uint8_t> sealed) {
    // The minimum size also keeps the subtraction below from wrapping around.
    if (key.size() != KeySize || nonce.size() != NonceSize || sealed.size() < TagSize) return std::nullopt;
    if (sealed.size() > INT_MAX || aad.size() > INT_MAX) return std::nullopt;
    size_t bodySize = sealed.size() - TagSize;
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    int len = 0;
    std::vector<uint8_t> out(bodySize + 16);
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(NonceSize), nullptr) != 1) return std::nullopt;
    if (EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1) return std::nullopt;
    if (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad.data(), int(aad.size())) != 1)
        return std::nullopt;
    int total = 0;
    if (bodySize > 0) {
        if (EVP_DecryptUpdate(ctx.get(), out.data(), &len, sealed.data(), int(bodySize)) != 1) return std::nullopt;
        total = len;
    }
    // Copied because the control call takes a non-const pointer.
    std::vector<uint8_t> tag(sealed.end() - TagSize, sealed.end());
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(TagSize), tag.data()) != 1) return std::nullopt;
    // The tag is compared here; until this succeeds the bytes in out are unverified.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + total, &len) != 1) return std::nullopt;
    total += len;
    out.resize(size_t(total));
    return out;
}

} // namespace Engine
