#pragma once
// The physics layers of race content, named once. The player's car slides over the road
// without touching it: its motion is commanded, so only cars, borders and triggers meet it.
namespace Content {

enum RaceLayer {
    kLayerRoad = 8,
    kLayerCar = 9,
    kLayerTraffic = 10,
    kLayerBarrier = 11,     // road barriers: solid for cars and traffic
    kLayerSensor = 12,      // traffic sensors, spawn volumes and the followers' traffic triggers
    kLayerRoadBorder = 13,  // each road piece's "RoadBorder" collider
    kLayerRoadTrigger = 14, // the followers' road triggers
    kLayerCheckpoint = 15,  // checkpoint and finish triggers
    kLayerLaneWall = 16,    // lane dividers only traffic sensors feel
};

// Sets the layer matrix the race needs; scenes with race content call it when they build.
void SetUpRaceLayers();

} // namespace Content
