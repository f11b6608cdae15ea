#include "game/arena/UiOnlineProfile.h"

#include "engine/ui/Atlases.h"
#include "game/core/MnAssets.h"

namespace Game {

namespace {
// A flag the game does not know shows the default one.
Engine::UI::SpritePtr Flag(const std::string& code) {
    if (auto s = Engine::UI::Atlases::FindSprite("Flags/" + code)) return s;
    return Engine::UI::Atlases::FindSprite("Flags/_Default");
}
} // namespace

void UiOnlineProfile::Set(const OnlineProfile& profile) {
    if (pNameLabel) {
        // Another player's text: shown as typed, never read as markup.
        pNameLabel->SetRichText(false);
        pNameLabel->SetText(profile.pNick);
    }
    if (pFlagSprite) pFlagSprite->sprite = Flag(profile.pFlag);
    if (pCarSprite) pCarSprite->sprite = Engine::UI::Atlases::FindSprite("Cars/body_" + std::to_string(profile.pCar));
    if (pCarLabel) {
        pCarLabel->SetRichText(false);
        std::string name;
        if (auto* assets = MnAssets::ins(); assets && assets->dbParts)
            if (auto* body = assets->dbParts->GetByID(0, profile.pCar)) name = body->assetName;
        pCarLabel->SetText(name);
    }
    if (pPicSprite) pPicSprite->sprite = profile.pPicS;
}

} // namespace Game
