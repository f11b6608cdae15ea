/*
 * Supplies the wheel-specific fields and names that the shared part button works with.
 */
#pragma once
// One set of wheels of the garage grid.
#include "game/frontend/GaragePartButton.h"

namespace Game {

class ButtonWheel : public GaragePartButton {
    ROADVEX_TYPE(ButtonWheel)
public:
    void SetButton() override;

protected:
    const char* SubType() const override { return "ButtonWheel"; }
    // Returned by reference, so a caller can change the wheel list in the save itself.
    std::optional<std::vector<bool>>& Owned(AssetCarSave& save) const override { return save.wheels; }
    uint8_t& Current(AssetCarSave& save) const override { return save.curWheel; }
    const char* BuildLog() const override { return "BuildWheel"; }
    void UpdateGrid() const override;
};

} // namespace Game
