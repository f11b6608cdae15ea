/*
 * Holds the subscription, advert and gift-date rules in the player record, and passes purchases on
 * to StoreManager, which runs the grants.
 */
#include "game/frontend/StoreBase.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Player.h"
#include "engine/io/PlayerPrefs.h"
#include "game/frontend/StoreManager.h"

namespace Game {

namespace {
// A month is a fixed 30 days, not a calendar month: from 1 March it gives 31 March.
Engine::DateTime AddMonth(Engine::DateTime t) { return t.AddSeconds(30.0 * 86400.0); }
} // namespace

void StoreBase::Log(const std::string& line) const {
    if (debugLogs) Engine::Debug::Log(line);
}

void StoreBase::Buy(const StoreProduct& product, const std::string& transactionId) {
    if (auto* m = StoreManager::ins()) m->QueueGrant(product, transactionId);
}

void StoreBase::SetSubscription(bool status) {
    // A subscription is not switched on before the store is initialised, but switching it off is
    // accepted at any time.
    if (status && !IsInited) return;
    auto& player = Player::ins();
    if (status) {
        player.Store.AdDisabled = true;
    } else if (!player.Store.StarterKit && !StoreManager::OwnsNoAds()) {
        // Adverts come back only when nothing else the player paid for keeps them off.
        player.Store.AdDisabled = false;
    }
    if (StoreManager::adDisable) StoreManager::adDisable(player.Store.AdDisabled);
    if (Engine::Application::isEditor()) player.Store.SubscriptionNextGiftTime = AddMonth(Engine::DateTime::UtcNow());
    player.Store.Subscription = status;
    Player::Save(false, false);
}

// Does nothing until the gift date has passed. For a subscriber the next date counts from now, not
// from the missed date, so a player away for 70 days gets one gift check rather than two. Without
// a subscription the date stays put and just the check flag is cleared.
void StoreBase::ControlGifts(Engine::DateTime now, std::function<void()> onComplete) {
    auto& player = Player::ins();
    if (!IsInited || !(now > player.Store.SubscriptionNextGiftTime)) return;
    if (player.Store.Subscription) {
        player.Store.SubscriptionNextGiftTime = AddMonth(now);
        player.Store.SubscriptionCheckGift = true;
        Player::Save(false, false);
        if (onComplete) onComplete();
    } else {
        player.Store.SubscriptionCheckGift = false;
        Player::Save(false, false);
    }
}

void StoreBase::SetGiftsTestTime() {
    auto& player = Player::ins();
    player.Store.SubscriptionNextGiftTime = Engine::DateTime::UtcNow();
    player.Store.SubscriptionCheckGift = true;
    Player::Save(false, false);
}

void StoreBase::SetNextGiftVehicle() { Engine::PlayerPrefs::SetInt("UltimateNextVehicle", Engine::Random::Range(0, 4)); }

} // namespace Game
