/*
 * Draws one career level from the wallet's progress and turns a click into the race set-up.
 * Refresh runs on the board's shared event and hides the button when its level is missing or
 * locked. OnClick looks the level up again, writes the choice to the wallet and the game mode,
 * then opens the level popup.
 */
#include "game/frontend/LevelButton.h"

#include "engine/core/Localization.h"
#include "engine/ui/Atlases.h"
#include "game/core/MnAssets.h"
#include "game/core/MnPlayer.h"
#include "game/frontend/LevelSelectionBoard.h"
#include "game/frontend/MnUiMain.h"
#include "game/race/AssetLevel.h"

namespace Game {

namespace {
// Null covers an absent table, an index outside it and an entry of another type, so callers need
// just one test.
AssetLevel* LevelAt(int index) {
    auto* assets = MnAssets::Find();
    if (!assets || !assets->dbLevels || index < 0 || index >= int(assets->dbLevels->assets.size())) return nullptr;
    return dynamic_cast<AssetLevel*>(assets->dbLevels->GetByIndex(index));
}
} // namespace

void LevelButton::Awake() {
    subscribed_ = true;
    // Subscribed until OnDestroy, not until disabled: a button hidden by Refresh must still hear
    // the event to show itself once its level is unlocked.
    refreshId_ = LevelSelectionBoard::Refresh.AddListener(this, [this] { Refresh(); });
}

void LevelButton::OnDestroy() {
    if (subscribed_) LevelSelectionBoard::Refresh.RemoveListener(refreshId_);
    subscribed_ = false;
}

void LevelButton::Refresh() {
    assetLevel_ = LevelAt(levelIndex);
    auto* wallet = MnPlayer::Find();
    if (!assetLevel_ || !wallet) {
        gameObject()->SetActive(false);
        return;
    }
    const auto& progress = wallet->levelSave;
    // Unlocks and scores are looked up by the level's id, while the first-level rule, the mission
    // number and the arrow go by levelIndex.
    size_t id = assetLevel_->id;
    // The first level is always open: a new career has no unlock record yet.
    bool unlocked = levelIndex == 0 || (progress.unlocked && id < progress.unlocked->size() && (*progress.unlocked)[id]);
    gameObject()->SetActive(unlocked);
    if (!unlocked) return;
    if (sceneSprite) sceneSprite->sprite = Engine::UI::Atlases::FindSprite("Menu/" + assetLevel_->scene);
    // An id past the end of the score list counts as 0, so the level shows its mission number.
    int score = progress.score && id < progress.score->size() ? (*progress.score)[id] : 0;
    if (score <= 0) {
        // The index counts from 0: index 4 reads as mission 5.
        if (missionLabel) missionLabel->SetText(Engine::Localization::GetFormat("Mission0", levelIndex + 1));
    } else {
        if (sceneBG) sceneBG->color = kWonColor;
        if (missionBG) missionBG->color = kWonColor;
        if (missionLabel) {
            missionLabel->SetText(std::to_string(score));
            // The label's gradient is off: plain white on green.
            missionLabel->color = Engine::Color::white();
        }
    }
    if (arrow) arrow->SetActive(levelIndex == progress.maxLevel);
}

void LevelButton::OnClick() {
    auto* wallet = MnPlayer::Find();
    auto* assets = MnAssets::Find();
    auto* level = LevelAt(levelIndex);
    if (!wallet || !assets || !level) return;
    wallet->levelSave.curLevel = levelIndex;
    // The mode only: LoadRacingLevel sets the room size from it.
    assets->gameMode.mode = "Career";
    assets->gameMode.scene = level->scene;
    assets->gameMode.dayTime = level->dayTime;
    auto* m = MnUiMain::Find();
    if (!m) return;
    if (m->popUpLabel) m->popUpLabel->SetText(Engine::Localization::GetFormat("Mission0", levelIndex + 1));
    MnUiMain::Show(m->refPopups);
    MnUiMain::Show(m->refPopupLevelInfo);
    int energy = wallet->playerSave.energy;
    // Energy 1 or more offers the start button; at 0 the wait group takes its place.
    MnUiMain::Show(m->refStartCareerButton, energy > 0);
    MnUiMain::Show(m->refCareerWaitGroup, energy <= 0);
}

} // namespace Game
