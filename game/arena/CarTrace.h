#pragma once
// Writes where every player car is, ten times a second of wall time, so two processes of one
// arena race can be compared afterwards: "wall_seconds actor x y z" per line, positions
// relative to the world root. The round's synchronised start and its end go to stdout with
// their wall times.
#include <string>

namespace Game {

class CarTrace {
public:
    // False (and logged) when the file cannot be opened. Ends with the runtime.
    static bool Start(const std::string& path);
};

} // namespace Game
