#pragma once
// A general paging board: pages `gap` apart, with previous and next buttons.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITweener.h"

namespace Game {

class SlideBoard : public Engine::Component {
    ROADVEX_TYPE(SlideBoard)
public:
    float gap = 1920;
    int maxBoard = 0;
    Engine::Ref<Engine::GameObject> prevButton, nextButton;
    Engine::Ref<Engine::UI::TweenPosition> tween;
    // Nothing adds to it yet; kept so a page's contents can redraw with the board.
    static inline Engine::Action<> Refresh;

    void PrevBoard();
    void NextBoard();
    void RefreshBoard();
    void SetBoard();
    int curBoard() const { return curBoard_; }

private:
    int curBoard_ = 0;
};

} // namespace Game
