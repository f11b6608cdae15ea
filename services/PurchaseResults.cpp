/*
 * Turns store results into ownership, currency and popups. A one-time product goes through
 * NonConsumableSuccess, which filters repeats and foreign ids before Offer grants the car and
 * closes the offer popup. A consumable reaches PurchaseButton, whose OnSuccess credits the wallet
 * and then shows the same amounts as text. The messages share StorePopup, which shows nothing when
 * no popup manager exists.
 */
#include "services/PurchaseResults.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "game/core/AssetCarSave.h"
#include "game/core/MnAssets.h"
#include "game/core/MnDebug.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/Player.h"
#include "game/frontend/MnUiMain.h"

namespace Services {

using Engine::Localization;

namespace {
void StorePopup(const std::string& text) {
    if (auto* popup = Game::MnPopup::ins()) popup->ShowMessage(Localization::Get("Store"), text);
}
} // namespace

void MnProducts::NonConsumableSuccess(const std::string& value) {
    // The grant needs the player record, the assets and the main menu in place. A set Offer flag
    // ends the call here, so a repeated result changes nothing.
    if (!Game::Player::IsCached() || !Game::MnAssets::Find() || !Game::MnUiMain::Find() || Game::Player::ins().Offer) return;
    std::string lower = value;
    // The search ignores case: "Special_OFFER" becomes "special_offer" and matches. The unsigned
    // char matters because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("offer") != std::string::npos) Offer();
}

void MnProducts::Offer() {
    auto* assets = Game::MnAssets::Find();
    auto* entry = assets && assets->carSaves ? assets->carSaves->GetByID(kOfferCar) : nullptr;
    auto* car = dynamic_cast<Game::AssetCarSave*>(entry);
    // The table answers its first entry for an unknown id.
    if (!car || car->id != kOfferCar) {
        // Leaving before the flag is set keeps the offer open for a later grant.
        Engine::Debug::LogError("Offer: there is no save of car " + std::to_string(kOfferCar) + "; nothing granted");
        return;
    }
    // One save: the car's save writes the record with the flag, so a kill cannot split them.
    Game::Player::ins().Offer = true;
    car->owned = true;
    car->Save(false);
    if (auto* menu = Game::MnUiMain::Find()) {
        Game::MnUiMain::Show(menu->refPopups, false);
        Game::MnUiMain::Show(menu->refPopupOffer, false);
    }
}

void MnPurchase::Setup() { Game::MnDebug::Log("Setup MnPurchase"); }

void MnPurchase::RestoreSuccessPopup(bool value) {
    StorePopup(Localization::Get(value ? "RestoreSuccessful" : "RestoreFailed"));
}

void PurchaseButton::TryPurchase() { StorePopup(Localization::Get("Waiting")); }

void PurchaseButton::OnPurchaseFinish(bool value) {
    if (value) OnSuccess();
    else OnFail();
}

void PurchaseButton::TryRestore(bool value) {
    // A failed restore stays silent here, unlike a failed purchase, which shows a popup.
    if (value) OnSuccess();
}

std::string PurchaseButton::SuccessText() const {
    std::string text;
    if (cash > 0) text += Localization::GetFormat("YouPurchased0Cash", cash);
    if (gold > 0) text += "\n" + Localization::GetFormat("YouPurchased0Gold", gold);
    return text;
}

void PurchaseButton::OnSuccess() {
    if (auto* wallet = Game::MnPlayer::ins()) {
        if (cash > 0) wallet->AddCash(cash, false, 0, true);
        if (gold > 0) wallet->AddGold(gold, false, 0);
    }
    StorePopup(SuccessText());
}

void PurchaseButton::OnFail() { StorePopup(Localization::Get("PurchaseFailed")); }

} // namespace Services
