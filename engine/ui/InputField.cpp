/*
 * Edits a text through two filtered entry points, SetText for code and OnTextInput for typing.
 * Both split the input into code points, drop those Accepts refuses and stop at the limit. A
 * change to the text is stored, shown through Show, and then announced, so listeners see the label
 * already updated. Typing and keys work only while focused_ is set.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGraphic.h"

namespace Engine::UI {

namespace {
// Splits UTF-8 into code points; a malformed byte stands alone.
std::vector<std::string> CodePoints(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = 1;
        // A wrong continuation byte cuts the piece to the lead byte alone, and scanning resumes at
        // the very next byte. No input byte is lost.
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) { n = 1; break; }
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
} // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

bool InputField::Accepts(const std::string& cp) const {
    if (cp.size() == 1) {
        unsigned char c = static_cast<unsigned char>(cp[0]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c >= 0x80) return false;  // a lone byte from broken UTF-8
        if (contentType == ContentType::IntegerNumber) return (c >= '0' && c <= '9') || (c == '-' && text_.empty());
        if (contentType == ContentType::EmailAddress) return c != ' ';
    } else if (contentType == ContentType::IntegerNumber) {
        return false;
    }
    return true;
}

void InputField::SetText(const std::string& value) {
    std::string clean;
    int count = 0;
    for (auto& cp : CodePoints(value)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        if (!Accepts(cp)) continue;
        clean += cp;
        ++count;
    }
    // The label and placeholder are refreshed even when the text is the same, but listeners are
    // not called.
    if (clean == text_) { Show(); return; }
    text_ = clean;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string next = text_;
    // The limit covers the whole text: with a limit of 5 and 3 already present, at most 2 more are
    // taken.
    int count = Utf8Length(text_);
    for (auto& cp : CodePoints(utf8)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        if (!Accepts(cp)) continue;
        next += cp;
        ++count;
    }
    if (next == text_) return;
    text_ = next;
    Show();
    onValueChanged.Invoke(text_);
}

bool InputField::OnKey(KeyCode key) {
    if (!focused_) return false;
    if (key == KeyCode::Backspace) {
        if (!text_.empty()) {
            Utf8PopBack(text_);
            Show();
            onValueChanged.Invoke(text_);
        }
        // Backspace counts as used even on an empty text.
        return true;
    }
    if (key == KeyCode::Return || key == KeyCode::Escape) {
        DeactivateInputField();
        return true;
    }
    return false;
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    // Return or Escape ends the edit first; a later deselect finds focused_ false and does not
    // send onEndEdit twice.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

std::string InputField::DisplayText() const {
    if (contentType != ContentType::Password) return text_;
    return std::string(static_cast<size_t>(Utf8Length(text_)), '*');
}

void InputField::Show() {
    if (textComponent) {
        // What the player types is never read as markup.
        textComponent->SetRichText(false);
        textComponent->SetText(DisplayText());
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

} // namespace Engine::UI
