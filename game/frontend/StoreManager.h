#pragma once
// The lasting store manager: holds the product table, makes the purchasing store and runs the
// grants, so a grant survives the scene it was bought in. The platform adapters hook in through
// the static slots below; a slot left empty means that adapter is absent and its step is skipped.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/sdk/Purchasing.h"
#include "game/frontend/IStore.h"
#include "game/frontend/StoreProduct.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

enum class MarketPlatform { IAP = 0, Huawei = 1 };

class StoreManager : public Utilities::SingletonDD<StoreManager> {
    ROADVEX_TYPE(StoreManager)
public:
    bool autoInit = true;
    MarketPlatform selectedPlatform = MarketPlatform::IAP;
    std::string defaultCurrency = "$";
    bool debugLogs = false;
    std::vector<StoreProduct> Products = StoreProduct::LoadTable();

    static inline std::shared_ptr<IStore> selectedStore;
    static IStore* store() { return selectedStore.get(); }

    // The selected store as a T; nothing when none is selected. A selected store of another
    // type is a caller's mistake and throws std::bad_cast rather than passing for "none".
    template <class T>
    static std::shared_ptr<T> GetStore() {
        if (!selectedStore) return nullptr;
        auto s = std::dynamic_pointer_cast<T>(selectedStore);
        if (!s) throw std::bad_cast();
        return s;
    }

    // Adapter slots: games-service readiness (runs the action once signed in, otherwise only
    // starts the sign-in), analytics, purchase results, adverts.
    static inline std::function<void(std::function<void()>)> socialInitialized;
    static inline std::function<bool()> socialSignedIn;
    static inline std::function<void(const std::string& parameter, const std::string& value)> storeSectionEvent;
    static inline std::function<void(const std::string& marketId)> nonConsumableSuccess;
    static inline std::function<void(bool disabled)> adDisable;
    static inline std::function<void(bool success)> restoreSuccessPopup;

    void Start() override;
    void Init();
    void IsInited(const std::function<void()>& action);
    void SetProductPrices(const std::function<void(const Engine::Sdk::Product&)>& callback);

    const StoreProduct* FindByMarketId(const std::string& id) const;
    // True while the record holds a granted no-ads product.
    static bool OwnsNoAds();

    // Grants a pending receipt after a second; the whole effect reaches the record in one save.
    void QueueGrant(const StoreProduct& product, const std::string& transactionId);
    int grantsWaiting() const { return grantsWaiting_; }
    // Runs `then` once the games service reports itself ready; signed out, it only starts the sign-in.
    void WaitForSocial(std::function<void()> then);
    // A second after a restore: the waiting message goes and the result is shown once.
    void ShowRestoreResult(bool success);

private:
    Engine::Routine GrantLater(StoreProduct product, std::string transactionId);
    void Grant(const StoreProduct& product, const std::string& transactionId);
    Engine::Routine RestoreResultLater(bool success);
    int grantsWaiting_ = 0;
};

} // namespace Game
