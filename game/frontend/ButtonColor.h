#pragma once
// One paint of the garage grid; its swatch is tinted with the paint's tint colour.
#include "game/frontend/GaragePartButton.h"

namespace Game {

class ButtonColor : public GaragePartButton {
    ROADVEX_TYPE(ButtonColor)
public:
    void SetButton() override;

protected:
    const char* SubType() const override { return "ButtonColor"; }
    std::optional<std::vector<bool>>& Owned(AssetCarSave& save) const override { return save.colors; }
    uint8_t& Current(AssetCarSave& save) const override { return save.curColor; }
    const char* BuildLog() const override { return "BuildColor"; }
    void UpdateGrid() const override;
};

} // namespace Game
