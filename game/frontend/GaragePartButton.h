#pragma once
// A paint or wheel button: priced items are locked until the working copy owns them.
#include <optional>
#include <vector>

#include "game/core/AssetCarSave.h"
#include "game/frontend/GarageItemButton.h"
#include "game/race/AssetBaseM.h"

namespace Game {

class GaragePartButton : public GarageItemButton {
    ROADVEX_TYPE(GaragePartButton)
public:
    Engine::Ref<AssetBaseM> asset;

    void SetMarks() override;
    void BuildSelection() override;
    void SelectionButtons() override;
    void Select() override;
    void BuyButtonDeleg() override;

protected:
    virtual std::optional<std::vector<bool>>& Owned(AssetCarSave& save) const = 0;
    virtual uint8_t& Current(AssetCarSave& save) const = 0;
    virtual const char* BuildLog() const = 0;
    virtual void UpdateGrid() const = 0;
    bool OwnedNow() const;
};

} // namespace Game
