/*
 * Joins an AesCbc to a borrowed standard stream, which must outlive this object. The factory used
 * sets either out_ or in_, and that decides which of Write and ReadToEnd will work. A bad key or
 * IV size still returns an object, but with Ok() false. A writer must end with Close(), the only
 * place where the last padded block is written.
 */
#include "engine/crypto/CryptoStream.h"

namespace Engine {

std::unique_ptr<CryptoStream> CryptoStream::ForWriting(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                       std::ostream& out) {
    // make_unique cannot reach the private constructor.
    std::unique_ptr<CryptoStream> s(new CryptoStream());
    s->out_ = &out;
    s->ok_ = s->aes_.Begin(AesCbc::Direction::Encrypt, key, iv);
    return s;
}

std::unique_ptr<CryptoStream> CryptoStream::ForReading(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                       std::istream& in) {
    std::unique_ptr<CryptoStream> s(new CryptoStream());
    s->in_ = &in;
    s->ok_ = s->aes_.Begin(AesCbc::Direction::Decrypt, key, iv);
    return s;
}

bool CryptoStream::Write(std::span<const uint8_t> data) {
    if (!ok_ || !out_ || closed_) return false;
    std::vector<uint8_t> block;
    if (!aes_.Update(data, block)) return ok_ = false;
    // The block may be empty: after 10 bytes nothing comes out, and after 10 more one block of 16.
    out_->write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size()));
    if (!*out_) ok_ = false;
    return ok_;
}

std::optional<std::vector<uint8_t>> CryptoStream::ReadToEnd(size_t maxBytes) {
    if (!ok_ || !in_ || closed_) return std::nullopt;
    // The input can be read only once, whatever the outcome.
    closed_ = true;
    std::vector<uint8_t> plain;
    char buf[4096];
    size_t total = 0;
    while (*in_) {
        in_->read(buf, sizeof buf);
        // The final short read sets the stream's fail state but still delivers bytes, so the count
        // decides, not the state.
        auto got = size_t(in_->gcount());
        if (got == 0) break;
        total += got;
        // The limit applies to encrypted bytes, before decryption.
        if (total > maxBytes) return std::nullopt;
        if (!aes_.Update(std::span(reinterpret_cast<const uint8_t*>(buf), got), plain)) return std::nullopt;
    }
    if (!aes_.Finish(plain)) return std::nullopt;
    return plain;
}

bool CryptoStream::Close() {
    if (closed_) return ok_;
    closed_ = true;
    if (!out_) return ok_;
    if (!ok_) return false;
    std::vector<uint8_t> last;
    if (!aes_.Finish(last)) return ok_ = false;
    out_->write(reinterpret_cast<const char*>(last.data()), std::streamsize(last.size()));
    out_->flush();
    if (!*out_) ok_ = false;
    return ok_;
}

} // namespace Engine
