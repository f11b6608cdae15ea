/*
 * Answers catalogue queries by copying the list's entries of the wanted type into a new sorted
 * vector. The filters and id lookups work on such copies, so erasing from one leaves the asset
 * list alone, and each query sees the list as it is at that moment.
 */
#include "game/core/DB.h"

#include <algorithm>

#include "game/core/Player.h"

namespace Game {

namespace {
template <class T>
std::vector<std::shared_ptr<T>> Sorted(const std::shared_ptr<AssetDataList>& list) {
    std::vector<std::shared_ptr<T>> out;
    if (!list) return out;
    // The cast gives null for an empty slot or an entry of another type, so both are dropped.
    for (auto& e : list->list)
        if (auto t = std::dynamic_pointer_cast<T>(e)) out.push_back(std::move(t));
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return out;
}
} // namespace

std::vector<std::shared_ptr<AssetAvatar>> DB::GetAvatars() const { return Sorted<AssetAvatar>(avatars); }

std::vector<std::shared_ptr<AssetAvatar>> DB::GetSelectableAvatars() const {
    auto all = GetAvatars();
    std::erase_if(all, [](const auto& a) { return !a->canBeSelectable; });
    return all;
}

std::shared_ptr<AssetAvatar> DB::GetAvatar(int32_t id) const {
    for (auto& a : GetAvatars())
        if (a->id == id) return a;
    // A stale id (an old save, another player's pick) still shows a picture.
    auto selectable = GetSelectableAvatars();
    // With 5, 2 and 9 as the selectable ids, an unknown id gets avatar 2.
    return selectable.empty() ? nullptr : selectable.front();
}

std::vector<std::shared_ptr<AssetColor_N>> DB::GetColors() const { return Sorted<AssetColor_N>(colors); }

std::vector<std::shared_ptr<AssetColor_N>> DB::GetColors(AssetColor_N::Type type) const {
    auto all = GetColors();
    std::erase_if(all, [type](const auto& c) { return c->type != type; });
    return all;
}

std::shared_ptr<AssetColor_N> DB::GetColor(int32_t id) const {
    for (auto& c : GetColors())
        if (c->id == id) return c;
    // Colours have no fallback as avatars do, so callers have to handle null.
    return nullptr;
}

void DB::Start() { Player::Save(false, false); }

} // namespace Game
