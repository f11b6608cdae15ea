#pragma once
// The garage's screen objects: sub-menus, price display, Buy/Upgrade/Select and the gift label.
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/Singleton.h"

namespace Game {

class PowersPanel;
class GridBody;
class GridColor;
class GridWheel;
class GridUpgrade;

class MnUiGarage : public Utilities::Singleton<MnUiGarage> {
    ROADVEX_TYPE(MnUiGarage)
public:
    using Obj = Engine::Ref<Engine::GameObject>;

    Engine::Ref<Engine::UI::Selectable> selectButton;  // the touch area; its object shows apart from it
    Engine::Ref<Engine::UI::TextGraphic> coinPriceLabel;
    Obj coinPriceObj, buyButton, upgradeButton, giftLabelObj;
    Engine::Ref<Engine::UI::TextGraphic> giftLabel;
    Obj refMain, refGarage, refBodyMenu, refColorMenu, refWheelMenu, refUpgradeMenu;
    Engine::Ref<PowersPanel> powersPanel;
    Engine::Ref<GridBody> gridBody;
    Engine::Ref<GridWheel> gridWheel;
    Engine::Ref<GridColor> gridColor;
    Engine::Ref<GridUpgrade> gridUpgrade;

    void Start() override;
    void DisableGarageButtons();
    void DisableAll();
    void Connect();

    // The price display with Buy (or Upgrade) and its callback.
    void OfferPurchase(int price, bool upgrade, std::function<void()> purchase);
    void EnableSelect();
    // The Select object shows even while its touch area is off.
    void ShowSelect();
    // Opens one sub-menu (body, colour, wheel or upgrade): the unpaid preview goes first, back
    // to the saved car, and the sub-menu's buttons are refreshed before they show.
    void OpenMenu(const Obj& menu);
    // The menu's Garage button: the main objects go, the garage opens on its body menu.
    void OpenGarage();

    static void Show(const Obj& o, bool on) {
        if (o) o->SetActive(on);
    }
};

} // namespace Game
