/*
 * Shows a car's picture and name, taking the car from the current save or from the caller.
 */
#include "game/frontend/CarImage.h"

#include "engine/ui/Atlases.h"
#include "game/core/AssetCarSave.h"
#include "game/core/CatalogueTables.h"
#include "game/core/MnAssets.h"

namespace Game {

void CarImage::Set() {
    auto* assets = MnAssets::Find();
    auto* save = assets ? assets->currentCarSave() : nullptr;
    if (save) Show(save->id, carImage.Get(), carName.Get());
}

void CarImage::Show(uint8_t car, Engine::UI::Image* image, Engine::UI::TextGraphic* name) {
    // The picture needs only the id, so it is set even when the parts table is missing; the name
    // then stays unchanged.
    if (image) image->sprite = Engine::UI::Atlases::FindSprite("Menu/body_" + std::to_string(car));
    auto* assets = MnAssets::Find();
    if (name && assets && assets->dbParts)
        if (auto* body = assets->dbParts->GetByID(0, car)) name->SetText(body->assetName);
}

} // namespace Game
