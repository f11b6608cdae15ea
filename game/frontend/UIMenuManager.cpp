/*
 * Runs the start-up steps of the menu scene and spends the back key. Start refreshes the UI
 * camera, runs the version gate and hands the language to the sound manager; the gate compares the
 * version stored in Player with the running one and either asks the player to leave or records a
 * first run. Update turns Escape into closing one dialog, popup or panel, and the frame of that
 * press is kept so that BackKeyTaken can tell other screens about it.
 */
#include "game/frontend/UIMenuManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/LinkOpener.h"
#include "game/core/MnDebug.h"
#include "game/core/Player.h"
#include "utilities/core/Settings.h"
#include "utilities/core/SettingsManagerBase.h"
#include "utilities/audio/SoundManagerBase.h"
#include "utilities/ui/UIBase.h"
#include "utilities/ui/UIDialogBox.h"
#include "utilities/ui/UIManagerBase.h"

namespace Game {

using Engine::Application;

void UIMenuManager::Start() {
    SetCamera();
    if (firstInstallCheck) FirstInstallCheck();
    if (auto* sound = Utilities::Audio::SoundManagerBase::Find()) {
        std::string code = Engine::Localization::languageCode();
        // "en" becomes "EN"; the unsigned char parameter matters because toupper is undefined for
        // most negative values.
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        sound->SetLanguage(code);
    }
}

void UIMenuManager::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) CheckBackButton();
}

void UIMenuManager::SetCamera() {
    // Our UI cameras only draw on top of the scene; toggling the object re-registers it.
    if (!uiCamera) return;
    uiCamera->SetActive(false);
    uiCamera->SetActive(true);
}

void UIMenuManager::FirstInstallCheck() {
    if (IsBannedVersion()) {
        auto* panels = Utilities::UI::UIManagerBase::Find();
        if (!panels) {
            MnDebug::Log(std::string("Refused version: ") + kBannedMessage);
            return;
        }
        // The button opens the market page and quits. The version is not recorded on this path, so
        // a later start still finds the refused one.
        panels->ShowDialog(
            "Warning", kBannedMessage,
            [] {
                auto* settings = dynamic_cast<Utilities::Settings*>(Utilities::SettingsManagerBase::Current());
                if (settings) Engine::Sdk::LinkOpener::Open(settings->urlMarket);
                Application::Quit();
            },
            Engine::Localization::Get("Ok"), nullptr, true);
        return;
    }
    // Recorded only once the gate passed: recording first would overwrite a refused version.
    CheckVersionChanges();
    ShowAppleATT();
}

bool UIMenuManager::IsBannedVersion(const std::string& identifier, const std::string& recorded, const std::string& running) {
    if (identifier.find("china") != std::string::npos) return false;
    static constexpr std::array<const char*, 6> refused{"1.0.0", "1.0.1", "1.0.2", "1.0.3", "1.0.4", "1.0.5"};
    // With "1.0.3" recorded, a running "1.0.6" is refused but a running "1.0.3" passes, so it is
    // the step away from a listed version that is stopped. A record outside the list passes.
    if (recorded == running) return false;
    return std::find(refused.begin(), refused.end(), recorded) != refused.end();
}

bool UIMenuManager::IsBannedVersion() const {
    return IsBannedVersion(Application::identifier(), Player::ins().Version, Application::version());
}

bool UIMenuManager::CheckVersionChanges() {
    bool first = Player::IsFirstRun("FirstRunVersionCheck");
    auto& player = Player::ins();
    if (first) {
        player.Version = Application::version();
        player.Build = Application::buildNumber();
        Player::Save(false, false);
    }
    // A first run is not a change: it stores the version and returns false. On later runs a
    // difference is only reported, and the stored version stays.
    return player.Version != Application::version() && !first;
}

int UIMenuManager::GetOnlinePlayers() const {
    auto draw = [](int lo, int hi) { return Engine::Random::Range(lo, hi); };
    int count;
    if (Engine::PlayerPrefs::HasKey("OnlinePlayers")) {
        count = Engine::PlayerPrefs::GetInt("OnlinePlayers") + draw(-500, 500);
    } else {
        count = draw(minOnline, maxOnline);
        Engine::PlayerPrefs::SetInt("OnlinePlayers", count);
    }
    // With the default limits, a stored 59800 and a draw of 400 give 60200, so the answer is
    // redrawn between 59500 and 60000. The stored count stays as it was first drawn.
    if (count > maxOnline) return draw(maxOnline - 500, maxOnline);
    if (count < minOnline) return draw(minOnline, minOnline + 500);
    return count;
}

bool UIMenuManager::CheckBackButton() {
    bool closed = false;
    auto* dialogs = Utilities::UI::UIDialogBox::Find();
    auto* panels = Utilities::UI::UIManagerBase::Find();
    // One press closes one thing, dialogs before popups before panels.
    if (dialogs && dialogs->lastDialog) {
        dialogs->DestroyLast();
        closed = true;
    } else if (popupInScreen) {
        popupInScreen->Hide();
        popupInScreen = {};
        closed = true;
    } else if (panels) {
        auto& loaded = panels->loadedPanels;
        loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [](auto& p) { return !p; }), loaded.end());
        // With a single live panel left nothing is closed, and the press stays free for the
        // screen's own back button.
        if (loaded.size() > 1) {
            loaded.back()->SetActive(false);
            closed = true;
        }
    }
    if (closed) takenFrame_ = Engine::Time::frameCount();
    return closed;
}

bool UIMenuManager::BackKeyTaken() { return takenFrame_ == Engine::Time::frameCount(); }

void UIMenuManager::ShowAppleATT() { Utilities::SettingsManagerBase::ins(); }

} // namespace Game
