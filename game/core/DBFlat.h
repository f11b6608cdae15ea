#pragma once
// A catalogue table: entries with a one-byte id, and a cursor (the index of the last entry
// returned) shared by every user of the table. Entries are owned elsewhere and may be gone;
// such entries are skipped by the searches and read as "no entry".
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

template <class Entry, class Handle>
class DBFlat {
public:
    static constexpr uint8_t NoId = 255;

    int32_t curIndex = 0;
    std::vector<Handle> assets;

    virtual ~DBFlat() = default;

    Entry* GetByID(uint8_t id) {
        return Find(id == NoId, [id](const Entry& e) { return e.id == id; });
    }

    // The index is reduced into [0, count), also for negative values.
    Entry* GetByIndex(int32_t index) {
        int64_t count = int64_t(assets.size());
        if (count == 0) {
            curIndex = index;
            return nullptr;
        }
        curIndex = int32_t(((int64_t(index) % count) + count) % count);
        return Get(size_t(curIndex));
    }

    Entry* GetByOrder(int32_t step) {
        int64_t count = int64_t(assets.size());
        int64_t sum = int64_t(curIndex) + step;
        if (count == 0) {
            curIndex = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
            return nullptr;
        }
        return GetByIndex(int32_t(sum % count));
    }

    // Puts an entry at an index of the table; an index outside it is refused (and logged), never
    // written past the end.
    bool Replace(size_t index, Handle entry) {
        if (index >= assets.size()) {
            Engine::Debug::LogError("Catalogue: no slot " + std::to_string(index) + " in a table of " +
                                    std::to_string(assets.size()));
            return false;
        }
        assets[index] = std::move(entry);
        return true;
    }

    Entry* GetRandom() {
        if (assets.empty()) return nullptr;
        int i = Engine::Random::Range(0, int(assets.size()));
        curIndex = i;
        return Get(size_t(i));
    }

protected:
    static Entry* Raw(const Handle& h) {
        if constexpr (requires { h.Get(); }) return h.Get();
        else return h.get();
    }
    Entry* Get(size_t i) const { return i < assets.size() ? Raw(assets[i]) : nullptr; }

    template <class Match>
    Entry* Find(bool none, Match match) {
        if (none) {
            curIndex = -1;
            return nullptr;
        }
        if (assets.empty()) {
            curIndex = 0;
            return nullptr;
        }
        curIndex = -1;
        for (size_t i = 0; i < assets.size(); ++i) {
            Entry* e = Raw(assets[i]);
            if (e && match(*e)) return GetByIndex(int32_t(i));
        }
        // A stale id selects the first entry rather than nothing.
        curIndex = 0;
        return Get(0);
    }
};

// One flat table per type byte (the parts table: 0 bodies, 1 wheels). Only lookups by type: a
// typed table has no cursor of its own and no random draw.
template <class Flat>
class DBTyped {
public:
    using Entry = std::remove_pointer_t<decltype(std::declval<Flat&>().GetByID(0))>;

    std::string name;
    std::vector<std::shared_ptr<Flat>> db0;

    Flat* Table(uint8_t type) const { return type < db0.size() ? db0[type].get() : nullptr; }

    Entry* GetByID(uint8_t type, uint8_t id) {
        auto* t = Table(type);
        return t ? t->GetByID(id) : nullptr;
    }
    Entry* GetByIndex(uint8_t type, uint8_t index) {
        auto* t = Table(type);
        return t ? t->GetByIndex(index) : nullptr;
    }
    Entry* GetByOrder(uint8_t type, int32_t step) {
        auto* t = Table(type);
        return t ? t->GetByOrder(step) : nullptr;
    }
};

} // namespace Game
