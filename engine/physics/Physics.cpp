/*
 * Forwards calls to the one PhysicsWorld, which Get creates when there is none; IsRemovalExit
 * alone asks without creating it. The layer functions also check their index and keep the
 * collision matrix symmetric.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// A layer is both an index into layerMask and a bit position in a 32-bit mask.
bool ValidLayer(int l) { return l >= 0 && l < 32; }
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().SetGravity(g); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& w = PhysicsWorld::Get();
    // Both rows change together: ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
    // GetIgnoreLayerCollision can then read just one row.
    if (ignore) {
        w.layerMask[a] &= ~(1u << b);
        w.layerMask[b] &= ~(1u << a);
    } else {
        w.layerMask[a] |= 1u << b;
        w.layerMask[b] |= 1u << a;
    }
    // Objects already in the world hold the mask they were inserted with.
    w.RefreshFilters();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (PhysicsWorld::Get().layerMask[a] & (1u << b)) == 0;
}

uint32_t Physics::CollisionMaskOf(int layer) { return ValidLayer(layer) ? PhysicsWorld::Get().layerMask[layer] : 0; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::autoSimulation() { return PhysicsWorld::Get().autoSimulation; }
void Physics::SetAutoSimulation(bool on) { PhysicsWorld::Get().autoSimulation = on; }
void Physics::Simulate(float step) { PhysicsWorld::Get().Step(step); }

bool Physics::IsRemovalExit() {
    auto* w = PhysicsWorld::IfExists();
    return w && w->removalExit();
}

int Physics::bodyCount() { return PhysicsWorld::Get().bodyCount(); }
int Physics::objectCount() { return PhysicsWorld::Get().objectCount(); }

} // namespace Engine
