#pragma once
// Which outputs a level-dependent switch drives: its object's visibility and/or its event.
namespace Game {

struct EventTarget {
    bool objToggle = false;
    bool useEvent = false;
};

} // namespace Game
