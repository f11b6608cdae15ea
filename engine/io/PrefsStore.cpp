/*
 * Keeps preferences in two in-memory maps, plain and secure, and stores both as one JSON body
 * sealed with AES-GCM. Load obtains the key, opens the current file or its previous copy and fills
 * the maps; the getters and setters touch only the maps; Save seals them into a new file. When
 * Load meets a state in which writing could destroy data that may still be good, it records a
 * problem, and Save then refuses. Load also decides through currentIsGood_ whether the next Save
 * may turn the current file into the previous copy.
 */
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
// "RVXP" and the format. Format 2 carries a fingerprint of the key it was sealed with, so a
// file made with another key is told apart from a damaged one. The header is authenticated
// with the body.
constexpr size_t kMagicSize = 5;
// Format 1 is still read but no longer written; the next successful Save turns such a file into
// format 2.
constexpr uint8_t kMagicV1[kMagicSize] = {'R', 'V', 'X', 'P', 1};
constexpr uint8_t kMagicV2[kMagicSize] = {'R', 'V', 'X', 'P', 2};
constexpr size_t kKeyIdSize = 8;
constexpr size_t kHeaderV1 = kMagicSize + AesGcm::NonceSize;
// The file is magic, key fingerprint, nonce, then the sealed body. The nonce must stay last in the
// header, because Open finds it by counting back from the header's end.
constexpr size_t kHeaderV2 = kMagicSize + kKeyIdSize + AesGcm::NonceSize;
constexpr size_t kMaxFile = 16u << 20;

// The GCM tag of nothing under a fixed nonce: the cipher of one fixed block, a key check value
// that tells nothing about the key itself.
std::vector<uint8_t> KeyId(const std::vector<uint8_t>& key) {
    // Stored fingerprints depend on these bytes. With another nonce the same key gets another
    // fingerprint, and a damaged older file would be reported as made with another key.
    static constexpr uint8_t nonce[AesGcm::NonceSize] = {'r', 'o', 'a', 'd', 'v', 'e', 'x', '-', 'k', 'e', 'y', 0};
    auto tag = AesGcm::Seal(key, nonce, {}, {});
    if (!tag || tag->size() < kKeyIdSize) return std::vector<uint8_t>(kKeyIdSize, 0);
    return std::vector<uint8_t>(tag->begin(), tag->begin() + kKeyIdSize);
}

std::string Name(const fs::path& p) { return p.filename().string(); }
} // namespace

PrefsStore::PrefsStore(fs::path file, fs::path keyFile) : file_(std::move(file)), keyFile_(std::move(keyFile)) {}

// Looks for the key in memory, then in the environment, then in the key file. Missing and Unusable
// are kept apart because only a missing key may lead Load to make a new one; `why` is filled only
// for Unusable.
PrefsStore::KeyState PrefsStore::ReadKey(std::string& why) {
    // A key once held is kept for the life of the store, so later changes to the environment or
    // the key file have no effect on it.
    if (key_.size() == AesGcm::KeySize) return KeyState::Ready;
    if (const char* env = std::getenv(KeyEnvironment); env && *env) {
        auto k = Base64::Decode(env);
        if (k && k->size() == AesGcm::KeySize) {
            key_ = *k;
            return KeyState::Ready;
        }
        Debug::LogError(std::string(KeyEnvironment) + " is not 32 bytes of Base64; using the install's key file");
    }
    auto read = Files::Read(keyFile_, 1024);
    if (read.error == FileReadError::Missing) return KeyState::Missing;
    if (!read.data) {
        why = "the key file " + keyFile_.string() + " cannot be read (" + read.message + ")";
        return KeyState::Unusable;
    }
    // CreateKey ends the file with a newline, and the text goes to the decoder untrimmed.
    auto k = Base64::Decode(std::string(read.data->begin(), read.data->end()));
    if (!k || k->size() != AesGcm::KeySize) {
        why = "the key file " + keyFile_.string() + " does not hold a key";
        return KeyState::Unusable;
    }
    key_ = *k;
    return KeyState::Ready;
}

bool PrefsStore::CreateKey() {
    std::vector<uint8_t> k(AesGcm::KeySize);
    if (!SecureRandom::Fill(k)) {
        Debug::LogError("No random source for the preference key");
        return false;
    }
    Files::WriteOptions opts;
    opts.ownerOnly = true;
    // If another process has made the key file in the meantime, this write fails rather than
    // replace a key that may already have sealed data.
    opts.neverReplace = true;
    if (!Files::WriteAtomic(keyFile_, Base64::Encode(k) + "\n", opts)) return false;
    // Kept only once the file is written, so nothing is ever sealed with a new key that would be
    // lost at exit.
    key_ = std::move(k);
    return true;
}

// Reads and judges one file without changing the store or the disk; Load decides what the verdict
// leads to. The key must already be in key_.
PrefsStore::Contents PrefsStore::Open(const fs::path& path) const {
    Contents c;
    auto read = Files::Read(path, kMaxFile);
    if (read.error == FileReadError::Missing) return c;
    if (read.error == FileReadError::TooLarge) {
        c.state = Opened::Damaged;
        c.why = "it is too large to be a preference file";
        return c;
    }
    if (!read.data) {
        c.state = Opened::Unreadable;
        c.why = "it cannot be read (" + read.message + ")";
        return c;
    }
    std::span<const uint8_t> all(*read.data);
    // The size test comes first so that the comparison and the slices below stay inside the data.
    // The formats differ in the fifth byte, so at most one of the two can match.
    bool v2 = all.size() >= kHeaderV2 + AesGcm::TagSize && std::memcmp(all.data(), kMagicV2, kMagicSize) == 0;
    bool v1 = all.size() >= kHeaderV1 + AesGcm::TagSize && std::memcmp(all.data(), kMagicV1, kMagicSize) == 0;
    if (!v1 && !v2) {
        c.state = Opened::Damaged;
        c.why = "it is not a preference file";
        return c;
    }
    size_t header = v2 ? kHeaderV2 : kHeaderV1;
    // One number cuts all three parts. With a 12-byte nonce, format 2 has a header of 5 + 8 + 12 =
    // 25 bytes: bytes 0 to 12 are authenticated only, 13 to 24 are the nonce, and the sealed body
    // starts at 25.
    auto body = AesGcm::Open(key_, all.subspan(header - AesGcm::NonceSize, AesGcm::NonceSize),
                             all.first(header - AesGcm::NonceSize), all.subspan(header));
    if (!body) {
        auto id = KeyId(key_);
        // A matching fingerprint shows that the key is right, so the bytes must have changed. The
        // difference matters in Load: a damaged file may be moved aside, while one for another key
        // is left in place.
        if (v2 && std::memcmp(all.data() + kMagicSize, id.data(), kKeyIdSize) == 0) {
            c.state = Opened::Damaged;
            c.why = "it fails authentication (damaged)";
        } else {
            // An old file without the fingerprint cannot say which it is: it is kept as if foreign.
            c.state = Opened::OtherKey;
            c.why = v2 ? "it was made with another key" : "it fails authentication (damaged, or made with another key)";
        }
        return c;
    }
    if (!ParseBody(*body, c)) {
        c.state = Opened::Damaged;
        c.why = "its contents are malformed";
        // Parsing may have filled part of the maps before it failed; half a file must not be used.
        c.plain.clear();
        c.secure.clear();
        return c;
    }
    c.state = Opened::Ok;
    return c;
}

void PrefsStore::Use(Contents&& contents) {
    plain_ = std::move(contents.plain);
    secure_ = std::move(contents.secure);
}

// Leaves the maps usable in memory, but problem_ makes each later Save return false until a new
// Load clears it.
void PrefsStore::Refuse(const std::string& why) {
    problem_ = why;
    Debug::LogError("Preference store " + file_.string() + " cannot be opened safely: " + why +
                    "; nothing is changed on disk and the game runs without saving");
}

// Chooses between the current file, the previous copy and defaults. A good current file wins; a
// missing or damaged one gives way to a good previous copy. Defaults are used only when nothing
// that might still be opened would be lost; otherwise the store refuses to save.
void PrefsStore::Load() {
    plain_.clear();
    secure_.clear();
    problem_.reset();
    // Set even if loading ends in a refusal, so that Save does not load again on every call.
    loaded_ = true;
    currentIsGood_ = false;
    const fs::path prevFile = Files::PreviousPath(file_);

    std::string keyProblem;
    KeyState key = ReadKey(keyProblem);
    // The previous copy counts as data too: a new key could not open it, so its presence alone is
    // enough to prevent one from being made.
    bool haveData = Files::Exists(file_) || Files::Exists(prevFile);
    if (key == KeyState::Missing && !haveData) {
        // A first start: the only time a key is made.
        if (!CreateKey()) Refuse("the key file " + keyFile_.string() + " cannot be made");
        currentIsGood_ = true;
        return;
    }
    if (key == KeyState::Missing) {
        Refuse("its key file " + keyFile_.string() + " is missing (restore it, or remove " + Name(file_) +
               " to start afresh)");
        return;
    }
    if (key == KeyState::Unusable) {
        Refuse(keyProblem);
        return;
    }

    Contents current = Open(file_);
    if (current.state == Opened::Ok) {
        Use(std::move(current));
        currentIsGood_ = true;
        return;
    }
    // A permission problem, for instance, says nothing about the contents, so the file is neither
    // moved nor replaced.
    if (current.state == Opened::Unreadable) {
        Refuse(Name(file_) + " " + current.why + ", which does not make it damaged");
        return;
    }
    Contents previous = Open(prevFile);
    if (current.state == Opened::Missing) {
        if (previous.state == Opened::Ok) {
            Debug::LogWarning("Preference store " + file_.string() + " is missing; read the previous copy " +
                              prevFile.string());
            // currentIsGood_ stays false here, so the next Save writes the current file without
            // touching the previous copy.
            Use(std::move(previous));
        } else {
            currentIsGood_ = true;  // nothing there to keep
        }
        return;
    }
    // The current file is damaged or does not open with this key.
    if (previous.state == Opened::Ok) {
        // Moves the bad file out of the way before the next Save writes under its name. That Save
        // leaves the good previous copy alone; the one after it makes the newly saved file the
        // previous copy.
        auto aside = Files::MoveAside(file_, ".corrupt");
        Debug::LogError("Preference store " + file_.string() + " could not be used: " + current.why + "; kept as " +
                        (aside ? aside->string() : std::string("it was")) + " and read the previous copy " +
                        prevFile.string());
        Use(std::move(previous));
        return;
    }
    // Either file may still open once the right key or permission is back, so neither is given up.
    // A damaged current file with a damaged or missing previous copy passes on to the defaults
    // below.
    if (current.state == Opened::OtherKey || previous.state == Opened::OtherKey ||
        previous.state == Opened::Unreadable) {
        Refuse(Name(file_) + " " + current.why);
        return;
    }
    auto aside = Files::MoveAside(file_, ".corrupt");
    Debug::LogError("Preference store " + file_.string() + " rejected: " + current.why + "; kept as " +
                    (aside ? aside->string() : std::string("(could not move)")) + ", starting on defaults");
}

std::vector<uint8_t> PrefsStore::SerializeBody() const {
    // Each plain value is wrapped in a one-member object that names its type, such as {"volume":
    // {"f": 0.5}}. A bare JSON number could not say whether it was set as an int or a float, and
    // the getters depend on that.
    json plain = json::object();
    for (auto& [k, v] : plain_) {
        if (auto* i = std::get_if<int>(&v)) plain[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) plain[k] = {{"f", *f}};
        else plain[k] = {{"s", std::get<std::string>(v)}};
    }
    json secure = json::object();
    for (auto& [k, v] : secure_) secure[k] = v;
    // The replace handler swaps invalid UTF-8 for a replacement character; by default dump() would
    // throw and the save would be lost.
    std::string text = json{{"plain", plain}, {"secure", secure}}.dump(-1, ' ', false, json::error_handler_t::replace);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Accepts the body as a whole or not at all: one entry of the wrong shape gives false. `out` may
// be partly filled by then, so the caller must clear it.
bool PrefsStore::ParseBody(const std::vector<uint8_t>& body, Contents& out) {
    auto parsed = ParseJson(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), nullptr,
                            "preference store");
    if (!parsed || !parsed->is_object()) return false;
    const json& doc = *parsed;
    auto plain = doc.find("plain");
    auto secure = doc.find("secure");
    if (plain == doc.end() || !plain->is_object() || secure == doc.end() || !secure->is_object()) return false;
    for (auto& [k, v] : plain->items()) {
        if (!v.is_object() || v.size() != 1) return false;
        // The name and the JSON type must agree: {"i": 3} gives the int 3, while {"i": 3.5}
        // matches no branch and rejects the body.
        if (auto it = v.find("i"); it != v.end() && it->is_number_integer()) out.plain[k] = it->get<int>();
        else if (auto it = v.find("f"); it != v.end() && it->is_number()) out.plain[k] = it->get<float>();
        else if (auto it = v.find("s"); it != v.end() && it->is_string()) out.plain[k] = it->get<std::string>();
        else return false;
    }
    for (auto& [k, v] : secure->items()) {
        if (!v.is_string()) return false;
        out.secure[k] = v.get<std::string>();
    }
    return true;
}

bool PrefsStore::Save() {
    if (!loaded_) {
        // Values set before any Load are kept; the file's are not read over them.
        auto plain = std::move(plain_);
        // Load clears both maps, so the values are taken out first and laid over the loaded ones.
        // If the file has a = 1 and b = 2 and a = 5 was set before, the save holds a = 5 and b =
        // 2.
        auto secure = std::move(secure_);
        Load();
        for (auto& [k, v] : plain) plain_[k] = v;
        for (auto& [k, v] : secure) secure_[k] = v;
    }
    if (problem_) {
        // Said once: the start already said why, and every setting change would say it again.
        if (!refusalLogged_) Debug::LogError("Preference store " + file_.string() + " not saved: " + *problem_);
        refusalLogged_ = true;
        return false;
    }
    std::string why;
    if (ReadKey(why) != KeyState::Ready) {
        Debug::LogError("Preference store " + file_.string() + " not saved: no key");
        return false;
    }
    std::vector<uint8_t> out(kHeaderV2);
    std::memcpy(out.data(), kMagicV2, kMagicSize);
    auto id = KeyId(key_);
    std::memcpy(out.data() + kMagicSize, id.data(), kKeyIdSize);
    // A view into `out`, so the random bytes land directly in the header. It must not be used
    // after `out` grows, since growing may move the buffer.
    auto nonce = std::span(out).subspan(kMagicSize + kKeyIdSize, AesGcm::NonceSize);
    // A fresh nonce per save: GCM must never see one twice under the same key.
    if (!SecureRandom::Fill(nonce)) return false;
    auto body = SerializeBody();
    // Authenticates the magic and fingerprint, exactly the bytes that Open passes for format 2;
    // the two must change together.
    auto sealed = AesGcm::Seal(key_, nonce, std::span(out).first(kMagicSize + kKeyIdSize), body);
    if (!sealed) return false;
    out.insert(out.end(), sealed->begin(), sealed->end());
    Files::WriteOptions opts;
    opts.flushToDisk = flushToDisk_;
    opts.ownerOnly = true;
    // Only a file this store read or wrote becomes the previous generation; a damaged one was
    // moved aside already and leaves the good previous copy where it is.
    opts.keepPrevious = currentIsGood_;
    // On failure currentIsGood_ keeps its value, so a later Save treats the file on disk as
    // before.
    if (!Files::WriteAtomic(file_, out, opts)) return false;
    currentIsGood_ = true;
    return true;
}

// Does not convert between types: after SetFloat("x", 1) this returns the default for "x".
// GetFloat and GetString are as strict.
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

// The setters replace a value of any type and change memory only; nothing reaches the disk before
// Save.
void PrefsStore::SetInt(const std::string& key, int value) { plain_[key] = value; }
void PrefsStore::SetFloat(const std::string& key, float value) { plain_[key] = value; }
void PrefsStore::SetString(const std::string& key, const std::string& value) { plain_[key] = value; }
// True for a value of any type, so a typed getter can still return its default for the same key.
bool PrefsStore::HasKey(const std::string& key) const { return plain_.count(key) != 0; }
void PrefsStore::DeleteKey(const std::string& key) { plain_.erase(key); }
// Leaves the secure values alone; DeleteAllSecure clears those.
void PrefsStore::DeleteAll() { plain_.clear(); }

// Secure values live in their own map, so one key can hold a plain and a secure value side by
// side. On disk both are sealed in the same body.
std::string PrefsStore::GetSecureString(const std::string& key, const std::string& defaultValue) const {
    auto it = secure_.find(key);
    return it == secure_.end() ? defaultValue : it->second;
}

void PrefsStore::SetSecureString(const std::string& key, const std::string& value) { secure_[key] = value; }
bool PrefsStore::HasSecureKey(const std::string& key) const { return secure_.count(key) != 0; }
void PrefsStore::DeleteSecureKey(const std::string& key) { secure_.erase(key); }
void PrefsStore::DeleteAllSecure() { secure_.clear(); }

} // namespace Engine
