#pragma once
// The bot driver, a test harness reached only through `--autoplay`: it drives the player's car
// through the on-screen controls' input calls, presses the continue window's and the wheel's
// video buttons by name, and ends the run with one line once the result screen is done.
#include <string>

namespace Content::Autoplay {

struct Outcome {
    bool finished = false;
    int exitCode = 0;
    std::string line;
};

// Puts the bot in the run (a lasting object); it quits the application when it is done.
// With `drive` false the car stays where it is and only the buttons are pressed; with `quit`
// false the run goes on after the line (scenarios look at the scene).
void Install(bool drive = true, bool quit = true);
const Outcome& Result();

// The mission kind as the level popup names it.
std::string KindOf(bool isPolice, int overtakes, bool hasCheckpoints);

} // namespace Content::Autoplay
