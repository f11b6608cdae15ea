/*
 * Switches between the room list and the waiting screen, fills in both players' cards, and runs
 * the fade around the race load. StartLoadTask makes the fade panel outlive the scene, so Destroy
 * has to be called once the panel is no longer needed.
 */
#include "game/frontend/RoomSelection.h"

#include "engine/core/Scene.h"
#include "game/arena/MnRoom.h"
#include "game/core/IconManager.h"
#include "game/core/MnPlayer.h"
#include "game/core/Player.h"

namespace Game {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void RoomSelection::OnEnable() {
    // The callback holds its own reference to the image instead of this screen, and checks it,
    // since the sprite may arrive after the screen has gone.
    Engine::Ref<Engine::UI::Image> slot = playerAvatar;
    if (auto* icons = IconManager::Find())
        icons->GetAvatar(Player::ins().Avatar, false, [slot](Engine::UI::SpritePtr sprite) {
            if (slot) slot->sprite = sprite;
        });
    if (auto* wallet = MnPlayer::Find(); wallet && playerName) playerName->SetText(wallet->playerSave.nick);
}

void RoomSelection::HideAll() {
    Show(rooms, false);
    Show(waiting, false);
}

void RoomSelection::SetRoomSelection() {
    // Both groups are hidden first, so the list and the waiting screen are not left on together.
    HideAll();
    Show(rooms, true);
}

void RoomSelection::SetWaitingScreen() {
    HideAll();
    Show(waiting, true);
}

void RoomSelection::CancelWaiting() {
    // The room is told first; the list comes back even when there is no room manager.
    if (auto* room = MnRoom::Find()) room->CancelWaiting();
    SetRoomSelection();
}

void RoomSelection::SetOpponentInfo(const std::string& opName, Engine::UI::SpritePtr opSprite, int) {
    // Once an opponent is shown, the wait can no longer be cancelled from this button.
    Show(cancelButton, false);
    if (opponentAvatar) opponentAvatar->sprite = std::move(opSprite);
    if (opponentName) opponentName->SetText(opName);
    if (randomAlpha) randomAlpha->SetEnabled(true);
}

Engine::Routine RoomSelection::StartLoadTask() {
    co_await Engine::WaitForSeconds(0.5f);
    // The panel is kept before the background starts to fade, so a scene change during the
    // following wait does not remove it.
    if (panelAlpha) Engine::DontDestroyOnLoad(panelAlpha->gameObject());
    if (bgAlpha) bgAlpha->PlayForward();
    co_await Engine::WaitForSeconds(1);
    co_await Engine::NextFrame();
}

void RoomSelection::FadeOut() {
    if (panelAlpha) panelAlpha->SetEnabled(true);
}

void RoomSelection::Destroy() {
    if (panelAlpha) Engine::Object::Destroy(panelAlpha->gameObject());
}

} // namespace Game
