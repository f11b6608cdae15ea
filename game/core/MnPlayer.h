#pragma once
// The wallet and progress manager: owns the live wallet-and-preferences record and the career
// record for the whole run, keeps the balance from going below zero, pays rewards (now or after
// a delay, with popup and sound), records career results, and at start-up picks the language
// and quality level.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/LevelSave.h"
#include "game/core/PlayerSave.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class MnPlayer : public Utilities::SingletonDD<MnPlayer> {
    ROADVEX_TYPE(MnPlayer)
public:
    PlayerSave playerSave;
    LevelSave levelSave;

    // The games-service adapter's leaderboard post; empty while the adapter is absent.
    static inline std::function<void(int32_t total)> reportScore;

    void Load();
    void Save(bool saveCloud = false);
    // Negative amounts spend. A delayed add answers true at once (a spend is checked now).
    bool AddCash(int32_t value, bool popUp, float delay, bool sfx);
    bool AddGold(int32_t value, bool popUp, float delay);
    void AddScore(int32_t value);
    bool SetScore(bool win, int32_t missionID, int32_t score);
    void SetInitialLanguage();
    void SetQualityLevel();
    // Wipes every preference and the data folder when "ResetGame" is 1. Static: it must run
    // before anything reads the player record.
    static void ResetGame();

    // Rewards still waiting for their delay.
    int pendingCount() const { return static_cast<int>(pending_.size()); }

    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    enum class Kind { Cash, Gold };
    struct Pending {
        int id;
        Kind kind;
        int32_t value;
        bool popUp;
        bool sfx;
    };
    bool Add(Kind kind, int32_t value, bool popUp, float delay, bool sfx);
    bool AddNow(Kind kind, int32_t value, bool popUp, bool sfx);
    Engine::Routine AddLater(int id, float delay);
    void PayPending();
    int32_t& Counter(Kind kind) { return kind == Kind::Cash ? playerSave.cash : playerSave.gold; }

    std::vector<Pending> pending_;
    int nextPending_ = 0;
};

} // namespace Game
