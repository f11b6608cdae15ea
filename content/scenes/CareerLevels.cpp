#include "content/scenes/CareerLevels.h"

namespace Content {

const std::vector<RaceScene>& RaceScenes() {
    // Only scenes that are built ("HighwayDay", "HighwayNight"): a button for any other would load nothing.
    static const std::vector<RaceScene> scenes = {{"Highway", {"Day", "Night"}}};
    return scenes;
}

} // namespace Content
