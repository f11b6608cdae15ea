#pragma once
// The menu's button handlers, as far as the core managers call them today; the menu screens
// fill in the rest. The back action is one shared slot that the open screen points at itself.
#include <functional>

namespace Game {

class UIHelper {
public:
    // The back key and every back button run this; empty until a screen sets it.
    static inline std::function<void()> OnBackButton = [] {};

    // The wallet refused a spend.
    static void NotEnoughCash();
    static void NotEnoughGold();
    // Shows the main menu again (the avatar picker closing).
    static void SetMainMenu();

    // The race's continue window and result screen buttons.
    static void ContinueSucceed();
    static void ContinueNoButton();
    static void ContinueWatchButton();
    static void ScoreWindowWatch();
    static void WatchVideo() { ScoreWindowWatch(); }
};

} // namespace Game
