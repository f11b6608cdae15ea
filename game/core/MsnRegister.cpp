/*
 * Goes through RegisterBase on both passes, so a listener already in the wanted state is left
 * alone.
 */
#include "game/core/MsnRegister.h"

#include "game/core/MsnBase.h"

namespace Game {

void MsnRegister::Awake() {
    for (MsnBase* m : GetComponentsInChildren<MsnBase>(registerInactive)) m->RegisterBase(true);
}

void MsnRegister::OnDestroy() {
    for (MsnBase* m : GetComponentsInChildren<MsnBase>(registerInactive)) m->RegisterBase(false);
}

} // namespace Game
