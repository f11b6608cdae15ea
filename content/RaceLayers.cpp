/*
 * Gives each pair of race layers, 8 to 16, an explicit meet or ignore, so no earlier setting
 * within that range survives the call.
 */
#include "content/RaceLayers.h"

#include "engine/physics/Physics.h"

namespace Content {

void SetUpRaceLayers() {
    using Engine::Physics;
    Physics::IgnoreLayerCollision(kLayerCar, kLayerRoad, true);
    // Among the race's own layers only these pairs meet; no contact at the road's seams.
    auto meets = [](int a, int b) {
        auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
        if (is(kLayerRoadBorder, kLayerRoadTrigger)) return true;
        if (is(kLayerCheckpoint, kLayerCar)) return true;
        if (is(kLayerLaneWall, kLayerSensor)) return true;
        for (int solid : {kLayerCar, kLayerTraffic})
            for (int other : {kLayerCar, kLayerTraffic, kLayerBarrier, kLayerSensor})
                if (is(solid, other)) return true;
        return is(kLayerBarrier, kLayerSensor);
    };
    // Starting b at a visits each pair once, same-layer pairs included: car with car meets, sensor
    // with sensor does not. A layer numbered above kLayerLaneWall would not be reached.
    for (int a = kLayerRoad; a <= kLayerLaneWall; ++a)
        for (int b = a; b <= kLayerLaneWall; ++b) Physics::IgnoreLayerCollision(a, b, !meets(a, b));
}

} // namespace Content
