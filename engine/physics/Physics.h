#pragma once
// The physics world's public face: gravity, the layer collision matrix and queries.
// The world steps once per fixed step of the frame loop and then raises trigger and collision
// notices on the components of the objects concerned.
#include <cstdint>
#include <limits>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Physics {
public:
    static constexpr int kAllLayers = -1;

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    // Layers that ignore each other never touch and never raise notices.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Bit mask of the layers `layer` collides with.
    static uint32_t CollisionMaskOf(int layer);

    // Closest hit along the ray within maxDistance on the layers in layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kAllLayers, bool hitTriggers = true);

    // Off: the frame loop no longer steps the world; Simulate steps it by hand.
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    static void Simulate(float step);

    // Inside OnTriggerExit/OnCollisionExit: true when the exit comes from a collider being
    // disabled or destroyed, false when the two simply moved apart.
    static bool IsRemovalExit();

    // Diagnostics for tests and benchmarks.
    static int bodyCount();
    static int objectCount();
};

} // namespace Engine
