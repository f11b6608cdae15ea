#include "game/core/MnPopup.h"

namespace Game {

void MnPopup::SetCallbacks(const Engine::Ref<Engine::UI::Button>& button, Callbacks delegs) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    for (auto& d : delegs)
        if (d) button->onClick.AddListener(std::move(d));
}

void MnPopup::SetText(const Engine::Ref<Engine::UI::TextGraphic>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void MnPopup::DisableAll() {
    if (refPopup0) refPopup0->SetActive(false);
    if (refPopup1) refPopup1->SetActive(false);
}

void MnPopup::ResetDefault() {
    SetText(headerLabel, "");
    SetText(acceptLabel, "");
}

void MnPopup::Show(Callbacks delegs) {
    DisableAll();
    ResetDefault();
    SetCallbacks(acceptButton, std::move(delegs));
    if (refPopup0) refPopup0->SetActive(true);
}

void MnPopup::Show(Callbacks acceptDelegs, Callbacks declineDelegs) {
    DisableAll();
    ResetDefault();
    SetCallbacks(acceptButton, std::move(acceptDelegs));
    SetCallbacks(declineButton, std::move(declineDelegs));
    if (refPopup1) refPopup1->SetActive(true);
}

void MnPopup::ShowMessage(const std::string& header, const std::string& message) {
    DisableAll();
    ResetDefault();
    SetText(headerLabel, header);
    SetText(infoLabel, message);
    SetCallbacks(acceptButton, {});
    SetCallbacks(declineButton, {});
    if (refPopup0) refPopup0->SetActive(true);
}

} // namespace Game
