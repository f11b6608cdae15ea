#pragma once
// Resetting a transform, and moving a parent's origin onto a pivot without moving its children.
#include "engine/core/Transform.h"

namespace Utilities {

class TransformExtensions {
public:
    static void Reset(Engine::Transform* trans, bool resetScale = true);
    // `pivot` is expected to be a child of `parent`; the parent's scale is not touched.
    static void SetPivot(Engine::Transform* parent, Engine::Transform* pivot);
};

} // namespace Utilities
