/*
 * Opens one of two panels for a message or a question. Each opening switches both panels off,
 * blanks the header and accept labels, replaces the click callbacks and then switches its panel
 * on. Text written before Show is therefore lost, except in the message label.
 */
#include "game/core/MnPopup.h"

namespace Game {

// A closed menu switch has hidden its own object; opening shows it and enables the switch.
void MnPopup::Switch(const Engine::Ref<MenuRefs>& panel, bool on) {
    if (!panel) return;
    if (on) panel->gameObject()->SetActive(true);
    panel->SetEnabled(on);
}

void MnPopup::SetCallbacks(const Engine::Ref<DelegateWidget>& button, Callbacks delegs) {
    if (!button) return;
    // Drops the callbacks of the previous popup, which would otherwise run again on this click. An
    // empty list leaves the button with none, and empty functions are skipped.
    button->onClick.RemoveAllListeners();
    for (auto& d : delegs)
        if (d) button->onClick.AddListener(std::move(d));
}

void MnPopup::SetText(const Engine::Ref<Engine::UI::TextGraphic>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void MnPopup::DisableAll() {
    Switch(refPopup0, false);
    Switch(refPopup1, false);
}

void MnPopup::ResetDefault() {
    SetText(headerLabel, "");
    SetText(acceptLabel, "");
}

// Leaves the decline button's callbacks as they were, since only the accept button's are replaced.
void MnPopup::Show(Callbacks delegs) {
    DisableAll();
    ResetDefault();
    SetCallbacks(acceptButton, std::move(delegs));
    Switch(refPopup0, true);
}

void MnPopup::Show(Callbacks acceptDelegs, Callbacks declineDelegs) {
    DisableAll();
    ResetDefault();
    SetCallbacks(acceptButton, std::move(acceptDelegs));
    SetCallbacks(declineButton, std::move(declineDelegs));
    Switch(refPopup1, true);
}

void MnPopup::ShowMessage(const std::string& header, const std::string& message) {
    DisableAll();
    ResetDefault();
    // Has to follow ResetDefault, which blanks the header.
    SetText(headerLabel, header);
    SetText(infoLabel, message);
    SetCallbacks(acceptButton, {});
    SetCallbacks(declineButton, {});
    Switch(refPopup0, true);
}

} // namespace Game
