/*
 * Looks up the key's text and puts it on the TextGraphic of the same object. An empty key leaves
 * the label as it is.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/ui/TextGraphic.h"

namespace Engine::UI {

void LocalizedText::SetKey(std::string k) {
    key = std::move(k);
    Refresh();
}

void LocalizedText::Refresh() {
    if (key.empty()) return;
    if (auto* t = GetComponent<TextGraphic>()) t->SetText(Localization::Get(key));
}

void LocalizedText::OnEnable() {
    listener_ = Localization::onLanguageChanged.AddListener(this, [this] { Refresh(); });
    // Catches up with a language change that happened while disabled.
    Refresh();
}

void LocalizedText::OnDisable() { Localization::onLanguageChanged.RemoveListener(listener_); }

} // namespace Engine::UI
