#pragma once
// A paint: one colour, serialised under "diffuse" (a nested "Color" of four floats).
#include "engine/math/Color.h"
#include "engine/serialization/RecordObject.h"
#include "engine/serialization/RecordSchema.h"

namespace Game {

class PaintBase {
public:
    static constexpr const char* ClassName = "PaintBase";
    Engine::Color diffuse = Engine::Color(1, 1, 1, 1);

    static const Engine::RecordSchema& Schema();
    void GetObjectData(Engine::RecordObject& info) const;
    void SetObjectData(const Engine::RecordObject& info);
};

} // namespace Game
