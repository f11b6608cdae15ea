#pragma once
// The UI demo: a home panel opening with a show motion, a garage panel replacing it, two queued
// popups shown one at a time, the "Default" and "Warning" dialogs, and a loading screen between
// the demo and a second scene. Every step is written to a log with its time, for tests.
#include <string>
#include <vector>

namespace Content {

void RegisterUIDemoScene();
// Registers the "Loading" scene at its build index unless another part of the game already has.
void RegisterLoadingScene();

class UIDemo {
public:
    // "<seconds, 2 decimals> <what>", e.g. "0.45 Home shown".
    static std::vector<std::string>& Log();
    static void Note(const std::string& what);
    // The entries without their times.
    static std::vector<std::string> Steps();
};

} // namespace Content
