// Damaged saves of every kind: none crashes, none takes the other saved values with it, and each
// leaves a clear line in the log.
#include "game/core/AssetCarSave.h"
#include "game/core/PlayerSave.h"
#include "game/core/StPlayerPrefs.h"
#include "game/core/StSerializer.h"

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"

#include <functional>

using namespace Game;
using RoadvexTest::SaveTest;

namespace {
// A played game: a wallet, a car, a plain setting and a record that is not the player's.
void PlayedGame() {
    // 4321 differs from the 5000 of a new wallet, which is how the cases below tell a wallet that
    // was kept from one that fell back to defaults.
    PlayerSave wallet;
    wallet.cash = 4321;
    wallet.Save(false);
    AssetCarSave car(1);
    car.owned = true;
    car.Save(false);
    Player::ins().Name = "Racer";
    Player::Save(false, false);
    Engine::PlayerPrefs::SetInt("xQuality", 2);
    Engine::PlayerPrefs::Store().SetSecureString("social_userJson", "{\"id\":5}");
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Save();  // the game saves often: the previous copy holds it all too
}

// Dereferences the result unchecked, so the preference file must already have been written.
std::vector<uint8_t> PrefsFile() { return *Engine::Files::ReadAll(Engine::DataFolder::Path() / "prefs.dat"); }
void WritePrefsFile(const std::vector<uint8_t>& d) { Engine::Files::WriteAtomic(Engine::DataFolder::Path() / "prefs.dat", d); }
// Replaces the record through the store itself, so the file stays valid and the damage is met by
// the code that parses the record, not by the file's own check.
void SetRecordText(const std::string& text) {
    Engine::PlayerPrefs::Store().SetSecureString("SaveData", text);
    Engine::PlayerPrefs::Save();
}
std::string RecordText() { return Engine::PlayerPrefs::Store().GetSecureString("SaveData"); }
} // namespace

TEST_F(SaveTest, DamagedSavesAreSurvivedAndReported) {
    // What must still be there after the damage. A case that does not list Wallet expects the
    // default cash instead. The car is checked in every case.
    enum Keeps { PrefsKeptAside, OtherKeys, Wallet, Car };
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* logLine;
        std::vector<Keeps> keeps;
    } cases[] = {
        // A damaged store is kept aside and its previous copy read in its place.
        {"truncated preference file", [] { auto d = PrefsFile(); d.resize(d.size() - 7); WritePrefsFile(d); },
         "read the previous copy", {PrefsKeptAside, OtherKeys, Wallet, Car}},
        {"bit-flipped preference file", [] { auto d = PrefsFile(); d[30] ^= 4; WritePrefsFile(d); },
         "fails authentication", {PrefsKeptAside, OtherKeys, Wallet, Car}},
        {"foreign preference file", [] { WritePrefsFile({'P', 'K', 3, 4, 0, 0}); },
         "not a preference file", {PrefsKeptAside, OtherKeys, Wallet, Car}},
        {"preference file and its previous copy damaged", [] {
             auto d = PrefsFile();
             d[30] ^= 4;
             WritePrefsFile(d);
             // With the same damaged bytes in the previous copy there is nothing to fall back on:
             // the plain keys and the wallet are lost, while the car comes back from its own file.
             Engine::Files::WriteAtomic(Engine::DataFolder::Path() / "prefs.dat.prev", d);
         }, "starting on defaults", {PrefsKeptAside, Car}},
        {"SaveData that is not JSON", [] { SetRecordText("Racer;4321;"); }, "SaveData_backup", {OtherKeys, Car}},
        {"member of the wrong type", [] {
             auto t = RecordText();
             // 14 is the length of "Name":"Racer" with its quotes. If that text were absent, find
             // would return npos and replace would throw, so the case cannot pass without doing
             // its damage. Only this member is lost; the wallet beside it is kept.
             t.replace(t.find("\"Name\":\"Racer\""), 14, "\"Name\":[1,2]");
             SetRecordText(t);
         }, "'Name'", {OtherKeys, Wallet, Car}},
        {"wallet blob cut short", [] {
             auto b = *Player::ins().mnPlayerSave;
             // The record around the blob is saved as valid JSON, so only the wallet's own
             // deserializer meets the cut.
             b.resize(b.size() / 2);
             Player::ins().mnPlayerSave = b;
             Player::Save(false, false);
         }, "cannot read PlayerSave", {OtherKeys, Car}},
        {"wallet blob with a huge length field", [] {
             auto b = *Player::ins().mnPlayerSave;
             // The class record's member count, after the header, the library and the class name.
             const size_t count = 30 + 1 + 4 + 11;
             // Little-endian 0x7FFFFFFF, or 2147483647 members. A reader that believed the count
             // would try to make room for them all, so it has to be checked against the data
             // first.
             b[count] = 0xFF, b[count + 1] = 0xFF, b[count + 2] = 0xFF, b[count + 3] = 0x7F;
             Player::ins().mnPlayerSave = b;
             Player::Save(false, false);
         }, "cannot read PlayerSave", {OtherKeys, Car}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoadvexTest::TempDataFolder fresh;
        // The three restarts each have a purpose: the first moves to the fresh folder, the second
        // makes the damage start from what was really stored, and the third drops what is in
        // memory so that loading meets the damaged data.
        Restart();
        PlayedGame();
        Restart();
        c.damage();
        Restart();
        // Opened after the last restart, so the expected line must come from the loading below.
        Engine::LogCapture log;
        // Called for its effect: asking for the record is what loads it. The reference itself is
        // not needed.
        auto& p = Player::ins();
        PlayerSave wallet;
        wallet.Load();
        AssetCarSave car(1);
        car.Load();
        EXPECT_TRUE(log.Contains(c.logLine)) << "no clear log line";
        auto keeps = [&](Keeps k) { return std::find(c.keeps.begin(), c.keeps.end(), k) != c.keeps.end(); };
        if (keeps(PrefsKeptAside)) EXPECT_TRUE(Engine::Files::Exists(fresh.Path() / "prefs.dat.corrupt"));
        if (keeps(OtherKeys)) {
            EXPECT_EQ(Engine::PlayerPrefs::GetInt("xQuality"), 2);
            EXPECT_EQ(Engine::PlayerPrefs::Store().GetSecureString("social_userJson"), "{\"id\":5}");
        }
        EXPECT_EQ(wallet.cash, keeps(Wallet) ? 4321 : 5000);
        EXPECT_EQ(car.owned, true) << "the car file or the record's copy survives";
        (void)p;
    }
}

// Tries each proper prefix of the blob, from empty to one byte short. A failed read must leave the
// target whole, so cash stays 77 and nick stays empty even when the cut comes after the bytes of
// those fields.
TEST_F(SaveTest, ABlobCutAtAnyOffsetLeavesTheRecordAsItWas) {
    PlayerSave full;
    full.cash = 1;
    full.nick = "cut";
    auto blob = StSerializer::SerializeObj(full);
    Engine::LogCapture log;
    for (size_t n = 0; n < blob.size(); ++n) {
        PlayerSave target;
        target.cash = 77;
        EXPECT_FALSE(StSerializer::DeserializeInto(std::span(blob).first(n), target)) << n;
        EXPECT_EQ(target.cash, 77) << n;
        EXPECT_EQ(target.nick, "") << n;
    }
    // One of the blob.size() attempts may go without a log line.
    EXPECT_GE(log.Count("cannot read PlayerSave"), blob.size() - 1);
}
