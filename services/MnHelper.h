#pragma once
// Hooks of the social-network login; the login itself is not part of this build.
#include <memory>

#include "engine/render/Texture.h"
#include "utilities/core/Singleton.h"

namespace Services {

class MnHelper : public Utilities::Singleton<MnHelper> {
    ROADVEX_TYPE(MnHelper)
public:
    void OnGameServiceLogin();
    void ProfilePhotoLoaded(std::shared_ptr<Engine::Texture> tex) {}
};

} // namespace Services
