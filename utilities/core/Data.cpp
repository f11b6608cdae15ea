/*
 * Does the storage work beneath the record templates: text and backups go to the secure
 * preferences, while the Binary mode gets its paths, key, file access and cipher streams here.
 * Failures come back as false, nullopt or null, which the templates test before going on. An
 * encrypted file is the IV followed by the ciphertext, so the two stream factories must agree on
 * that layout.
 */
#include "utilities/core/Data.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"

#include <cstdlib>

namespace Utilities::DB {

std::string Data::GetText(const std::string& key) { return Engine::PlayerPrefs::Store().GetSecureString(key, ""); }

bool Data::PutText(const std::string& key, const std::string& text) {
    auto& store = Engine::PlayerPrefs::Store();
    store.SetSecureString(key, text);
    // SaveToKey raises OnSave only when this succeeds.
    if (!store.Save()) {
        // A store that refuses saves has said why already.
        if (!store.Problem()) Engine::Debug::LogError("Data: saving \"" + key + "\" did not reach the disk");
        return false;
    }
    return true;
}

std::string Data::BackupKey(const std::string& key) { return key + "_backup"; }

void Data::KeepAside(const std::string& key, const std::string& text, const std::string& why) {
    auto& store = Engine::PlayerPrefs::Store();
    // Earlier backups are never overwritten.
    std::string backup = BackupKey(key);
    // For the key "SaveData" the names tried are "SaveData_backup", then "SaveData_backup-2",
    // "SaveData_backup-3" and so on up to "-99".
    for (int i = 2; store.HasSecureKey(backup) && i < 100; ++i) backup = BackupKey(key) + "-" + std::to_string(i);
    // LoadAttempt calls this before it saves the default record under the same key, so the old
    // text is copied before it is replaced.
    store.SetSecureString(backup, text);
    Engine::Debug::LogError("Data: the record under \"" + key + "\" is unreadable (" + why + "); kept it under \"" +
                            backup + "\" and made a new one");
}

void Data::Delete(const std::string& key) {
    auto& store = Engine::PlayerPrefs::Store();
    store.DeleteSecureKey(key);
    store.Save();
}

std::optional<std::filesystem::path> Data::BinaryPath(const std::string& key) {
    // The key becomes one file name inside "Saves". A separator or ".." could lead out of that
    // folder, and a zero character would cut the name short in system calls.
    if (key.empty() || key.find('/') != std::string::npos || key.find('\\') != std::string::npos ||
        key.find("..") != std::string::npos || key.find('\0') != std::string::npos) {
        Engine::Debug::LogError("Data: \"" + key + "\" cannot be used as a file name");
        return std::nullopt;
    }
    return Engine::DataFolder::Path() / "Saves" / (key + ".dat");
}

std::optional<std::vector<uint8_t>> Data::FileKeyBytes() {
    // A key set by the application wins; the environment is read only when fileKey is empty.
    std::string text = fileKey;
    if (text.empty())
        if (const char* env = std::getenv(FileKeyEnvironment)) text = env;
    auto key = Engine::Base64::Decode(text);
    // The decoded length is checked, not the text length: 32 bytes take 44 Base64 characters.
    if (text.empty() || !key || key->size() != Engine::AesCbc::KeySize) {
        Engine::Debug::LogError("Data: no valid file key configured (32 bytes as Base64)");
        return std::nullopt;
    }
    return key;
}

bool Data::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    Engine::Files::WriteOptions options;
    // The copy kept here is the one LoadBinary falls back to when the current file does not
    // decode.
    options.keepPrevious = true;
    return Engine::Files::WriteAtomic(path, std::string_view(bytes), options);
}

void Data::KeepAsideFile(const std::filesystem::path& path) {
    auto aside = Engine::Files::MoveAside(path, ".corrupt");
    Engine::Debug::LogError("Data: " + path.string() + " did not read; kept as " +
                            (aside ? aside->string() : std::string("it was")) + " and read the previous copy");
}

std::optional<std::string> Data::ReadFile(const std::filesystem::path& path) {
    // MaxFileSize limits the decrypted text, so the file on disk is allowed a little more for the
    // IV and any cipher padding.
    return Engine::Files::ReadText(path, MaxFileSize + 64);
}

std::unique_ptr<Engine::CryptoStream> Data::CreateEncryptionStream(const std::vector<uint8_t>& key,
                                                                   std::ostream& outputStream) {
    std::vector<uint8_t> iv(Engine::AesCbc::BlockSize);
    if (!Engine::SecureRandom::FillNonZero(iv)) return nullptr;
    // The IV is written unencrypted because the reader needs it before it can decrypt. A new
    // random one for each stream makes equal records encrypt differently under the same key.
    outputStream.write(reinterpret_cast<const char*>(iv.data()), std::streamsize(iv.size()));
    auto s = Engine::CryptoStream::ForWriting(key, iv, outputStream);
    return s->Ok() ? std::move(s) : nullptr;
}

std::unique_ptr<Engine::CryptoStream> Data::CreateDecryptionStream(const std::vector<uint8_t>& key,
                                                                   std::istream& inputStream) {
    std::vector<uint8_t> iv(Engine::AesCbc::BlockSize, 0);
    inputStream.read(reinterpret_cast<char*>(iv.data()), std::streamsize(iv.size()));
    if (size_t(inputStream.gcount()) < iv.size()) {
        Engine::Debug::LogError("Failed to read IV from stream.");
        // A short read sets eofbit and failbit, and a failed stream refuses further reads until
        // they are cleared. IV bytes that were not read stay zero.
        inputStream.clear();
    }
    auto s = Engine::CryptoStream::ForReading(key, iv, inputStream);
    return s->Ok() ? std::move(s) : nullptr;
}

} // namespace Utilities::DB
