#pragma once
// The procedural car parts at the race's world scale: a body about one unit long on four
// wheels of radius 0.09, lanes 0.7 apart. Meshes are made once per id and shared by every copy.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Content::Cars {

// The numbers that give a body its silhouette.
struct BodyShape {
    float length = 1.0f;
    float width = 0.46f;
    float height = 0.15f;       // the lower body, above the sill
    float cabinLength = 0.46f;
    float cabinOffset = -0.04f;  // cabin centre along the car
    float cabinHeight = 0.13f;
    float roofTaper = 0.7f;      // roof length over cabin length
    float noseDrop = 0.04f;      // how far the bonnet falls to the nose
    bool spoiler = false;
};

// Where the frame puts the wheels; every body is made to sit on them.
struct FrameGeometry {
    static constexpr float wheelRadius = 0.09f;
    static constexpr float wheelWidth = 0.06f;
    static constexpr float track = 0.225f;  // wheel centre off the middle
    static constexpr float frontAxle = 0.31f;
    static constexpr float rearAxle = -0.31f;
    static constexpr float sill = 0.07f;   // underside of the body
};

// Fills `root` (already the part's root object) with a body: paint, glass, cabin and dashboard,
// lights, camera points and exhaust mounts, with its BodyRefs wired.
void BuildBody(Engine::GameObject& root, uint8_t id, const BodyShape& shape);
void BuildWheel(Engine::GameObject& root, uint8_t id, int spokes, Engine::Color rim);
// Exhaust 0 puffs once per shift, 1 is the nitro flame.
void BuildExhaust(Engine::GameObject& root, uint8_t id);
void BuildLightSet(Engine::GameObject& root, uint8_t id);

} // namespace Content::Cars
