#pragma once
// Random picks from lists. Every draw comes from the engine's one shared random engine.
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"

namespace Utilities {

class ShuffleListExtensions {
public:
    template <class List>
    static auto RandomItem(const List& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[Index(list.size())];
    }

    template <class List>
    static auto RemoveRandom(List& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        size_t i = Index(list.size());
        auto item = std::move(list[i]);
        list.erase(list.begin() + static_cast<long>(i));
        return item;
    }

    // Fisher-Yates in place; answers the same list.
    template <class List>
    static List& Shuffle(List& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = Index(n);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
        return list;
    }

private:
    static size_t Index(size_t count) { return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count))); }
};

} // namespace Utilities
