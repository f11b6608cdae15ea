/*
 * Changes the wallet, score and career records and saves them as it goes. AddCash and AddGold meet
 * in Add, which either calls AddNow at once or queues an entry in pending_ for an AddLater
 * coroutine that ends in AddNow. PayPending empties the same queue on quit or destroy, so an entry
 * is settled by one of the two, not both. Start must load the records before it picks the quality
 * level, which reads the loaded record and may overwrite its quality.
 */
#include "game/core/MnPlayer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "game/core/ArrayEx.h"
#include "game/core/MnAssets.h"
#include "game/core/MnAudio.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPopup.h"
#include "game/core/MnQuality.h"
#include "game/core/PhoneGallery.h"
#include "game/core/Player.h"
#include "game/core/StPlayerPrefs.h"
#include "game/frontend/UIHelper.h"

namespace Game {

namespace {
// Sums are formed in 64 bits and compared with this before they are narrowed, so adding to a
// nearly full counter cannot wrap round to a negative balance.
constexpr int64_t kMaxBalance = INT32_MAX;

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

const char* Name(bool cash) { return cash ? "Cash" : "Gold"; }

void PlayCashSound() {
    if (auto* audio = MnAudio::Find(); audio && audio->cashShot) audio->cashShot->Play();
}

void ShowOneButton(const std::string& headerKey, const std::string& message) {
    auto* popup = MnPopup::Find();
    if (!popup) return;
    // Show blanks the header, so both labels are written after it.
    popup->Show();
    if (popup->headerLabel) popup->headerLabel->SetText(Engine::Localization::Get(headerKey));
    if (popup->infoLabel) popup->infoLabel->SetText(message);
}
} // namespace

void MnPlayer::Load() {
    playerSave = playerSave.Load();
    levelSave = levelSave.Load();
}

void MnPlayer::Save(bool saveCloud) {
    playerSave.Save(saveCloud);
    levelSave.Save(saveCloud);
}

bool MnPlayer::AddCash(int32_t value, bool popUp, float delay, bool sfx) { return Add(Kind::Cash, value, popUp, delay, sfx); }

// Gold has no silent form: it passes sfx as true and shares the cash sound.
bool MnPlayer::AddGold(int32_t value, bool popUp, float delay) { return Add(Kind::Gold, value, popUp, delay, true); }

bool MnPlayer::Add(Kind kind, int32_t value, bool popUp, float delay, bool sfx) {
    if (delay <= 0) return AddNow(kind, value, popUp, sfx);
    // A spend the balance cannot cover is refused now, not after its delay when the caller
    // has long gone on believing it went through.
    if (int64_t(Counter(kind)) + value < 0) return AddNow(kind, value, popUp, sfx);
    // The coroutine finds its entry by id because positions in pending_ shift when another entry
    // comes due first.
    int id = ++nextPending_;
    pending_.push_back({id, kind, value, popUp, sfx});
    StartCoroutine(AddLater(id, delay));
    return true;
}

Engine::Routine MnPlayer::AddLater(int id, float delay) {
    co_await Engine::WaitForSeconds(delay);
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    // A missing entry means PayPending has already dealt with it, so paying here would pay twice.
    if (it == pending_.end()) co_return;
    // Copied out first, because erase invalidates the iterator.
    Pending p = *it;
    pending_.erase(it);
    AddNow(p.kind, p.value, p.popUp, p.sfx);
}

// Settles an amount against the balance as it stands now, which may have changed while a delayed
// one waited. A refusal returns before the counter is touched, so nothing is saved and no reward
// popup or sound follows.
bool MnPlayer::AddNow(Kind kind, int32_t value, bool popUp, bool sfx) {
    bool cash = kind == Kind::Cash;
    MnDebug::Log(std::string("Add") + Name(cash) + ": " + std::to_string(value));
    int32_t& counter = Counter(kind);
    // A balance of 100 and a value of -150 give -50, which is refused; -100 gives 0, which is
    // allowed.
    int64_t sum = int64_t(counter) + value;
    if (sum < 0) {
        if (cash) UIHelper::NotEnoughCash();
        else UIHelper::NotEnoughGold();
        return false;
    }
    if (sum > kMaxBalance) {
        Engine::Debug::LogWarning(std::string("Add") + Name(cash) + ": " + std::to_string(value) + " refused, the balance would pass " +
                                  std::to_string(kMaxBalance));
        return false;
    }
    counter = int32_t(sum);
    playerSave.Save(false);
    if (sfx) PlayCashSound();
    MnDebug::Log(std::string("Total ") + Name(cash) + ": " + std::to_string(counter));
    if (popUp)
        ShowOneButton("Warning", Engine::Localization::GetFormat(cash ? "YouRewarded0Cash" : "YouRewarded0Gold", std::to_string(value)));
    return true;
}

// Rewards whose delay had not run out are paid quietly; spends still waiting are dropped.
void MnPlayer::PayPending() {
    if (pending_.empty()) return;
    // Taking the whole list leaves pending_ empty, so a coroutine that still wakes finds no entry,
    // and a second call returns at once.
    auto waiting = std::move(pending_);
    pending_.clear();
    bool changed = false;
    for (auto& p : waiting) {
        if (p.value <= 0) continue;
        // Worked out afresh for each entry, since an earlier one may have raised the same counter.
        // A reward that would pass the limit is skipped, but a later, smaller one can still fit.
        int64_t sum = int64_t(Counter(p.kind)) + p.value;
        if (sum > kMaxBalance) continue;
        Counter(p.kind) = int32_t(sum);
        changed = true;
    }
    // One save covers all the rewards paid above.
    if (changed) playerSave.Save(false);
}

void MnPlayer::AddScore(int32_t value) {
    // Unlike the wallet counters, the score may go below zero, as far down as a 32-bit integer
    // reaches.
    int64_t sum = int64_t(playerSave.score) + value;
    if (sum > kMaxBalance || sum < INT32_MIN) {
        Engine::Debug::LogWarning("AddScore: " + std::to_string(value) + " refused, the score would pass " + std::to_string(kMaxBalance));
        return;
    }
    playerSave.score = int32_t(sum);
    playerSave.Save(false);
    Player::Save(true, false);
    if (reportScore) reportScore(playerSave.score);
}

// Records a won career mission and tells whether its score equals or beats the stored one. Any
// other mode, a loss or a missing asset manager changes nothing and answers false.
bool MnPlayer::SetScore(bool win, int32_t missionID, int32_t score) {
    auto* assets = MnAssets::Find();
    if (!win || !assets || assets->gameMode.mode != "Career") return false;
    // Without a level database the count is 0, so from any level index of 0 or more the unlock
    // step, which uses the database, is not entered.
    int n = assets->dbLevels ? static_cast<int>(assets->dbLevels->assets.size()) : 0;
    int next = levelSave.curLevel + 1;
    // With 5 levels, winning at index 4 gives next = 5 and unlocks nothing. Replaying an early
    // level fails the second test, so maxLevel never moves back here.
    if (next < n && levelSave.maxLevel < next) {
        levelSave.maxLevel = next;
        if (auto* level = assets->dbLevels->GetByIndex(levelSave.maxLevel))
            ArrayEx::Set(levelSave.unlocked, level->id, true, false);
    }
    int32_t best = ArrayEx::Get(levelSave.score, missionID);
    // A tie counts as better, so repeating the best score also answers true.
    bool better = score >= best;
    if (better) ArrayEx::Set(levelSave.score, missionID, score, false);
    levelSave.Save(false);
    return better;
}

void MnPlayer::SetInitialLanguage() {
    std::string name = Upper(Engine::SystemInfo::systemLanguage());
    MnDebug::Log("SetInitialLanguage: " + name);
    if (Engine::PlayerPrefs::GetInt("LangSet", 0) != 0) return;
    // Set before the search, so the choice is made once even when it ends in the fallback, and
    // later starts leave the language alone.
    Engine::PlayerPrefs::SetInt("LangSet", 1);
    auto known = Engine::Localization::languages();
    for (auto& language : known) {
        if (Upper(language) != name) continue;
        Engine::Localization::SetLanguage(language);
        return;
    }
    if (!known.empty()) Engine::Localization::SetLanguage(known.front());
    Engine::Debug::LogWarning("Language not found: " + name);
}

void MnPlayer::SetQualityLevel() {
    auto* quality = MnQuality::ins();
    if (!quality) return;
    // While "QualitySet" is 0 the automatic level replaces the saved name at each start; after
    // that the saved name stands.
    if (Engine::PlayerPrefs::GetInt("QualitySet", 0) == 0) {
        auto& names = Engine::QualitySettings::names();
        if (quality->autoLevel >= 0 && quality->autoLevel < static_cast<int>(names.size())) playerSave.quality = names[quality->autoLevel];
    }
    // Applied directly, so a saved level above the automatic one brings up no question at
    // start-up.
    quality->SetQualityLevelNow(MnQuality::GetQualityLevel(playerSave.quality));
    // A weak device hears about it once per installation, and only once it really was told.
    if (quality->autoLevel == 0 && Engine::PlayerPrefs::GetInt("QualityLow", 0) != 1 && MnPopup::Find()) {
        ShowOneButton("YourDeviceLow", Engine::Localization::Get("YouMayPlayLow"));
        Engine::PlayerPrefs::SetInt("QualityLow", 1);
    }
}

void MnPlayer::ResetGame() {
    if (Engine::PlayerPrefs::GetInt("ResetGame", 0) != 1) return;
    Engine::Debug::Log("ResetGame");
    // This also erases the "ResetGame" flag itself, so the wipe does not repeat on the next start.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    StPlayerPrefs::DeleteAll();
    Player::ForgetCache();
    PhoneGallery::ClearCache();
}

void MnPlayer::Start() {
    playerSave.nick = "GS" + std::to_string(Engine::Random::Range(0, 1000000));
    Load();
    SetInitialLanguage();
    // Comes after the language is set, because the weak-device popup takes its text from the
    // localization.
    SetQualityLevel();
}

void MnPlayer::OnApplicationQuit() {
    // Pays while the record is still live; if OnDestroy follows, it finds the queue empty.
    PayPending();
    SingletonDD<MnPlayer>::OnApplicationQuit();
}

void MnPlayer::OnDestroy() { PayPending(); }

} // namespace Game
