#pragma once
// A row of a scores list: the player's flag, name and score. The row holds its flag's load and
// gives it back when destroyed.
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI { class Image; class TextGraphic; }

namespace Varnu::SocialApi::Items {

class ScoreItem : public Engine::Component {
    ROADVEX_TYPE(ScoreItem)
public:
    Engine::Ref<Engine::UI::Image> imgCountry;
    Engine::Ref<Engine::UI::TextGraphic> txtUserName, txtScore;
    Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite> flagOp;

    void Init(const std::string& userName, int score, const std::string& country);
    void OnDestroy() override;
};

} // namespace Varnu::SocialApi::Items
