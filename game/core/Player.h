#pragma once
// The one saved record of everything the game keeps about the player. Loaded lazily from the data
// store ("SaveData") on first use, cached for the process, written back whole on every save. The
// wallet, career and car saves ride inside it as serialised blobs.
#include "engine/serialization/DateTime.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"
#include "game/core/CloudSaveTarget.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PlayerStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class PlayerSettingsRuntime {
public:
    // The running app's build number: 110 on Android, 6 elsewhere.
    static int Build();
};

class Player {
public:
    using Bytes = std::optional<std::vector<uint8_t>>;

    PlayerSettings Settings;
    PlayerStore Store;
    std::string Name = "Player";
    int32_t Avatar = 1;
    int32_t Star = 0;
    int32_t Coin = 0;
    int32_t Score = 0;
    int32_t Level = 1;
    std::string Country;
    std::string Language;
    std::vector<std::string> FirstRuns;
    std::string Version;
    int32_t Build = 0;
    bool FirstRun = true;
    int32_t RunCount = 1;
    bool FirstStorePayment = false;
    bool Policy = false;
    bool Rate = false;
    bool Offer = false;
    int32_t GiftCount = 0;
    bool consumedPurchased = false;
    bool dataFetched = false;
    bool g1 = false, g2 = false, g3 = false;
    int32_t StorageDenyCount = 0;
    Bytes mnPlayerSave;
    Bytes mnLevelSave;
    std::map<int32_t, Bytes> mnCarSave;
    int32_t SocialAvatar = 0;
    std::string SocialMail;
    // Never holds a password: blanked on every load and import, always written empty.
    std::string SocialPass;
    std::optional<Engine::DateTime> LastUpdate = Engine::DateTime::Now();

    // The games-service adapter registers a finder here; no finder, or one answering nothing,
    // means the adapter is absent and the cloud copy is skipped.
    static inline std::function<CloudSaveTarget*()> cloudSaves;

    static Player& ins();
    static bool IsCached();
    static bool IsFirstRun(const std::string& name);
    static void FirstRunControl(bool force);
    // False when the record did not reach the local store (the log says why); the game goes on
    // with the record in memory.
    static bool Save(bool saveCloud, bool forceCloudSave);
    // Stores the record, and it becomes the cached record: the caller's object is the one that
    // `ins` answers from then on.
    static bool SavePlayer(std::shared_ptr<Player> player, bool saveCloud, bool forceCloudSave);
    static void SetPlayer(const std::string& player);
    static std::string GetString();
    static void DeletePlayer();
    static bool AddStar(int32_t amount);
    static void AddCoin(int32_t amount);
    static void AddScore(int32_t amount);
    static void AddLevel(int32_t amount);
    // Drops the cache without touching storage, as a restart does; for tests and tools.
    static void ForgetCache();

    void ToJson(Engine::JsonWriter& w) const;
    void FromJson(const Engine::JsonReader& r);
};

} // namespace Game
