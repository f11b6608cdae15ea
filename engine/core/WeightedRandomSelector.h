#pragma once
// Draws items with a probability proportional to their weight. Items with a weight of zero or
// less are never drawn; an empty selector, or one whose weights are all <= 0, draws nothing.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

namespace Engine {

template <class T>
class WeightedRandomSelector {
public:
    explicit WeightedRandomSelector(int expectedSize = 32) {
        items_.reserve(static_cast<size_t>(std::max(0, expectedSize)));
    }

    // Draws from `engine` in place of the shared one.
    void UseEngine(std::mt19937& engine) { engine_ = &engine; }

    void Add(T item, float weight) {
        items_.push_back({std::move(item), weight});
        built_ = false;
    }
    // Prepares the running totals; drawing builds on demand, so this only moves the cost.
    void Build() {
        cumulative_.clear();
        float total = 0;
        for (auto& e : items_) {
            if (e.weight > 0) total += e.weight;
            cumulative_.push_back(total);
        }
        built_ = true;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    float TotalWeight() {
        if (!built_) Build();
        return cumulative_.empty() ? 0 : cumulative_.back();
    }

    std::optional<T> Random() {
        float total = TotalWeight();
        if (total <= 0) return std::nullopt;
        std::uniform_real_distribution<float> dist(0, total);
        float r = dist(engine_ ? *engine_ : Engine::Random::Engine());
        auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), r);
        size_t i = static_cast<size_t>(it - cumulative_.begin());
        // Skip zero-weight items sharing a total, and guard the r == total edge.
        while (i < items_.size() && items_[i].weight <= 0) ++i;
        if (i >= items_.size()) {
            i = items_.size();
            while (i > 0 && items_[i - 1].weight <= 0) --i;
            --i;
        }
        return items_[i].item;
    }

private:
    std::mt19937* engine_ = nullptr;
    struct Entry {
        T item;
        float weight;
    };
    std::vector<Entry> items_;
    std::vector<float> cumulative_;
    bool built_ = false;
};

} // namespace Engine
