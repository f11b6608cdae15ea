#pragma once
// The avatar and colour catalogues, answered sorted by id.
#include <memory>
#include <vector>

#include "game/core/AssetAvatar.h"
#include "game/core/AssetColor_N.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class DB : public Utilities::SingletonDD<DB> {
    ROADVEX_TYPE(DB)
public:
    std::shared_ptr<AssetDataList> avatars;
    std::shared_ptr<AssetDataList> colors;

    // Ascending id; equal ids keep list order.
    std::vector<std::shared_ptr<AssetAvatar>> GetAvatars() const;
    std::vector<std::shared_ptr<AssetAvatar>> GetSelectableAvatars() const;
    // An id no avatar has gives the first selectable one (nothing without one).
    std::shared_ptr<AssetAvatar> GetAvatar(int32_t id) const;
    std::vector<std::shared_ptr<AssetColor_N>> GetColors() const;
    std::vector<std::shared_ptr<AssetColor_N>> GetColors(AssetColor_N::Type type) const;
    std::shared_ptr<AssetColor_N> GetColor(int32_t id) const;

    void Start() override;
};

} // namespace Game
