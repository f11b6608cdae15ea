/*
 * Each frame hands the local avatar's forward speed to the speed meter and its label, and switches
 * the badge as the displayed figure, twice the raw speed, crosses 100. Nitro runs apart from that,
 * as a coroutine that empties the charge into its own meter.
 */
#include "game/race/UIGame.h"

#include "engine/core/GameObject.h"
#include "game/arena/MnArena.h"
#include "game/arena/OnlineAvatar.h"
#include "game/core/FillMeter.h"
#include "game/core/MnPlayer.h"
#include "game/core/MnTime.h"
#include "game/race/RacingBody.h"
#include "utilities/core/NumberFormat.h"

namespace Game {

void UIGame::Update() {
    auto* arena = MnArena::Find();
    OnlineAvatar* me = arena ? arena->myAvatar.Get() : nullptr;
    if (!me || !me->racingBody) return;
    SpeedGauge(me->racingBody->velocity.z, me->racingBody->maxSpeed);
}

void UIGame::SpeedGauge(float v, float maxSpeed) {
    if (speed) {
        // A top speed of zero shows an empty meter instead of dividing by it.
        speed->Fill(maxSpeed > 0 ? v / maxSpeed : 0);
        if (speed->label) speed->label->SetText(Utilities::NumberFormat::Format(2 * v, "F0"));
    }
    spd = 2 * v;
    // spdShown lets the badge appear once per rise: a speed of 50 displays 100 and is not enough,
    // 51 displays 102 and is.
    if (spd > 100 && !spdShown) {
        spdShown = true;
        if (speed100) {
            speed100->SetActive(true);
            Engine::Ref<Engine::GameObject> badge = speed100;
            Invoke("HideBadge", [badge] {
                if (badge) badge->SetActive(false);
            }, 2);
        }
    } else if (spd <= 100 && spdShown) {
        spdShown = false;
        if (speed100) speed100->SetActive(false);
    }
}

void UIGame::ActivateNOS() {
    // A running drain or an empty charge blocks a second start.
    if (isNos) return;
    if (auto* player = MnPlayer::Find()) player->Save(false);
    if (nosCash <= 0) return;
    isNos = true;
    StartCoroutine(Drain());
}

Engine::Routine UIGame::Drain() {
    while (nosCash > 0) {
        // Per rendered frame, as the meter always drained.
        nosCash -= 0.2f * MnTime::fixedDeltaTime;
        if (nosMeter) nosMeter->Fill(nosCash);
        co_await Engine::NextFrame();
    }
    nosCash = 0;
    isNos = false;
    if (nosMeter) nosMeter->gameObject()->SetActive(false);
}

} // namespace Game
