#pragma once
// The career board: pages of level buttons that slide by 1920 a page.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "engine/ui/UITweener.h"

namespace Game {

class LevelSelectionBoard : public Engine::Component {
    ROADVEX_TYPE(LevelSelectionBoard)
public:
    int maxBoard = 0;
    int curBoard = -1;  // -1: closed
    Engine::Ref<Engine::GameObject> prevButton, nextButton;
    Engine::Ref<Engine::UI::TweenPosition> tween;
    float gap = 1920;
    // Every level button's redraw.
    static inline Engine::Action<> Refresh;

    void OpenBoard();
    void CloseBoard();
    void PrevBoard();
    void NextBoard();
    void SetBoard();
    // Where page n sits: -1920 x n; closed is off the screen.
    static float PagePosition(int board) { return board == -1 ? -5000.0f : -1920.0f * float(board); }

private:
    void Buttons();
};

} // namespace Game
