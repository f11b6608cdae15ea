#pragma once
// A deep copy by a round trip through the record serialiser. Only serialisable records compile.
#include "game/core/StSerializer.h"

#include <optional>

namespace Game {

class DeepCopy {
public:
    // An absent source gives nothing (the type's default of a reference).
    template <SerializableRecord T>
    static std::optional<T> DeepClone(const T* source) {
        if (!source) return std::nullopt;
        return StSerializer::DeserializeObj<T>(StSerializer::SerializeObj(*source));
    }
};

} // namespace Game
