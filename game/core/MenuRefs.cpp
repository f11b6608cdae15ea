/*
 * Switches a panel's objects, bindings and tweens together, the inverse lists getting the opposite
 * value. Show is the common step: ActivateMenu follows it with playing tweens and a callback,
 * SetActived and SetDeactived with Snap.
 */
#include "game/core/MenuRefs.h"

#include "engine/core/GameObject.h"

namespace Game {

void MenuRefs::Show(bool value) {
    for (auto& t : targets)
        if (t) t->SetActive(value);
    for (auto& t : targetsInverse)
        if (t) t->SetActive(!value);
    for (auto& b : binds)
        if (b) b->SetEnabled(value);
}

void MenuRefs::Snap(bool value) {
    // For true, tweens go to 1 and tweensInverse to 0; false swaps the ends.
    for (auto& t : tweens)
        if (t) t->Sample(value ? 1.0f : 0.0f, true);
    for (auto& t : tweensInverse)
        if (t) t->Sample(value ? 0.0f : 1.0f, true);
}

void MenuRefs::ActivateMenu(bool value) {
    Show(value);
    for (auto& t : tweens)
        if (t) t->Play(value);
    for (auto& t : tweensInverse)
        if (t) t->Play(!value);
    if (value && onActive) onActive->OnCall();
    if (!value && onDeactive) onDeactive->OnCall();
}

void MenuRefs::OnEnable() { ActivateMenu(true); }

void MenuRefs::OnDisable() {
    ActivateMenu(false);
    gameObject()->SetActive(false);
}

void MenuRefs::SetActived() {
    gameObject()->SetActive(true);
    Show(true);
    Snap(true);
}

void MenuRefs::SetDeactived() {
    gameObject()->SetActive(false);
    Show(false);
    Snap(false);
}

} // namespace Game
