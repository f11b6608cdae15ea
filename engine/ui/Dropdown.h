#pragma once
// A popup list of options: clicking opens the list under the widget, picking an option sets the
// value, updates the caption and raises onValueChanged.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace Engine { class GameObject; }

namespace Engine::UI {

class TextGraphic;

class Dropdown : public Selectable {
    ROADVEX_TYPE(Dropdown)
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    std::vector<OptionData> options;
    Ref<TextGraphic> captionText;
    float itemHeight = 40;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    // The list as a string-valued choice: the chosen entry's text. A text that is no entry shows
    // the first entry and returns false; the caller keeps its own copy until the player picks.
    std::string stringValue() const;
    bool SetStringValueWithoutNotify(const std::string& text);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's item objects, named "Item <index>: <text>".
    GameObject* listObject() const { return list_.Get(); }

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

private:
    int value_ = 0;
    Ref<GameObject> list_;
};

} // namespace Engine::UI
