/*
 * Funnels the lifecycle hooks into RegisterBase, whose flag check keeps repeated enables, or a
 * disable followed by destruction, from registering or removing twice.
 */
#include "game/core/MsnBase.h"

namespace Game {

void MsnBase::RegisterBase(bool value) {
    if (value == isRegistered) return;
    Register(value);
    isRegistered = value;
}

void MsnBase::Awake() {
    if (workDisabled) RegisterBase(true);
}

void MsnBase::OnEnable() { RegisterBase(true); }

void MsnBase::OnDisable() {
    if (!workDisabled) RegisterBase(false);
}

void MsnBase::OnDestroy() { RegisterBase(false); }

} // namespace Game
