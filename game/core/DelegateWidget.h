#pragma once
// The widget notices on its object as call lists (see WidgetRelay); its `current` is its own.
#include "game/core/WidgetRelay.h"

namespace Game {

class DelegateWidget : public WidgetRelay<DelegateWidget> {
    ROADVEX_TYPE(DelegateWidget)
};

} // namespace Game
