#pragma once
// The showroom: a stretch of road with a few cars, lamp posts, sky and weather. It shows off
// the renderer and is what screenshots and renderer benchmarks are taken of.
#include <string_view>

#include "game/environment/WeatherTypes.h"

namespace Content {

struct ShowroomOptions {
    float hour = 16.5f;
    Game::WeatherType weather = Game::WeatherType::Rainy;
    int variation = -1;  // -1: drawn by weight
    // Extra lit boxes (stacked crates and blocks beside the road) for load testing.
    int extraBoxes = 0;
    // Without a sky or a weather manager a race weather preset, drawn at the start, sets the
    // sky box, ambient light, fog and emission ("ShowroomPresets").
    bool sky = true;
    // Builds the programs other weathers need at load; a backdrop that keeps its weather skips it.
    bool warmUpShaders = true;
};

void BuildShowroom(const ShowroomOptions& options);
void RegisterShowroomScene();
// "HOUR,VARIATION" (as "19.3,Storm") for the next Showroom load; false, with a message on stderr,
// for anything else.
bool SetShowroomLook(std::string_view text);
// The look given on the command line, which race scenes take too; none when not given.
const ShowroomOptions* ChosenLook();
void ForgetChosenLook();

} // namespace Content
