/*
 * Keeps one Player record in memory behind `g_cached` and moves it between the local store, JSON
 * text and an optional cloud target. `ins` loads or creates the record on first use. Saves,
 * counter changes and text imports all end in `SavePlayer`, which stamps, stores and caches the
 * record before offering it to the cloud. Imports and deletions replace the cached object, so a
 * reference taken from `ins` should not be held across them.
 */
#include "game/core/Player.h"

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/serialization/JsonRecord.h"
#include "game/core/StPlayerPrefs.h"
#include "utilities/core/Data.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

namespace Game {
namespace {
std::shared_ptr<Player> g_cached;

// Works byte by byte, "en" becoming "EN"; the cast matters because `toupper` is undefined for
// negative char values.
std::string Upper(std::string s) {
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}


// A counter change that would leave 0..int32 max is refused.
bool AddCounter(int32_t& counter, int32_t amount) {
    // The sum is taken in 64 bits so that it cannot wrap: 2147483647 + 1 gives 2147483648, which
    // is refused, as is 100 - 150 = -50. A refused change leaves the counter as it was and saves
    // nothing.
    int64_t sum = int64_t(counter) + int64_t(amount);
    if (sum < 0 || sum > INT32_MAX) return false;
    counter = int32_t(sum);
    Player::Save(false, false);
    return true;
}

// Asked anew on each save, so a finder registered late is still picked up; calling an empty
// `std::function` would throw.
CloudSaveTarget* Cloud() { return Player::cloudSaves ? Player::cloudSaves() : nullptr; }
} // namespace

int PlayerSettingsRuntime::Build() {
    return Engine::Application::platform() == Engine::RuntimePlatform::Android ? 110 : 6;
}

Player& Player::ins() {
    if (!g_cached) {
        g_cached = Utilities::DB::Data::Load<Player>();
        if (!g_cached) g_cached = std::make_shared<Player>();
        // Must come after `g_cached` is set: FirstRunControl calls `ins` again through IsFirstRun
        // and Save, and with an empty cache that would recurse without end.
        FirstRunControl(false);
    }
    return *g_cached;
}

bool Player::IsCached() { return g_cached != nullptr; }

void Player::ForgetCache() { g_cached.reset(); }

// Answers true once per name and record, and marks the name as it answers. The mark is only in
// memory until the next save writes the record.
bool Player::IsFirstRun(const std::string& name) {
    auto& runs = ins().FirstRuns;
    if (std::find(runs.begin(), runs.end(), name) != runs.end()) return false;
    runs.push_back(name);
    return true;
}

void Player::FirstRunControl(bool force) {
    // With `force` the short circuit skips IsFirstRun, so the starting values are applied again
    // without adding the "startup" mark.
    if (!force && !IsFirstRun("startup")) return;
    auto& p = ins();
    p.Star = 0;
    p.Coin = 100;
    p.Score = 0;
    p.Level = 1;
    p.Settings.MusicValue = 0.5f;
    p.Settings.SoundValue = 0.5f;
    p.Country = Engine::SystemInfo::regionCode();
    p.Language = Upper(Engine::Localization::languageCode());
    Save(false, false);
}

bool Player::Save(bool saveCloud, bool forceCloudSave) {
    ins();
    return SavePlayer(g_cached, saveCloud, forceCloudSave);
}

// Taking the pointer by value keeps the record alive while `g_cached` is replaced, even when the
// caller passes `g_cached` itself. A failed local write still makes the record current and still
// lets the cloud step run; only the return value tells.
bool Player::SavePlayer(std::shared_ptr<Player> player, bool saveCloud, bool forceCloudSave) {
    if (!player) return false;
    player->LastUpdate = Engine::DateTime::Now();
    player->SocialPass.clear();
    bool stored = Utilities::DB::Data::Save(*player);
    g_cached = std::move(player);
    CloudSaveTarget* cloud = Cloud();
    // A forced save goes out whatever `Policy` says, while an automatic one needs it set. At most
    // one of the two calls is made.
    if (forceCloudSave && cloud) cloud->SaveGameManuel(Engine::JsonRecord::ToText(*g_cached));
    else if (saveCloud && g_cached->Policy && cloud) cloud->SaveGameAuto(Engine::JsonRecord::ToText(*g_cached));
    return stored;
}

void Player::SetPlayer(const std::string& player) {
    if (player.empty()) return;
    auto parsed = Engine::JsonRecord::FromText<Player>(player, "Player");
    if (!parsed.record) {
        if (parsed.error) Engine::Debug::LogError("Player.SetPlayer: the text is not a player record (" + parsed.message + ")");
        return;
    }
    // Paid purchases whose grant has not run yet are this phone's, not the copy's.
    std::vector<StoreReceipt> pending = ins().Store.PendingReceipts;
    auto& into = parsed.record->Store.PendingReceipts;
    // Merges by transaction id: with A and B pending here and B in the imported text, the result
    // is B, A. Because `into` grows as the loop runs, a repeated id within `pending` is also added
    // once.
    for (auto& r : pending) {
        bool known = false;
        for (auto& x : into) known = known || x.transactionId == r.transactionId;
        if (!known) into.push_back(r);
    }
    SavePlayer(std::move(parsed.record), false, false);
}

std::string Player::GetString() { return Engine::JsonRecord::ToText(ins()); }

void Player::DeletePlayer() {
    // Checked before anything is dropped, so a refused deletion leaves both the cached record and
    // the files in place.
    if (auto& problem = Engine::PlayerPrefs::Store().Problem()) {
        Engine::Debug::LogError("Player: not deleted, nothing can be saved: " + *problem);
        return;
    }
    // With the cache empty, the next `ins` goes back to the store instead of returning the old
    // record.
    g_cached.reset();
    Utilities::DB::Data::Delete();
    // The car and profile files would otherwise bring the deleted progress back on the next start.
    static const std::regex carFile(R"(CarSave_\d+\.save(\.prev)?)");
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(Engine::DataFolder::Path(), ec)) {
        auto name = e.path().filename().string();
        // The whole name has to match: "CarSave_12.save" and "CarSave_12.save.prev" go,
        // "CarSave_12.save.bak" stays.
        if (e.is_regular_file(ec) && (std::regex_match(name, carFile) || name == "Profile.save" || name == "Profile.save.prev"))
            std::filesystem::remove(e.path(), ec);
    }
}

// The result says whether the counter changed, not whether the record reached the store.
bool Player::AddStar(int32_t amount) { return AddCounter(ins().Star, amount); }
void Player::AddCoin(int32_t amount) { AddCounter(ins().Coin, amount); }
void Player::AddScore(int32_t amount) { AddCounter(ins().Score, amount); }
void Player::AddLevel(int32_t amount) { AddCounter(ins().Level, amount); }

// The key strings are the saved format and pair with those in FromJson; a new field needs a line
// in both.
void Player::ToJson(Engine::JsonWriter& w) const {
    w.Put("Settings", Settings);
    w.Put("Store", Store);
    w.Put("Name", Name);
    w.Put("Avatar", Avatar);
    w.Put("Star", Star);
    w.Put("Coin", Coin);
    w.Put("Score", Score);
    w.Put("Level", Level);
    w.Put("Country", Country);
    w.Put("Language", Language);
    w.Put("FirstRuns", FirstRuns);
    w.Put("Version", Version);
    w.Put("Build", Build);
    w.Put("FirstRun", FirstRun);
    w.Put("RunCount", RunCount);
    w.Put("FirstStorePayment", FirstStorePayment);
    w.Put("Policy", Policy);
    w.Put("Rate", Rate);
    w.Put("Offer", Offer);
    w.Put("GiftCount", GiftCount);
    w.Put("consumedPurchased", consumedPurchased);
    w.Put("dataFetched", dataFetched);
    w.Put("g1", g1);
    w.Put("g2", g2);
    w.Put("g3", g3);
    w.Put("StorageDenyCount", StorageDenyCount);
    w.Put("mnPlayerSave", mnPlayerSave);
    w.Put("mnLevelSave", mnLevelSave);
    w.Put("mnCarSave", mnCarSave);
    w.Put("SocialAvatar", SocialAvatar);
    w.Put("SocialMail", SocialMail);
    w.Put("SocialPass", std::string());
    w.Put("LastUpdate", LastUpdate);
}

void Player::FromJson(const Engine::JsonReader& r) {
    r.Get("Settings", Settings);
    r.Get("Store", Store);
    r.Get("Name", Name);
    r.Get("Avatar", Avatar);
    r.Get("Star", Star);
    r.Get("Coin", Coin);
    r.Get("Score", Score);
    r.Get("Level", Level);
    r.Get("Country", Country);
    r.Get("Language", Language);
    r.Get("FirstRuns", FirstRuns);
    r.Get("Version", Version);
    r.Get("Build", Build);
    r.Get("FirstRun", FirstRun);
    r.Get("RunCount", RunCount);
    r.Get("FirstStorePayment", FirstStorePayment);
    r.Get("Policy", Policy);
    r.Get("Rate", Rate);
    r.Get("Offer", Offer);
    r.Get("GiftCount", GiftCount);
    r.Get("consumedPurchased", consumedPurchased);
    r.Get("dataFetched", dataFetched);
    r.Get("g1", g1);
    r.Get("g2", g2);
    r.Get("g3", g3);
    r.Get("StorageDenyCount", StorageDenyCount);
    r.Get("mnPlayerSave", mnPlayerSave);
    r.Get("mnLevelSave", mnLevelSave);
    r.Get("mnCarSave", mnCarSave);
    r.Get("SocialAvatar", SocialAvatar);
    r.Get("SocialMail", SocialMail);
    r.Get("LastUpdate", LastUpdate);
    // The key is not read at all, and clearing also empties whatever the object held before.
    SocialPass.clear();
}

} // namespace Game
