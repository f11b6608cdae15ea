#pragma once
// An on/off widget; the check graphic shows while it is on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Graphic;

class Toggle : public Selectable {
    ROADVEX_TYPE(Toggle)
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(const PointerEventData&) override;
    void OnEnable() override;

private:
    void ShowState();
    bool isOn_ = false;
};

} // namespace Engine::UI
