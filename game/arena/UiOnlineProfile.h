#pragma once
// A player's card: nickname, flag, car picture and name, avatar picture.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/arena/OnlineProfile.h"

namespace Game {

class UiOnlineProfile : public Engine::Component {
    ROADVEX_TYPE(UiOnlineProfile)
public:
    Engine::Ref<Engine::UI::TextGraphic> pNameLabel;
    Engine::Ref<Engine::UI::Image> pPicSprite;
    Engine::Ref<Engine::UI::Image> pFlagSprite;
    Engine::Ref<Engine::UI::Image> pCarSprite;
    Engine::Ref<Engine::UI::TextGraphic> pCarLabel;

    void Set(const OnlineProfile& profile);
};

} // namespace Game
