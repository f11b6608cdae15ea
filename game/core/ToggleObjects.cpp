/*
 * Both methods record the status first, then show one group and hide the other; Toggle in the
 * header relies on that status.
 */
#include "game/core/ToggleObjects.h"

#include "engine/core/GameObject.h"

namespace Game {

namespace {
// Empty references in a list are skipped.
void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& objs, bool value) {
    for (auto& o : objs)
        if (o) o->SetActive(value);
}
} // namespace

void ToggleObjects::True() {
    status = true;
    ShowAll(true_, true);
    ShowAll(false_, false);
}

void ToggleObjects::False() {
    status = false;
    ShowAll(true_, false);
    ShowAll(false_, true);
}

} // namespace Game
