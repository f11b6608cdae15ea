#pragma once
// Single-line text entry: typed UTF-8 text, backspace by code point, a length limit in code
// points, password masking, and an end-of-edit event on Return, Escape or losing focus.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class TextGraphic;
class Graphic;

class InputField : public Selectable {
    ROADVEX_TYPE(InputField)
public:
    enum class ContentType { Standard, Password, IntegerNumber, EmailAddress };
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    Ref<TextGraphic> textComponent;
    Ref<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // What the label shows (masked for passwords).
    std::string DisplayText() const;

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kKeys | kClick; }
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnPointerClick(const PointerEventData&) override { ActivateInputField(); }
    bool OnKey(KeyCode key) override;
    void OnTextInput(const std::string& utf8) override;
    void OnEnable() override;

private:
    void Show();
    bool Accepts(const std::string& cp) const;
    std::string text_;
    bool focused_ = false;
};

} // namespace Engine::UI
