#pragma once
// The widget notices on its object as engine events (see WidgetRelay); its `current` is its own.
#include "game/core/WidgetRelay.h"

namespace Game {

class EventWidget : public WidgetRelay<EventWidget> {
    ROADVEX_TYPE(EventWidget)
};

} // namespace Game
