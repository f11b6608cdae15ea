/*
 * Plain data for scene names, streak titles and values keyed by level. Nothing here checks or
 * searches the ranges; that is left to the users of the data.
 */
#pragma once
// The game settings asset and the names of the panel framework's start panel and default dialog.
#include <cstdint>
#include <string>
#include <vector>

namespace Game {

enum class StreakType { Newbie = 0, CriticalEndings = 1, SingleVictory = 2, Hunter = 3, Undefeatable = 4 };

// A default title has both ends of its win range at 0.
struct PlayerStreakTitle {
    StreakType type = StreakType::Newbie;
    int32_t minWinCount = 0;
    int32_t maxWinCount = 0;
};

class GameSettings {
public:
    struct Value {
        int32_t level = 1;
        int32_t value = 1;
    };
    // One value shared by a span of levels; by default the span starts and ends at level 1.
    struct ValueRange {
        int32_t minLevel = 1;
        int32_t maxLevel = 1;
        int32_t value = 1;
    };
    struct ValueRangeFloat {
        int32_t minLevel = 1;
        int32_t maxLevel = 1;
        float value = 1.0f;
    };
    // Keyed by tier and level together. Its fields default to 0, while the three records above
    // default to 1.
    struct ValueTier {
        int32_t tier = 0;
        int32_t level = 0;
        int32_t value = 0;
    };

    std::string sceneStart;
    std::string sceneMenu;
    std::string sceneGame;
    float testSetting = 0.0f;
    std::vector<PlayerStreakTitle> playerStreakTitles;

    const std::string& showPanelOnStart() const { return showPanelOnStart_; }
    // Taken by value and moved in, so passing a temporary costs no copy of the text.
    void setShowPanelOnStart(std::string v) { showPanelOnStart_ = std::move(v); }

private:
    std::string showPanelOnStart_;
};

struct UIPanels {
    static constexpr const char* Start = "Start";
};

struct UIDialogs {
    static constexpr const char* Default = "Default";
};

} // namespace Game
