/*
 * Spawns copies of a template label in a chain: each Spawn sets one copy up, then schedules both
 * its removal and the next Spawn from the width of its text.
 */
#include "game/frontend/TextSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MnPlayer.h"

namespace Game {

void TextSlider::Start() { Invoke("Spawn", [this] { Spawn(); }, 0.2f); }

void TextSlider::Spawn() {
    // Returning here also ends the chain, because the next call is scheduled only at the bottom.
    if (!newsTemplate) return;
    auto* copy = Engine::Instantiate(newsTemplate, transform());
    if (!copy) return;
    auto* t = copy->transform();
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({spawnLocation, 0, 0});
    float width = 0;
    if (auto* label = copy->GetComponentInChildren<Engine::UI::TextGraphic>()) {
        label->SetText(GetText());
        width = label->preferredWidth();
    }
    // A width of 400 at speed 1 gives 0.0025 * 400 + 4 = 5 seconds of life and the next copy after
    // 1.4; speed 2 halves both.
    float s = speed > 0 ? speed : 1;
    Destroy(copy, (mult_ * width + destroyTime) / s);
    Invoke("Spawn", [this] { Spawn(); }, (mult_ * width + spawnTime) / s);
}

std::string TextSlider::GetText() {
    std::string text;
    switch (curOrder_) {
    case 0: {
        auto* wallet = MnPlayer::Find();
        text = Engine::Localization::GetFormat("Day0", wallet ? wallet->playerSave.dailySerie : 0);
        break;
    }
    case 1: text = Engine::Localization::Get("CheckYourRank"); break;
    default: text = Engine::Localization::Get("YouCanAddMoneyFromStore"); break;
    }
    curOrder_ = (curOrder_ + 1) % 3;
    return text;
}

} // namespace Game
