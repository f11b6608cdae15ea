#pragma once
// The garage grid of paints of the colour table.
#include "game/frontend/ButtonColor.h"
#include "game/frontend/GarageGrid.h"

namespace Game {

class GridColor : public GarageGrid<ButtonColor> {
    ROADVEX_TYPE(GridColor)
protected:
    int EntryCount() const override;
};

} // namespace Game
