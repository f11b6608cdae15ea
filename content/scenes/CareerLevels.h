#pragma once
// The career's levels and the arena's and endless driving's single level records, handed to the
// asset manager; and the race scenes the menu offers.
#include <string>
#include <vector>

namespace Content {

struct RaceScene {
    std::string name;                   // the scene's base name
    std::vector<std::string> dayTimes;  // its time-of-day suffixes
};
const std::vector<RaceScene>& RaceScenes();

// Once per runtime; the records live in an inactive object kept across scene loads.
void InstallCareerLevels();
// Levels on one page of the career board.
constexpr int kLevelsPerPage = 10;

} // namespace Content
