/*
 * Reads the unlocked state on enable, shows it through the item, buy button and price label, and
 * turns it on once the wallet has accepted the payment.
 */
#include "game/core/PlayerPrefsUnlockButton.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/MnPlayer.h"
#include "game/core/WidgetCollider.h"

namespace Game {

using Engine::PlayerPrefs;

void PlayerPrefsUnlockButton::OnEnable() {
    _bool = PlayerPrefs::GetInt(key, _bool ? 1 : 0) != 0;
    SetButton();
}

void PlayerPrefsUnlockButton::SetButton() {
    if (unlockedCollider) WidgetCollider::SetEnabled(unlockedCollider.Get(), _bool);
    if (unlockButton) unlockButton->SetActive(!_bool);
    if (priceLabel) priceLabel->SetText(std::to_string(price));
}

void PlayerPrefsUnlockButton::TryBuy() {
    // A negative price would pay the player for "buying".
    if (price < 0) {
        Engine::Debug::LogError("PlayerPrefsUnlockButton '" + key + "': price " + std::to_string(price) + " refused");
        return;
    }
    auto* wallet = MnPlayer::ins();
    // Payment comes first: without a wallet, or when AddCash returns false, nothing is marked or
    // stored. A price of 0 passes the check above and still goes through the wallet.
    if (!wallet || !wallet->AddCash(-price, false, 0, true)) return;
    _bool = true;
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
    SetButton();
}

void PlayerPrefsUnlockButton::Save() {
    PlayerPrefs::SetInt(key, _bool ? 1 : 0);
    PlayerPrefs::Save();
}

} // namespace Game
