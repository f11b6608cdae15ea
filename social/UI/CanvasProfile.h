/*
 * Keeps references to the controls of a profile screen, which Init looks up and SetProfile then
 * overwrites on each call, so one screen object can show one player after another.
 */
#pragma once
// Another player's public profile, read only.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI { class Image; class TextGraphic; }

namespace Varnu::SocialApi::UI {

class CanvasProfile : public Engine::Component {
    ROADVEX_TYPE(CanvasProfile)
public:
    void Init();
    void SetProfile(const std::string& name, const std::string& userName, const std::string& gender, const std::string& countryCode,
                    Engine::UI::SpritePtr userPhoto);

private:
    Engine::Ref<Engine::UI::TextGraphic> userName_, gender_, name_;
    Engine::Ref<Engine::UI::Image> photo_, country_;
};

} // namespace Varnu::SocialApi::UI
