#include "engine/ui/EventTrigger.h"

namespace Engine::UI {

unsigned EventTrigger::HandledEvents() const {
    // Only what is listened to, so an unwired trigger does not swallow a parent button's click.
    unsigned e = 0;
    if (!onHover.Empty()) e |= kEnter;
    if (!onExit.Empty()) e |= kExit;
    if (!onPress.Empty()) e |= kDown;
    if (!onRelease.Empty()) e |= kUp;
    if (!onClick.Empty() || !onDoubleClick.Empty()) e |= kClick;
    if (!onSelect.Empty()) e |= kSelect;
    if (!onDeselect.Empty()) e |= kDeselect;
    if (!onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty()) e |= kBeginDrag | kDrag | kEndDrag;
    if (!onDragOver.Empty()) e |= kDragOver;
    if (!onDragOut.Empty()) e |= kDragOut;
    return e;
}

} // namespace Engine::UI
