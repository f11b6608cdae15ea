/*
 * Start launches Run, which either goes straight on when the policy is already accepted or shows
 * the canvas and ends; ContinueButton then carries on from there.
 */
#include "game/core/TermsOfService.h"

#include "game/core/Player.h"
#include "utilities/core/SettingsManagerBase.h"

namespace Game {

void TermsOfService::Start() { StartCoroutine(Run()); }

Engine::Routine TermsOfService::Run() {
    if (startSignIn) startSignIn();
    co_await Engine::WaitForSeconds(kWait);
    if (Player::ins().Policy) {
        LoadNext();
        co_return;
    }
    if (termsOfServiceCanvas) termsOfServiceCanvas->SetActive(true);
    ShowAppleATT();
}

void TermsOfService::ContinueButton() {
    // Set before the save so that the stored record includes it.
    Player::ins().Policy = true;
    Player::Save(false, false);
    LoadNext();
}

void TermsOfService::LoadNext() {
    // Both routes come through here, so the canvas may never have been shown.
    if (termsOfServiceCanvas) termsOfServiceCanvas->SetActive(false);
    if (loader) loader->LoadLevelNo();
}

void TermsOfService::ShowAppleATT() { Utilities::SettingsManagerBase::ins(); }

} // namespace Game
