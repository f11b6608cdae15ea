#pragma once
// The showroom: a stretch of road with a few cars, lamp posts, sky, fog and rain. It shows off
// the renderer and is what screenshots and renderer benchmarks are taken of.
namespace Content {

struct ShowroomOptions {
    float hour = 16.5f;
    bool rain = true;
    // Extra lit boxes (stacked crates and blocks beside the road) for load testing.
    int extraBoxes = 0;
};

void BuildShowroom(const ShowroomOptions& options);
void RegisterShowroomScene();

} // namespace Content
