#pragma once
// The main menu scene's manager: menu camera, the start-up version gate, the sound language, and
// the device back key for the panel framework's dialogs, popups and panels.
#include <string>

#include "engine/core/GameObject.h"
#include "utilities/core/Singleton.h"

namespace Utilities::UI { class UIBase; }

namespace Game {

class UIMenuManager : public Utilities::Singleton<UIMenuManager> {
    ROADVEX_TYPE(UIMenuManager)
public:
    bool firstInstallCheck = true;
    Engine::Ref<Engine::GameObject> uiCamera;
    Engine::Ref<Engine::GameObject> connectingPanel;
    int maxOnline = 60000;
    int minOnline = 50000;
    Engine::Ref<Utilities::UI::UIBase> popupInScreen;

    static constexpr const char* kBannedMessage = "You cannot update from version 1.0.5 and below";

    void Start() override;
    void Update() override;

    void SetCamera();
    void FirstInstallCheck();
    bool IsBannedVersion() const;
    // The rule itself, for any identifier and versions.
    static bool IsBannedVersion(const std::string& identifier, const std::string& recorded, const std::string& running);
    bool CheckVersionChanges();
    int GetOnlinePlayers() const;
    // True when the press closed a dialog, a popup or a panel.
    bool CheckBackButton();
    void ShowAppleATT();

    // One back-key press does one thing: a screen's back button asks whether this frame's press
    // was already spent on closing something.
    static bool BackKeyTaken();

private:
    static inline int takenFrame_ = -1;
};

} // namespace Game
