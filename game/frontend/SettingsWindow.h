#pragma once
// The menu's settings window: music and effects, camera, controls, quality, flag, cloud save and
// the game reset. Every choice lives in the wallet record (PlayerSave).
#include "engine/core/Event.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/ToggleObjects.h"
#include "utilities/core/Singleton.h"

namespace Game {

class SettingsWindow : public Utilities::Singleton<SettingsWindow> {
    ROADVEX_TYPE(SettingsWindow)
public:
    Engine::Ref<ToggleObjects> music, effects, facebook;
    Engine::Ref<Engine::UI::Dropdown> cam, control, quality;
    Engine::Ref<Engine::UI::TextGraphic> flag;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void SetInitialFlag();
    void Music();
    void Effects();
    void Cam();
    void Control();
    void Layout();
    void Quality();
    void SetAudio();
    void Save();
    void OnQualityChange();
    void OnQualityCancel();
    void ResetGame();
    void ResetNow();
    void SaveGame();
    void DeleteAllSingleton();
    void Facebook() {}
    void Language() {}
    void AddLanguages() {}

private:
    void DropQualityHandlers();
    Engine::Action<>::Id changeId_ = 0, cancelId_ = 0;
    bool subscribed_ = false;
};

} // namespace Game
