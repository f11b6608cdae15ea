/*
 * Keeps the current page index, shows the paging buttons that still lead somewhere and slides the
 * board to that page.
 */
#include "game/frontend/SlideBoard.h"

#include "engine/core/Transform.h"

namespace Game {

void SlideBoard::SetBoard() {
    if (prevButton) prevButton->SetActive(curBoard_ > 0);
    if (nextButton) nextButton->SetActive(curBoard_ < maxBoard);
    if (!tween) return;
    tween->SetEnabled(false);
    // Starting from the present position lets a new slide take over smoothly from an unfinished
    // one.
    tween->from = tween->transform()->localPosition();
    tween->to = {gap * float(curBoard_), 0, 0};
    tween->ResetToBeginning();
    tween->PlayForward();
}

void SlideBoard::PrevBoard() {
    --curBoard_;
    SetBoard();
}

void SlideBoard::NextBoard() {
    ++curBoard_;
    SetBoard();
}

void SlideBoard::RefreshBoard() {
    Refresh.Invoke();
    SetBoard();
}

} // namespace Game
