#pragma once
// The physics layers of race content, named once. The player's car slides over the road
// without touching it: its motion is commanded, so only cars, borders and triggers meet it.
namespace Content {

enum RaceLayer {
    kLayerRoad = 8,
    kLayerCar = 9,
    kLayerTraffic = 10,
};

// Sets the layer matrix the race needs; scenes with race content call it when they build.
void SetUpRaceLayers();

} // namespace Content
