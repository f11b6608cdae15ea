/*
 * Slides the career pages by replaying one tween towards the place of curBoard. The opening,
 * closing and paging methods must set curBoard before they call SetBoard, which reads it.
 */
#include "game/frontend/LevelSelectionBoard.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Game {

void LevelSelectionBoard::SetBoard() {
    if (!tween) return;
    // Every page has its own place (page 2 used to sit on page 0).
    tween->from = tween->transform()->localPosition();
    tween->to = {PagePosition(curBoard), 0, 0};
    // The tween may have played before, so it is rewound to the start point just taken from the
    // panel's present place; a slide cut short goes on without a jump.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void LevelSelectionBoard::OpenBoard() {
    curBoard = 0;
    if (nextButton) nextButton->SetActive(true);
    if (prevButton) prevButton->SetActive(false);
    Refresh.Invoke();
    SetBoard();
}

void LevelSelectionBoard::CloseBoard() {
    curBoard = -1;
    if (prevButton) prevButton->SetActive(false);
    if (nextButton) nextButton->SetActive(false);
    SetBoard();
}

void LevelSelectionBoard::Buttons() {
    if (prevButton) prevButton->SetActive(curBoard > 0);
    if (nextButton) nextButton->SetActive(curBoard < maxBoard);
}

void LevelSelectionBoard::NextBoard() {
    // Clamped: on the last page another step leaves the board where it is.
    curBoard = std::min(curBoard + 1, maxBoard);
    Buttons();
    SetBoard();
}

void LevelSelectionBoard::PrevBoard() {
    curBoard = std::max(curBoard - 1, 0);
    Buttons();
    SetBoard();
}

} // namespace Game
