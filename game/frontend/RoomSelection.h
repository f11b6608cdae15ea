#pragma once
// The room selection screen: the player's card, the opponent's once found, and the fade into the
// race. Its buttons and tweens in the scene run these.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UITweener.h"
#include "utilities/core/Singleton.h"

namespace Game {

class RoomSelection : public Utilities::Singleton<RoomSelection> {
    ROADVEX_TYPE(RoomSelection)
public:
    Engine::Ref<Engine::UI::TweenAlpha> panelAlpha, bgAlpha, randomAlpha;
    Engine::Ref<Engine::GameObject> rooms, waiting, cancelButton;
    Engine::Ref<Engine::UI::Image> playerAvatar, opponentAvatar, roomSprite, playerPremium, opponentPremium;
    Engine::Ref<Engine::UI::TextGraphic> playerName, opponentName, priceLabel;
    Engine::Ref<Engine::UI::Button> backButton;

    void OnEnable() override;
    void HideAll();
    void SetRoomSelection();
    void SetWaitingScreen();
    void CancelWaiting();
    void SetOpponentInfo(const std::string& opName, Engine::UI::SpritePtr opSprite, int premType);
    void StartLoad(uint8_t levelNo) { StartCoroutine(StartLoadTask()); }
    void FadeOut();
    void Destroy();

private:
    Engine::Routine StartLoadTask();
};

} // namespace Game
