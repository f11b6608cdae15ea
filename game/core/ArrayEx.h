#pragma once
// Sparse, growable tables indexed by small ids. An array may be absent (an empty optional):
// reading past the end gives a default element, writing past the end grows the array to exactly
// the length needed. Records are held as shared pointers; their default is a new record, never
// an empty pointer. The names keep the spelling the game's tables use.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Game {

class ArrayEx {
public:
    template <class T>
    using Array = std::optional<std::vector<T>>;

    template <class T>
    static T Get(const Array<T>& source, int index) {
        if (!source || index < 0 || index >= static_cast<int>(source->size())) return Default<T>();
        return (*source)[static_cast<size_t>(index)];
    }
    template <class T>
    static T Get(const std::vector<T>& source, int index) {
        if (index < 0 || index >= static_cast<int>(source.size())) return Default<T>();
        return source[static_cast<size_t>(index)];
    }

    // With setNull, the slot is first overwritten with a default element.
    template <class T>
    static T Get(Array<T>& source, int index, bool setNull, bool initilize) {
        if (setNull) Set(source, index, Default<T>(), initilize);
        return Get(source, index);
    }

    template <class T>
    static void Set(Array<T>& target, int index, T element, bool initialize) {
        if (index < 0) return;
        IncreseLenght(target, index, initialize);
        if constexpr (IsRecord<T>::value) {
            if (!element) element = Default<T>();
        }
        (*target)[static_cast<size_t>(index)] = std::move(element);
    }

    template <class T>
    static void IncreseLenght(Array<T>& target, int index, bool initialize) {
        if (index < 0) return;
        if (!target) {
            target.emplace(static_cast<size_t>(index) + 1);
        } else if (index >= static_cast<int>(target->size())) {
            Array<T> grown(std::vector<T>(static_cast<size_t>(index) + 1));
            MergeArray(grown, target);
            target = std::move(grown);
        }
        if (initialize) Initalize(target);
    }

    // Absent: a new empty array. Records: every empty slot gets a new record.
    template <class T>
    static void Initalize(Array<T>& target) {
        if (!target) target.emplace();
        if constexpr (IsRecord<T>::value) {
            for (auto& slot : *target)
                if (!slot) slot = Default<T>();
        }
    }

    // A target at least as long keeps its tail; a shorter one becomes a copy of the source.
    template <class T>
    static void MergeArray(Array<T>& target, const Array<T>& source) {
        if (!target) target.emplace();
        if (!source) return;
        if (target->size() >= source->size()) std::copy(source->begin(), source->end(), target->begin());
        else target = source;
    }

    // The lowest index whose element satisfies the predicate, or -1.
    template <class T, class Pred>
    static int FindIndex(const Array<T>& items, Pred predicate) {
        if (!items) return -1;
        return FindIndex(*items, std::move(predicate));
    }
    template <class T, class Pred>
    static int FindIndex(const std::vector<T>& items, Pred predicate) {
        if constexpr (std::is_constructible_v<bool, Pred>) {
            if (!static_cast<bool>(predicate)) return -1;
        }
        for (size_t i = 0; i < items.size(); ++i)
            if (predicate(items[i])) return static_cast<int>(i);
        return -1;
    }

    template <class T>
    static T Default() {
        if constexpr (IsRecord<T>::value) return std::make_shared<typename T::element_type>();
        else return T{};
    }

private:
    template <class T> struct IsRecord : std::false_type {};
    template <class R> struct IsRecord<std::shared_ptr<R>> : std::true_type {};
};

} // namespace Game
