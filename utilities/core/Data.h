#pragma once
// The library's store for whole records, one per text key. Normally a record is JSON text in the
// encrypted section of the preference store; the Binary mode keeps one AES-CBC encrypted file
// per key under the data folder's "Saves". Loading a key that holds nothing stores and returns a
// default record, so a first run always gets one.
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/crypto/CryptoStream.h"
#include "engine/io/Files.h"
#include "engine/serialization/JsonRecord.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Utilities::DB {

enum class DataMode { PlayerPrefs = 0, Binary = 1 };

class Data {
public:
    static constexpr const char* FileKeyEnvironment = "ROADVEX_DATA_FILE_KEY";
    static constexpr size_t MaxFileSize = 16u << 20;

    static inline Engine::Action<> OnLoad;
    static inline Engine::Action<> OnSave;
    static inline DataMode Mode = DataMode::PlayerPrefs;
    static inline std::string defaultKey = "SaveData";
    static inline bool encryptFiles = true;
    // The binary files' AES key, 32 bytes as Base64. Configuration: the application sets it, or it
    // is read from ROADVEX_DATA_FILE_KEY; there is no key in the code.
    static inline std::string fileKey;

    template <class T> static bool Save(const T& objectToSave) { return SaveToKey(&objectToSave, defaultKey); }
    template <class T> static bool Save(const T& objectToSave, const std::string& key) {
        return SaveToKey(&objectToSave, key);
    }
    template <class T> static std::unique_ptr<T> Load() { return Load<T>(defaultKey); }
    template <class T> static std::unique_ptr<T> Load(const std::string& fileName) { return LoadAttempt<T>(fileName, 0); }
    static void Delete() { Delete(defaultKey); }
    static void Delete(const std::string& key);

    // A null record is "absent": nothing is written for it in the Binary mode. False when the
    // save did not finish (then OnSave is not raised and any old file stays).
    template <class T> static bool SaveToKey(const T* objectToSave, const std::string& key);

    static std::unique_ptr<Engine::CryptoStream> CreateEncryptionStream(const std::vector<uint8_t>& key,
                                                                        std::ostream& outputStream);
    static std::unique_ptr<Engine::CryptoStream> CreateDecryptionStream(const std::vector<uint8_t>& key,
                                                                        std::istream& inputStream);

    template <class T> static void SerializeToStream(std::ostream& outputStream, const T* objectToSave);
    template <class T> static std::unique_ptr<T> DeserializeFromStream(std::istream& inputStream);

    // "<data folder>/Saves/<key>.dat"; nothing for a key that is not a plain file name.
    static std::optional<std::filesystem::path> BinaryPath(const std::string& key);
    // The text kept aside when a stored record cannot be read.
    static std::string BackupKey(const std::string& key);

private:
    template <class T> static std::unique_ptr<T> LoadAttempt(const std::string& key, int attempt);
    template <class T> static std::unique_ptr<T> LoadBinary(const std::string& key);
    template <class T> static std::optional<std::unique_ptr<T>> DecodeBinary(const std::string& bytes);
    static void KeepAsideFile(const std::filesystem::path& path);

    static std::string GetText(const std::string& key);
    static bool PutText(const std::string& key, const std::string& text);
    static void KeepAside(const std::string& key, const std::string& text, const std::string& why);
    static std::optional<std::vector<uint8_t>> FileKeyBytes();
    static bool WriteFile(const std::filesystem::path& path, const std::string& bytes);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static void RaiseSave() { OnSave.Invoke(); }
};

template <class T>
void Data::SerializeToStream(std::ostream& outputStream, const T* objectToSave) {
    if (!objectToSave) return;
    try {
        outputStream << Engine::JsonRecord::ToText(*objectToSave);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Save failed. Error: ") + e.what());
    }
}

template <class T>
std::unique_ptr<T> Data::DeserializeFromStream(std::istream& inputStream) {
    std::string text((std::istreambuf_iterator<char>(inputStream)), std::istreambuf_iterator<char>());
    auto parsed = Engine::JsonRecord::FromText<T>(text, "Data");
    if (parsed.error || !parsed.record) {
        Engine::Debug::LogError("Load failed. Error: " + (parsed.error ? parsed.message : std::string("no record")));
        return nullptr;
    }
    return std::move(parsed.record);
}

template <class T>
bool Data::SaveToKey(const T* objectToSave, const std::string& key) {
    if (Mode == DataMode::PlayerPrefs) {
        std::string text = objectToSave ? Engine::JsonRecord::ToText(*objectToSave) : std::string("null");
        if (!PutText(key, text)) return false;
        RaiseSave();
        return true;
    }
    auto path = BinaryPath(key);
    if (!path) return false;
    // The whole file is made in memory first and then written atomically, so a failed save
    // leaves the old file as it was.
    std::ostringstream buffer;
    if (encryptFiles) {
        auto fk = FileKeyBytes();
        if (!fk) return false;
        auto crypto = CreateEncryptionStream(*fk, buffer);
        if (!crypto) return false;
        std::ostringstream plain;
        SerializeToStream(plain, objectToSave);
        std::string p = plain.str();
        crypto->Write(std::span(reinterpret_cast<const uint8_t*>(p.data()), p.size()));
        if (!crypto->Close()) {
            Engine::Debug::LogError("Save failed. Error: encryption failed");
            return false;
        }
    } else {
        SerializeToStream(buffer, objectToSave);
    }
    if (!WriteFile(*path, buffer.str())) return false;
    RaiseSave();
    return true;
}

template <class T>
std::unique_ptr<T> Data::LoadAttempt(const std::string& key, int attempt) {
    OnLoad.Invoke();
    if (Mode == DataMode::Binary) return LoadBinary<T>(key);
    std::string text = GetText(key);
    auto parsed = Engine::JsonRecord::FromText<T>(text, key);
    if (parsed.record) return std::move(parsed.record);
    if (parsed.error) KeepAside(key, text, parsed.message);
    auto fresh = std::make_unique<T>();
    // The default record is stored once: when it does not read back, it is used from memory.
    if (attempt > 0) {
        Engine::Debug::LogError("Data: the new record under \"" + key + "\" did not read back; using it from memory");
        return fresh;
    }
    if (!SaveToKey(fresh.get(), key)) return fresh;
    return LoadAttempt<T>(key, attempt + 1);
}

template <class T>
std::unique_ptr<T> Data::LoadBinary(const std::string& key) {
    auto path = BinaryPath(key);
    if (!path) return nullptr;
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) {
        auto fresh = std::make_unique<T>();
        if (!SaveToKey(fresh.get(), key)) return fresh;
    }
    auto bytes = ReadFile(*path);
    if (!bytes) {
        Engine::Debug::LogError("Load failed. Error: cannot read " + path->string());
        return nullptr;
    }
    if (auto decoded = DecodeBinary<T>(*bytes)) return std::move(*decoded);
    // A file that was read and did not decode: its previous generation, when that one does. A
    // file key that opens neither leaves both where they are.
    auto previous = ReadFile(Engine::Files::PreviousPath(*path));
    auto decoded = previous ? DecodeBinary<T>(*previous) : std::nullopt;
    if (!decoded || !*decoded) return nullptr;
    KeepAsideFile(*path);
    return std::move(*decoded);
}

// Nothing for a file that does not decrypt or parse (damage, or another key); an empty record
// pointer for a file that holds an absent record.
template <class T>
std::optional<std::unique_ptr<T>> Data::DecodeBinary(const std::string& bytes) {
    std::string text = bytes;
    if (encryptFiles) {
        auto fk = FileKeyBytes();
        if (!fk) return std::unique_ptr<T>();
        std::istringstream file(bytes);
        auto crypto = CreateDecryptionStream(*fk, file);
        auto plain = crypto ? crypto->ReadToEnd(MaxFileSize) : std::nullopt;
        if (!plain) {
            Engine::Debug::LogError("Load failed. Error: the file does not decrypt (damaged, or another key)");
            return std::nullopt;
        }
        text.assign(plain->begin(), plain->end());
    }
    bool absent = text.find_first_not_of(" \t\r\n") == std::string::npos;
    std::istringstream in(text);
    auto record = DeserializeFromStream<T>(in);
    if (!record && !absent) return std::nullopt;
    return record;
}

} // namespace Utilities::DB
