#pragma once
// When it comes to life: frees the resources nobody uses, then loads everything under each of
// its paths and logs how many; it holds them while it lives.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Game {

class ResourcesLoader : public Engine::Component {
    ROADVEX_TYPE(ResourcesLoader)
public:
    std::vector<std::string> paths;
    void Awake() override;

private:
    std::vector<Engine::Resources::AssetPtr> loaded_;
};

} // namespace Game
