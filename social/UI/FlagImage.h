#pragma once
// A country flag on one image, holding the load that gives it the picture: a new flag releases
// the last one's load, a load overtaken by a newer one is dropped when it lands, and the last
// load goes when the image does.
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Varnu::SocialApi::UI {

class FlagImage : public Engine::Component {
    ROADVEX_TYPE(FlagImage)
public:
    void Show(const std::string& countryCode);
    const Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite>& handle() const { return handle_; }
    // In the destructor, not OnDestroy: an image on a screen never opened is never awake.
    ~FlagImage() override;

    // The holder on an image object, added on first use.
    static FlagImage* On(Engine::GameObject* image);

private:
    Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite> handle_;
    int loads_ = 0;
};

} // namespace Varnu::SocialApi::UI
