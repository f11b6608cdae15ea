#pragma once
// The main menu's screens, kept across scene loads: refreshes the wallet and progress labels,
// and takes over when a race scene comes up (the arena's waiting and found screens, the start of
// the round at the room's synchronised start, the arena entry charge). A race may also start
// without the menu, so every screen reference is checked.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class UiOnlineProfile;

class MnUiMain : public Utilities::SingletonDD<MnUiMain> {
    ROADVEX_TYPE(MnUiMain)
public:
    using Obj = Engine::Ref<Engine::GameObject>;
    using Label = Engine::Ref<Engine::UI::TextGraphic>;

    Obj canvasAd;
    Engine::Ref<Engine::UI::Image> userSprite;
    Label maxLevelLb, userName, cashLabel, goldLabel;
    Obj fbButton, loginButton, restoreButton;
    std::vector<Obj> offerButtons;
    Obj playNowButton;
    Obj refGeneral, refMain, refSettings, refModes, refMode, refScene, refDayTime, refLevelSelectionBoard;
    Obj refArenaWait, refArenaFound, refPopups;
    Obj refPopupStore, refPopupGifts, refPopupCash, refPopupGold, refPopupOffer, refPopupLevelInfo, refPopupFlags;
    Obj refStartCareerButton, refCareerWaitGroup;
    Label popUpLabel;
    std::vector<Engine::Ref<UiOnlineProfile>> onlineProfiles;

    // Set once per run: the advert canvas comes up with the first menu only.
    static inline bool adCanvasShowed = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void FetchUserData(float delay);
    void OnUserLoggedIn() { FetchUserData(0.5f); }
    void UpdateAll();
    void UpdateAvatar();
    void UpdateUserName() {}
    void UpdateGarageCar() {}
    void AvatarSelectionButton();
    void DisableAll();
    void UnlockAllCarsSuccess();
    void LoadMainMenu();

    void RaceLevelLoaded();
    void RaceLevelUnloaded();
    void RaceStarter();
    void ArenaStarter();

    static void Show(const Obj& o, bool on = true) {
        if (o) o->SetActive(on);
    }

private:
    Engine::Routine FetchTask(float delay);
    Engine::Routine RaceStartTask();
    Engine::Routine ArenaStartTask();
    void DropStarters();
    bool duplicate_ = false;
    int raceStarterId_ = 0, arenaStarterId_ = 0;
    bool raceStarterOn_ = false, arenaStarterOn_ = false, backOn_ = false;
};

} // namespace Game
