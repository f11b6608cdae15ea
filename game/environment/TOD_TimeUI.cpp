#include "game/environment/TOD_TimeUI.h"

#include "engine/sky/Sky.h"
#include "engine/ui/Text.h"
#include "utilities/core/DateTimeExtensions.h"

namespace Game {

// Formatted here with the label's own culture: the process locale stays as it is, since
// changing it would put commas into every JSON number the game writes.
void TOD_TimeUI::LateUpdate() {
    auto* sky = Engine::Sky::instance();
    if (!sky || !txtTime) return;
    txtTime->SetText(Utilities::DateTimeExtensions::FormatShort(sky->Cycle.DateTime(), onlyTime, culture));
}

} // namespace Game
