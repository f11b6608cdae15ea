#pragma once
// One performance value of the current body: each purchase adds 0.5, up to 1.5.
#include "engine/core/Component.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class ButtonUpgrade : public Engine::Component {
    ROADVEX_TYPE(ButtonUpgrade)
public:
    static constexpr float kStep = 0.5f;
    static constexpr float kMax = 1.5f;

    uint8_t index = 0;  // 0 top speed, 1 acceleration, 2 steering
    Engine::Ref<Engine::UI::TextGraphic> valueLabel;
    float curValue = 0;
    int price = 0;

    void SetButton() { SetMarks(); }
    void SetMarks();
    void SelectionButtons();
    void Select() { SelectionButtons(); }
    void UpButtonDeleg();

    // floor((2v + 0.1 level) x 10000) in single precision: v = 0.39 at level 0 costs 7,799.
    static int Price(float value, float level);
    // "%+0.5", "%+1", "%+1.5", then the localised "Max".
    static std::string Label(float level);
};

} // namespace Game
