#pragma once
// Plays a timed list of taps, keys and drags by object name, the way a player would give them:
//   T click NAME        press and release at the centre of the named object
//   T key KEY           tap a key (KeyCode names: Escape, Return, A, Alpha1, UpArrow, ...)
//   T drag NAME DX DY   press at its centre, move DX, DY screen pixels (y up) over 10 frames, release
//   T type TEXT         type TEXT (the rest of the line) into the focused input
// T is in seconds of the engine's unscaled clock. Blank lines and lines starting with # are skipped.
// Objects are looked up when their line comes due: a UI object by its rect, anything else by its
// collider (or position) through the main camera.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class GameObject;

class InputScript {
public:
    enum class Kind { Click, Key, Drag, Type };
    struct Line {
        double time = 0;
        Kind kind = Kind::Click;
        std::string name;
        KeyCode key = KeyCode::None;
        Vector2 delta{0, 0};
        int lineNo = 0;
    };
    static constexpr int kDragFrames = 10;

    // False on the first bad line, with "file:line: why" in `error`.
    static bool Parse(const std::string& text, const std::string& fileName, std::vector<Line>& out, std::string& error);
    static bool Load(const std::string& path, std::vector<Line>& out, std::string& error);

    // Starts playing; lines run in time order from the next frame on. Replaces a running script.
    static void Play(std::vector<Line> lines);
    static void Stop();
    // Lines not yet due.
    static int pending();

    // Where a press on the object lands, in input pixels (origin bottom-left). False when the
    // object has no place on the screen.
    static bool ScreenPointOf(GameObject* go, Vector2& point);
    // Whether a press at that point reaches the object (or one of its children).
    static bool Reaches(GameObject* go, Vector2 point);
};

} // namespace Engine
