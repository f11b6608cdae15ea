/*
 * Ties the settings window's widgets to the player's save: Refresh copies the save to the widgets,
 * and each widget's handler copies its value back and saves. Quality is the exception, as its new
 * value is stored only after the quality manager reports the change. The window also picks a first
 * flag from the system language and starts the full reset.
 */
#include "game/frontend/SettingsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/ui/Sprite.h"
#include "game/core/ButtonFX.h"
#include "game/core/MnDebug.h"
#include "game/core/MnLoader.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnPopup.h"
#include "game/core/MnQuality.h"
#include "game/core/MnSceneAudio.h"
#include "game/core/Player.h"
#include "game/core/Regions.h"
#include "game/frontend/FlagButton.h"
#include "game/frontend/FlagGrid.h"
#include "engine/core/Localization.h"

namespace Game {

namespace {
// Members reach this helper as Game::Save(), because a plain Save() inside the class means the
// member that writes the save.
PlayerSave* Save() {
    auto* wallet = MnPlayer::ins();
    return wallet ? &wallet->playerSave : nullptr;
}
void SetList(const Engine::Ref<Engine::UI::Dropdown>& list, const std::string& value) {
    // A saved text that is no entry shows the first one; the save keeps it until the player picks.
    if (list) list->SetStringValueWithoutNotify(value);
}
} // namespace

void SettingsWindow::Awake() {
    Refresh();
}

void SettingsWindow::Start() {
    // This fills the widgets again in case the wallet was not there yet in Awake, when Refresh
    // returns early.
    Refresh();
    SetInitialFlag();
}

void SettingsWindow::OnDestroy() {
    // The quality listeners hold a pointer to this window, so they must not outlive it.
    DropQualityHandlers();
}

void SettingsWindow::Refresh() {
    auto* save = Game::Save();
    if (!save) return;
    // Only a stored value of exactly 1 shows as on; the handlers write 1 or 0.
    if (music) music->SetStatus(save->music == 1);
    if (effects) effects->SetStatus(save->effects == 1);
    SetList(control, save->control);
    SetList(quality, save->quality);
    SetList(cam, save->cam);
    if (flag) flag->SetText(FlagButton::RegionName(save->flag));
}

void SettingsWindow::SetInitialFlag() {
    std::string code = Regions::ToRegionCodeISO3(Engine::SystemInfo::systemLanguage());
    // The cast matters because toupper is undefined for negative char values. A code such as "deu"
    // is looked up as "DEU".
    for (auto& c : code) c = char(std::toupper(static_cast<unsigned char>(c)));
    MnDebug::Log("SetInitialFlag: " + code);
    if (Engine::PlayerPrefs::GetInt("FlagSet") != 0) return;
    // The mark is set before the lookup, so the language picks a flag at most once and does not
    // replace the player's own choice at a later start.
    Engine::PlayerPrefs::SetInt("FlagSet", 1);
    auto* grid = FlagGrid::Find();
    auto atlas = grid ? grid->flagAtlas : nullptr;
    if (atlas && atlas->HasSprite(code)) {
        if (auto* save = Game::Save()) save->flag = code;
        // Saved now: waiting for the window's next save lost it when the player quit first.
        Save();
        if (flag) flag->SetText(FlagButton::RegionName(code));
    }
    // This writes the mark to the prefs even when no flag matched.
    Engine::PlayerPrefs::Save();
}

void SettingsWindow::Music() {
    // The toggle's state goes into the save before SetAudio runs, so that the audio is refreshed
    // with the new value already stored.
    if (auto* save = Game::Save(); save && music) save->music = music->status ? 1.0f : 0.0f;
    SetAudio();
    Save();
}

void SettingsWindow::Effects() {
    if (auto* save = Game::Save(); save && effects) save->effects = effects->status ? 1.0f : 0.0f;
    SetAudio();
    Save();
}

void SettingsWindow::Cam() {
    if (auto* save = Game::Save(); save && cam) save->cam = cam->stringValue();
    Save();
    ButtonFX::PlayButtonSound();
}

void SettingsWindow::Control() {
    if (auto* save = Game::Save(); save && control) save->control = control->stringValue();
    Save();
    ButtonFX::PlayButtonSound();
}

void SettingsWindow::Layout() {
    Save();
    ButtonFX::PlayButtonSound();
}

void SettingsWindow::Quality() {
    auto* save = Game::Save();
    auto* tuner = MnQuality::Find();
    // Picking the quality already saved asks for no change and only plays the sound.
    if (save && quality && tuner && quality->stringValue() != save->quality) {
        // Subscribed once; whichever answer comes removes both, so a later change made elsewhere
        // does not write this list.
        if (!subscribed_) {
            subscribed_ = true;
            changeId_ = tuner->OnQualityChange.AddListener(this, [this] { OnQualityChange(); });
            cancelId_ = tuner->OnQualityCancel.AddListener(this, [this] { OnQualityCancel(); });
        }
        // The listeners are in place before this call, so an answer given during it is not missed.
        tuner->SetQualityLevel(MnQuality::GetQualityLevel(quality->stringValue()));
    }
    ButtonFX::PlayButtonSound();
}

void SettingsWindow::DropQualityHandlers() {
    if (!subscribed_) return;
    // The flag is cleared even when the quality manager is gone, so the next change can subscribe
    // again.
    subscribed_ = false;
    if (auto* tuner = MnQuality::Find()) {
        tuner->OnQualityChange.RemoveListener(changeId_);
        tuner->OnQualityCancel.RemoveListener(cancelId_);
    }
}

// This is where the pick reaches the save. With Low saved and another entry picked, the save stays
// at Low until this runs, and OnQualityCancel sets the list back to Low instead.
void SettingsWindow::OnQualityChange() {
    MnDebug::Log("QualitySet");
    DropQualityHandlers();
    Engine::PlayerPrefs::SetInt("QualitySet", 1);
    if (auto* save = Game::Save(); save && quality) save->quality = quality->stringValue();
    Save();
}

void SettingsWindow::OnQualityCancel() {
    DropQualityHandlers();
    // The list is set without notifying, so restoring the old entry does not count as a new pick
    // and start another change.
    if (auto* save = Game::Save()) SetList(quality, save->quality);
}

void SettingsWindow::SetAudio() {
    if (auto* audio = MnSceneAudio::Find()) audio->SetNow(false);
}

void SettingsWindow::Save() {
    if (auto* wallet = MnPlayer::ins()) wallet->Save(false);
}

void SettingsWindow::ResetGame() {
    auto* popup = MnPopup::Find();
    if (!popup) return;
    // The player may answer after the window has gone, so the callback holds a checked reference
    // instead of a bare pointer.
    Engine::Ref<SettingsWindow> self(this);
    popup->Show({[self] {
                    if (self) self->ResetNow();
                }},
                {});
    if (popup->headerLabel) popup->headerLabel->SetText(Engine::Localization::Get("Warning"));
    if (popup->infoLabel) popup->infoLabel->SetText(Engine::Localization::Get("AllSaveFilesWillRemoved"));
    if (popup->acceptLabel) popup->acceptLabel->SetText(Engine::Localization::Get("Accept"));
}

// Nothing is deleted here: the request is left as a mark in the prefs and the game quits.
void SettingsWindow::ResetNow() {
    Engine::PlayerPrefs::SetInt("ResetGame", 1);
    // The mark is written out before quitting, or it could be lost with the process.
    Engine::PlayerPrefs::Save();
    // The loader does the quitting when there is one; otherwise the application is closed
    // directly.
    if (auto* loader = MnLoader::Find()) loader->Quit();
    else Engine::Application::Quit();
}

void SettingsWindow::SaveGame() { Player::Save(true, true); }

void SettingsWindow::DeleteAllSingleton() {
    // Objects are found by tag, so a singleton without the "Singleton" tag is left alone.
    for (auto* go : Engine::GameObject::FindGameObjectsWithTag("Singleton")) Engine::Object::Destroy(go);
}

} // namespace Game
