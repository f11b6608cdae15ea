/*
 * Fills a popup object with the store's buttons and records them in the UIStore component it adds
 * there. The build walks the product table once, makes a card per product and appends product,
 * button and flag to the screen's list in table order; the restore entry comes last, with an empty
 * product and its flag set. Amounts and prices are left blank here, under fixed label names.
 */
#include "content/scenes/store/StorePopup.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/frontend/StoreManager.h"
#include "game/frontend/UIStore.h"

using namespace Engine;
using namespace Content::UIKit;

namespace Content {

namespace {
UI::Button* ProductCard(GameObject* parent, const std::string& name, const std::string& title, Vector2 pos) {
    auto* card = Node(name, parent, pos, {250, 190});
    Panel(card, Colors::panelLight);
    Label("Title", card, title, 20, {0, 70}, {240, 30}, UI::TextAnchor::MiddleCenter, Colors::muted);
    Label("ItemName", card, "", 30, {0, 30}, {240, 40}, UI::TextAnchor::MiddleCenter, Colors::accent);
    Label("ItemName2", card, "", 20, {-60, -8}, {110, 30});
    Label("ItemName3", card, "", 20, {60, -8}, {110, 30}, UI::TextAnchor::MiddleCenter, Colors::ok);
    Label("VehicleName", card, "", 18, {0, -8}, {240, 30});
    auto* buy = Node("btnBuy", card, {0, -62}, {200, 48});
    Panel(buy, Colors::accent, "Pill");
    Label("txtPrice", buy, "", 22, {0, 0}, {200, 48});
    // The button sits on the card itself, so the card's whole 250 by 190 area is the click target;
    // "btnBuy" is just a painted pill inside it.
    return card->AddComponent<UI::Button>();
}
} // namespace

Game::UIStore* BuildStorePopup(GameObject* popup) {
    auto* screen = popup->AddComponent<Game::UIStore>();
    auto products = Game::StoreManager::ins()->Products;
    for (size_t i = 0; i < products.size(); ++i) {
        auto& p = products[i];
        // Four cards to a row, 260 apart across and 200 apart down: i = 5 is column 1 of row 1, so
        // x = -130 and y = -90.
        Vector2 pos{-390.0f + float(i % 4) * 260.0f, 110.0f - float(i / 4) * 200.0f};
        screen->buttons.push_back({p, ProductCard(popup, "btn_Store_" + p.marketId(), p.name, pos), false});
    }
    auto* restore = Node("btn_Store_Restore", popup, {0, -300}, {240, 48});
    Panel(restore, Colors::panel, "Pill");
    Label("Caption", restore, "Restore", 20, {0, 0}, {240, 48});
    screen->buttons.push_back({{}, restore->AddComponent<UI::Button>(), true});
    // No first-purchase reward is granted anywhere, so its banner never shows.
    auto* reward = Node("pnl_Store_FirstReward", popup, {0, 290}, {400, 40});
    screen->txtFirstPurchaseReward = Label("txtFirstPurchaseReward", reward, "", 20, {0, 0}, {400, 40});
    reward->SetActive(false);
    return screen;
}

} // namespace Content
