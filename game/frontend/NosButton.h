#pragma once
// The nitro tank: a quarter per purchase, and a tank above three quarters is topped up to full.
#include "engine/core/Component.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class NosButton : public Engine::Component {
    ROADVEX_TYPE(NosButton)
public:
    Engine::Ref<Engine::UI::TextGraphic> valueLabel;
    float curValue = 0;
    float fillAmount = 0.25f;
    int price = 5000;  // until first refreshed

    void SetButton() { SetMarks(); }
    void SetMarks();
    void SelectionButtons();
    void Select() { SelectionButtons(); }
    void UpButtonDeleg();

    // What the next purchase adds to a tank at `tank`.
    static float FillFor(float tank) { return tank > 0.75f ? 1.0f - tank : 0.25f; }
    // ceil(fill x 7500) in single precision: 1,875 a quarter, 1,500 at 0.8, 1,801 at 0.76.
    static int PriceFor(float fill);
};

} // namespace Game
