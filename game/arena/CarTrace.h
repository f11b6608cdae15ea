#pragma once
// Writes where every player car is, ten times a second of wall time, so two processes of one
// arena race can be compared afterwards: "wall_seconds actor x y z" per line, positions
// relative to the world root.
#include <string>

namespace Game {

class CarTrace {
public:
    // False (and logged) when the file cannot be opened. Ends with the runtime.
    static bool Start(const std::string& path);
};

} // namespace Game
