/*
 * Refreshes the upgrade and nitro marks, then hides the purchase buttons and leaves Select shown
 * and enabled.
 */
#include "game/frontend/GridUpgrade.h"

#include "game/frontend/MnUiGarage.h"

namespace Game {

void GridUpgrade::UpdateButtons() {
    for (auto& b : buttons)
        if (b) b->SetMarks();
    if (nosButton) nosButton->SetMarks();
    if (auto* ui = MnUiGarage::Find()) {
        ui->DisableGarageButtons();
        ui->EnableSelect();
        ui->ShowSelect();
    }
}

} // namespace Game
