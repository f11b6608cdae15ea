#pragma once
// The avatar and colour catalogues of the game: six player pictures (the last two kept for
// traffic drivers, not offered to the player) and the logo and traffic colours.
#include <memory>

#include "game/core/AssetBase.h"

namespace Content {

std::shared_ptr<Game::AssetDataList> AvatarCatalogue();
std::shared_ptr<Game::AssetDataList> ColorCatalogue();

} // namespace Content
