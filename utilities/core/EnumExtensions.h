#pragma once
// Random values of an enumeration. C++ cannot list an enumeration's names, so a type opts in by
// specialising EnumValues with one entry per declared name (names sharing a value repeat it).
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace Utilities {

template <class T>
struct EnumValues;  // static constexpr std::array<T, N> values = {...};

class EnumExtensions {
public:
    // One declared name drawn uniformly; throws std::out_of_range for an empty list.
    template <class T>
    static T RandomEnumValue() {
        const auto& values = EnumValues<T>::values;
        if (values.empty()) throw std::out_of_range("The enumeration has no values");
        return values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    // Orders the values by fresh 128-bit random ids and takes the first; nothing when empty.
    template <class T>
    static std::optional<T> RandomEnumValue(std::span<const T> values) {
        if (values.empty()) return std::nullopt;
        std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, size_t>> keyed;
        auto& engine = Engine::Random::Engine();
        auto draw64 = [&] { return (static_cast<std::uint64_t>(engine()) << 32) | engine(); };
        for (size_t i = 0; i < values.size(); ++i) keyed.push_back({{draw64(), draw64()}, i});
        std::sort(keyed.begin(), keyed.end());
        return values[keyed.front().second];
    }
};

} // namespace Utilities
