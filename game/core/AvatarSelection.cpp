/*
 * Builds the avatar grid, tracks the chosen id and stores it in the player record. Prepare fills
 * the grid and takes over the back button; a cell click changes only selectedAvatarId and the
 * marker. SelectButton or a gallery photo writes the choice to the player, and both end in
 * CloseCanvas, which releases the pictures and empties the grid.
 */
#include "game/core/AvatarSelection.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/GenericExtensions.h"
#include "game/core/IconManager.h"
#include "game/core/MnDebug.h"
#include "game/core/NewUIHelper.h"
#include "game/core/PhoneGallery.h"
#include "game/core/Player.h"
#include "game/frontend/UIHelper.h"

namespace Game {

void AvatarSelection::Awake() { selectedAvatarId = Player::ins().Avatar; }

std::vector<AvatarItem*> AvatarSelection::Cells() const {
    std::vector<AvatarItem*> cells;
    if (!avatarContent) return cells;
    // Cells already marked for destruction can still be children of the grid, so they are skipped.
    for (auto* child : avatarContent->children())
        if (auto* cell = child->gameObject()->GetComponent<AvatarItem>(); cell && !cell->gameObject()->IsDestroyRequested()) cells.push_back(cell);
    return cells;
}

// Clearing every cell first keeps at most one marked; a null cell leaves none marked.
void AvatarSelection::Mark(AvatarItem* cell) {
    for (auto* c : Cells()) c->Select(false);
    if (cell) cell->Select(true);
}

void AvatarSelection::Prepare() {
    // The callbacks below can outlive the picker, so they hold a Ref and test it before use.
    Engine::Ref<AvatarSelection> self(this);
    UIHelper::OnBackButton = [self] {
        if (self) self->CloseCanvas();
    };
    // The banner advert and the menu's mode panel are not part of this build.
    // The grid opens at its first row.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
    auto* db = DB::ins();
    if (db && avatarContent && cellTemplate) {
        for (auto& avatar : db->GetSelectableAvatars()) {
            auto* go = Engine::Instantiate(cellTemplate, avatarContent.Get());
            auto* cell = go ? go->GetComponent<AvatarItem>() : nullptr;
            if (!cell) continue;
            go->SetActive(true);
            cell->id = avatar->id;
            int32_t id = avatar->id;
            Engine::Ref<AvatarItem> cellRef(cell);
            if (auto* icons = IconManager::ins()) {
                icons->GetAvatar(id, true, [cellRef, id](Engine::UI::SpritePtr sprite) {
                    // A photo that arrives after the picker closed goes straight back.
                    if (!cellRef) {
                        if (auto* icons = IconManager::Find()) icons->ReleaseAvatar(id);
                        return;
                    }
                    if (cellRef->avatarImage) cellRef->avatarImage->sprite = sprite;
                });
            }
            if (cell->button)
                cell->button->clickEvent.AddListener(cell, [self, cellRef, id] {
                    if (!self) return;
                    self->selectedAvatarId = id;
                    self->Mark(cellRef.Get());
                });
        }
    }
    // Runs once the cells exist; if no cell carries the selected id, none is marked.
    for (auto* cell : Cells())
        if (cell->id == selectedAvatarId) {
            cell->Select(true);
            break;
        }
}

void AvatarSelection::SelectButton() {
    Player::ins().Avatar = selectedAvatarId;
    Player::Save(false, false);
    PhoneGallery::DeleteAvatar();
    Done();
}

void AvatarSelection::SelectAvatar() {
    Engine::Ref<AvatarSelection> self(this);
    // The photo comes through the callback, while the returned permission only decides how the
    // refusal counter moves.
    auto permission = PhoneGallery::SelectAvatar([self](PhoneGallery::Sprite) {
        if (!self) return;
        Player::ins().Avatar = self->selectedAvatarId;
        Player::Save(false, false);
        self->Done();
    });
    auto& player = Player::ins();
    if (permission != Engine::GalleryPermission::Denied) {
        player.StorageDenyCount = 0;
        Player::Save(false, false);
        return;
    }
    // The key is chosen before the count rises: the first refusal takes StorageWarning1, later
    // ones StorageWarning2, until a result other than Denied resets the count to 0.
    std::string key = player.StorageDenyCount == 0 ? "StorageWarning1" : "StorageWarning2";
    ++player.StorageDenyCount;
    Player::Save(false, false);
    // The account client's message box is not part of this build; the log carries the text.
    Engine::Debug::LogWarning(Engine::Localization::Get(key));
}

// The main menu's avatar refresh belongs to the menu screens; closing shows the menu again.
void AvatarSelection::Done() {
    MnDebug::Log("Avatar: " + std::to_string(Player::ins().Avatar));
    CloseCanvas();
}

// Pictures are released together before their cells are destroyed. A photo arriving after that
// finds its cell gone and is released by its own callback in Prepare.
void AvatarSelection::CloseCanvas() {
    if (avatarSelectionCanvas) avatarSelectionCanvas->SetActive(false);
    NewUIHelper::ins()->ActivateUICameras();
    if (auto* icons = IconManager::Find()) icons->ReleaseAvatars();
    if (avatarContent) GenericExtensions::DestroyChilds(avatarContent.Get());
    UIHelper::SetMainMenu();
}

} // namespace Game
