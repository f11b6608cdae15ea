#pragma once
// The menu's pictures, drawn in code ("Menu" atlas): one per race scene name, "body_<id>" for
// each car body, and "Coin".
#include <string>
#include <vector>

namespace Content {

void RegisterMenuSprites(const std::vector<std::string>& sceneNames, const std::vector<int>& bodyIds);

} // namespace Content
