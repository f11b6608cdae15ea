#include "engine/io/PrefsStore.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/crypto/AesGcm.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;
using nlohmann::json;

namespace Engine {
namespace {
// "RVXP", format 1. The header is authenticated with the body.
constexpr uint8_t kMagic[5] = {'R', 'V', 'X', 'P', 1};
constexpr size_t kHeaderSize = sizeof kMagic + AesGcm::NonceSize;
constexpr size_t kMaxFile = 16u << 20;
}

PrefsStore::PrefsStore(fs::path file, fs::path keyFile) : file_(std::move(file)), keyFile_(std::move(keyFile)) {}

bool PrefsStore::EnsureKey() {
    if (key_.size() == AesGcm::KeySize) return true;
    if (const char* env = std::getenv(KeyEnvironment); env && *env) {
        auto k = Base64::Decode(env);
        if (k && k->size() == AesGcm::KeySize) {
            key_ = *k;
            return true;
        }
        Debug::LogError(std::string(KeyEnvironment) + " is not 32 bytes of Base64; using the install's key file");
    }
    if (auto text = Files::ReadText(keyFile_, 1024)) {
        auto k = Base64::Decode(*text);
        if (k && k->size() == AesGcm::KeySize) {
            key_ = *k;
            return true;
        }
        Debug::LogError("Preference key file " + keyFile_.string() + " is unreadable; making a new key");
        Files::MoveAside(keyFile_, ".corrupt");
    }
    std::vector<uint8_t> k(AesGcm::KeySize);
    if (!SecureRandom::Fill(k)) {
        Debug::LogError("No random source for the preference key");
        return false;
    }
    Files::WriteOptions opts;
    opts.ownerOnly = true;
    if (!Files::WriteAtomic(keyFile_, Base64::Encode(k) + "\n", opts)) {
        Debug::LogError("Cannot store the preference key in " + keyFile_.string());
        return false;
    }
    key_ = std::move(k);
    return true;
}

void PrefsStore::Load() {
    plain_.clear();
    secure_.clear();
    if (!Files::Exists(file_)) {
        EnsureKey();
        return;
    }
    auto data = Files::ReadAll(file_, kMaxFile);
    std::string problem;
    if (!EnsureKey()) {
        problem = "no key to open it";
    } else if (!data) {
        problem = "it cannot be read";
    } else if (data->size() < kHeaderSize + AesGcm::TagSize ||
               std::memcmp(data->data(), kMagic, sizeof kMagic) != 0) {
        problem = "it is not a preference file";
    } else {
        std::span<const uint8_t> all(*data);
        auto body = AesGcm::Open(key_, all.subspan(sizeof kMagic, AesGcm::NonceSize), all.first(sizeof kMagic),
                                 all.subspan(kHeaderSize));
        if (!body) problem = "it fails authentication (damaged, or made with another key)";
        else if (!ParseBody(*body)) problem = "its contents are malformed";
    }
    if (problem.empty()) return;
    plain_.clear();
    secure_.clear();
    auto aside = Files::MoveAside(file_, ".corrupt");
    Debug::LogError("Preference store " + file_.string() + " rejected: " + problem + "; kept as " +
                    (aside ? aside->string() : std::string("(could not move)")) + ", starting on defaults");
}

std::vector<uint8_t> PrefsStore::SerializeBody() const {
    json plain = json::object();
    for (auto& [k, v] : plain_) {
        if (auto* i = std::get_if<int>(&v)) plain[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) plain[k] = {{"f", *f}};
        else plain[k] = {{"s", std::get<std::string>(v)}};
    }
    json secure = json::object();
    for (auto& [k, v] : secure_) secure[k] = v;
    std::string text = json{{"plain", plain}, {"secure", secure}}.dump(-1, ' ', false, json::error_handler_t::replace);
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool PrefsStore::ParseBody(const std::vector<uint8_t>& body) {
    auto parsed = ParseJson(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), nullptr,
                            "preference store");
    if (!parsed || !parsed->is_object()) return false;
    const json& doc = *parsed;
    auto plain = doc.find("plain");
    auto secure = doc.find("secure");
    if (plain == doc.end() || !plain->is_object() || secure == doc.end() || !secure->is_object()) return false;
    for (auto& [k, v] : plain->items()) {
        if (!v.is_object() || v.size() != 1) return false;
        if (auto it = v.find("i"); it != v.end() && it->is_number_integer()) plain_[k] = it->get<int>();
        else if (auto it = v.find("f"); it != v.end() && it->is_number()) plain_[k] = it->get<float>();
        else if (auto it = v.find("s"); it != v.end() && it->is_string()) plain_[k] = it->get<std::string>();
        else return false;
    }
    for (auto& [k, v] : secure->items()) {
        if (!v.is_string()) return false;
        secure_[k] = v.get<std::string>();
    }
    return true;
}

bool PrefsStore::Save() {
    if (!EnsureKey()) return false;
    std::vector<uint8_t> out(kHeaderSize);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    // A fresh nonce per save: GCM must never see one twice under the same key.
    if (!SecureRandom::Fill(std::span(out).subspan(sizeof kMagic, AesGcm::NonceSize))) return false;
    auto body = SerializeBody();
    auto sealed = AesGcm::Seal(key_, std::span(out).subspan(sizeof kMagic, AesGcm::NonceSize),
                               std::span(out).first(sizeof kMagic), body);
    if (!sealed) return false;
    out.insert(out.end(), sealed->begin(), sealed->end());
    Files::WriteOptions opts;
    opts.flushToDisk = flushToDisk_;
    opts.ownerOnly = true;
    return Files::WriteAtomic(file_, out, opts);
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = plain_.find(key);
    if (it == plain_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = plain_.find(key);
    if (it == plain_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = plain_.find(key);
    if (it == plain_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

void PrefsStore::SetInt(const std::string& key, int value) { plain_[key] = value; }
void PrefsStore::SetFloat(const std::string& key, float value) { plain_[key] = value; }
void PrefsStore::SetString(const std::string& key, const std::string& value) { plain_[key] = value; }
bool PrefsStore::HasKey(const std::string& key) const { return plain_.count(key) != 0; }
void PrefsStore::DeleteKey(const std::string& key) { plain_.erase(key); }
void PrefsStore::DeleteAll() { plain_.clear(); }

std::string PrefsStore::GetSecureString(const std::string& key, const std::string& defaultValue) const {
    auto it = secure_.find(key);
    return it == secure_.end() ? defaultValue : it->second;
}

void PrefsStore::SetSecureString(const std::string& key, const std::string& value) { secure_[key] = value; }
bool PrefsStore::HasSecureKey(const std::string& key) const { return secure_.count(key) != 0; }
void PrefsStore::DeleteSecureKey(const std::string& key) { secure_.erase(key); }
void PrefsStore::DeleteAllSecure() { secure_.clear(); }

} // namespace Engine
