#pragma once
// The garage grid of wheel sets (type 1 of the parts table).
#include "game/frontend/ButtonWheel.h"
#include "game/frontend/GarageGrid.h"

namespace Game {

class GridWheel : public GarageGrid<ButtonWheel> {
    ROADVEX_TYPE(GridWheel)
protected:
    int EntryCount() const override;
};

} // namespace Game
