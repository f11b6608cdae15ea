#pragma once
// Small game-wide operations: the platform kind, clearing children, the day-time test, name
// filtering and sampling a list.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Game {

enum class Build { PC = 0, Mobile = 1 };

class GenericExtensions {
public:
    // The kind of platform the game is built for.
    static Build BuildTarget(const Engine::Component*) { return Build::Mobile; }
    // Mobile when running as the Android or iOS build (this build runs as the Android one).
    static Build RunTimePlatform(const Engine::Component*);
    // The destruction is carried out at the end of the frame.
    static void DestroyChilds(Engine::Transform* transform);
    // After 06:00:01 and before 20:00:00 of the device's local time, both excluded.
    static bool IsDay();
    static bool IsDay(int hour, int minute, int second);
    // Keeps A-Z, a-z, 0-9, "." and "_".
    static std::string RemoveSpecialCharacters(std::string_view str);

    // Replaces the list's content with `count` of its elements drawn without repetition. A count
    // past the list's length is cut to it, and a negative one to 0.
    template <class T>
    static std::vector<T>& GetRandomElements(std::vector<T>& list, int count) {
        std::vector<T> pool = std::move(list);
        list.clear();
        int n = std::clamp(count, 0, static_cast<int>(pool.size()));
        for (int i = 0; i < n; ++i) {
            size_t at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
            list.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<long>(at));
        }
        return list;
    }
};

} // namespace Game
