#include "engine/crypto/AesCbc.h"
#include "engine/crypto/AesGcm.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoStream.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace Engine;

namespace {
std::vector<uint8_t> Hex(const std::string& h) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
} // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case { const char* plain; const char* text; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.text);
        auto back = Base64::Decode(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, Bytes(c.plain));
    }
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RejectsMalformedText) {
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Z=g="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(AesCbc, MatchesTheNistVectorAndPadsAFullBlock) {
    auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    auto plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = AesCbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);  // a whole padding block follows a full block
    EXPECT_EQ(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 16), Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(AesCbc::Decrypt(key, iv, *cipher), plain);

    // A cut message or a bad key size is refused, not decrypted into garbage.
    EXPECT_FALSE(AesCbc::Decrypt(key, iv, std::span(*cipher).first(24)));
    EXPECT_FALSE(AesCbc::Encrypt(std::span(key).first(16), iv, plain));
}

TEST(AesCbc, OneContextServesManyMessages) {
    auto key = SecureRandom::Bytes(32), iv = SecureRandom::Bytes(16);
    AesCbc aes;
    std::vector<uint8_t> first, second;
    auto msg = Bytes("the same message twice");
    ASSERT_TRUE(aes.Begin(AesCbc::Direction::Encrypt, key, iv) && aes.Update(msg, first) && aes.Finish(first));
    ASSERT_TRUE(aes.Begin(AesCbc::Direction::Encrypt, key, iv) && aes.Update(msg, second) && aes.Finish(second));
    EXPECT_EQ(first, second);
}

TEST(CryptoStream, PiecewiseWritesEqualOneShotAndReadBack) {
    auto key = SecureRandom::Bytes(32), iv = SecureRandom::Bytes(16);
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7);
    std::ostringstream out;
    auto w = CryptoStream::ForWriting(key, iv, out);
    for (size_t at = 0; at < data.size(); at += 33) w->Write(std::span(data).subspan(at, std::min<size_t>(33, data.size() - at)));
    ASSERT_TRUE(w->Close());
    std::string s = out.str();
    EXPECT_EQ(std::vector<uint8_t>(s.begin(), s.end()), *AesCbc::Encrypt(key, iv, data));

    std::istringstream in(s);
    auto r = CryptoStream::ForReading(key, iv, in);
    EXPECT_EQ(r->ReadToEnd(1 << 20), data);
    std::istringstream in2(s);
    EXPECT_FALSE(CryptoStream::ForReading(key, iv, in2)->ReadToEnd(100)) << "input over the cap";
}

TEST(AesGcm, DetectsEveryTamperedByteAndAWrongKey) {
    auto key = SecureRandom::Bytes(32), nonce = SecureRandom::Bytes(12);
    auto aad = Bytes("hdr"), plain = Bytes("secret settings");
    auto sealed = AesGcm::Seal(key, nonce, aad, plain);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(AesGcm::Open(key, nonce, aad, *sealed), plain);
    for (size_t i = 0; i < sealed->size(); ++i) {
        auto bad = *sealed;
        bad[i] ^= 0x01;
        EXPECT_FALSE(AesGcm::Open(key, nonce, aad, bad)) << "byte " << i;
    }
    EXPECT_FALSE(AesGcm::Open(key, nonce, Bytes("hdX"), *sealed));
    EXPECT_FALSE(AesGcm::Open(SecureRandom::Bytes(32), nonce, aad, *sealed));
    EXPECT_FALSE(AesGcm::Open(key, nonce, aad, std::span(*sealed).first(10)));
}

TEST(SecureRandom, NonZeroFillHasNoZeroByte) {
    std::vector<uint8_t> b(4096);
    ASSERT_TRUE(SecureRandom::FillNonZero(b));
    EXPECT_EQ(std::count(b.begin(), b.end(), 0), 0);
}
