#pragma once
// The race scenes the menu offers and the career board's page size (the levels themselves are
// the shipped table, content/race/LevelTables).
#include <string>
#include <vector>

namespace Content {

struct RaceScene {
    std::string name;                   // the scene's base name
    std::vector<std::string> dayTimes;  // its time-of-day suffixes
};
const std::vector<RaceScene>& RaceScenes();

// Levels on one page of the career board.
constexpr int kLevelsPerPage = 10;

} // namespace Content
