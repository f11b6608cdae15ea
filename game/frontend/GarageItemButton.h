#pragma once
// What the body, colour and wheel buttons share: the marks, the tap and the select chain.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Game {

class GarageItemButton : public Engine::Component {
    ROADVEX_TYPE(GarageItemButton)
public:
    using Obj = Engine::Ref<Engine::GameObject>;

    uint8_t index = 0;
    Engine::Ref<Engine::UI::Image> assetSprite;
    std::string spriteName;  // the generated sprite the button shows ("body_3", "Wh_1")
    Obj selectionMark, lockMark;

    virtual void SetButton() = 0;
    virtual void SetMarks() = 0;
    virtual void BuildSelection() = 0;
    virtual void SelectionButtons() = 0;
    // The tap: preview, then save when the player may use the item.
    virtual void Select() = 0;
    virtual void BuyButtonDeleg() = 0;

    void AutoSelect();
    void SetSelect();

protected:
    virtual const char* SubType() const = 0;
    static void Show(const Obj& o, bool on) {
        if (o) o->SetActive(on);
    }
    // Takes the price in cash; false (and the wallet's own popup) when it cannot be paid.
    static bool Pay(int32_t price);
    // Grants the item (saving it) and then charges for it, so a game killed between the two saves
    // never keeps the money without the item; false, with the wallet's popup, when cash is short.
    static bool Buy(int32_t price, const std::function<void()>& grant);
};

} // namespace Game
