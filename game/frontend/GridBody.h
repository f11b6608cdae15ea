#pragma once
// The garage grid of car bodies (type 0 of the parts table).
#include "game/frontend/ButtonBody.h"
#include "game/frontend/GarageGrid.h"

namespace Game {

class GridBody : public GarageGrid<ButtonBody> {
    ROADVEX_TYPE(GridBody)
protected:
    int EntryCount() const override;
};

} // namespace Game
