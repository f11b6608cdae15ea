#pragma once
// The game's own message popup: one button (acknowledge) or two (accept, decline). Callers open
// it and then write the header, message and accept labels themselves. One popup at a time: every
// opening first switches both panels off.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/DelegateWidget.h"
#include "game/core/MenuRefs.h"
#include "utilities/core/Singleton.h"

namespace Game {

class MnPopup : public Utilities::Singleton<MnPopup> {
    ROADVEX_TYPE(MnPopup)
public:
    using Callbacks = std::vector<std::function<void()>>;

    // A click on a button runs its relay's click list.
    Engine::Ref<DelegateWidget> acceptButton;
    Engine::Ref<DelegateWidget> declineButton;
    Engine::Ref<Engine::UI::TextGraphic> headerLabel;
    Engine::Ref<Engine::UI::TextGraphic> infoLabel;
    Engine::Ref<Engine::UI::TextGraphic> acceptLabel;
    Engine::Ref<MenuRefs> refPopup0;  // one button
    Engine::Ref<MenuRefs> refPopup1;  // two buttons

    void DisableAll();
    // The message label keeps its text; callers overwrite it.
    void ResetDefault();
    void Show(Callbacks delegs = {});
    void Show(Callbacks acceptDelegs, Callbacks declineDelegs);
    void ShowMessage(const std::string& header, const std::string& message);

private:
    static void SetCallbacks(const Engine::Ref<DelegateWidget>& button, Callbacks delegs);
    static void Switch(const Engine::Ref<MenuRefs>& panel, bool on);
    static void SetText(const Engine::Ref<Engine::UI::TextGraphic>& label, std::string text);
};

} // namespace Game
