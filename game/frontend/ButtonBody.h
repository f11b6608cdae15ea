#pragma once
// One car body of the garage grid, with selection, lock and gift marks.
#include "engine/ui/TextGraphic.h"
#include "game/core/AssetCarSave.h"
#include "game/frontend/GarageItemButton.h"
#include "game/race/AssetBody.h"

namespace Game {

class ButtonBody : public GarageItemButton {
    ROADVEX_TYPE(ButtonBody)
public:
    Engine::Ref<Engine::UI::TextGraphic> assetName;
    Obj giftMark;
    Engine::Ref<AssetBody> asset;
    AssetCarSave assetSave;

    void SetButton() override;
    void SetMarks() override;
    void BuildSelection() override;
    void SelectionButtons() override;
    void Select() override;
    void BuyButtonDeleg() override;

protected:
    const char* SubType() const override { return "ButtonBody"; }

private:
    bool Usable() const;
};

} // namespace Game
