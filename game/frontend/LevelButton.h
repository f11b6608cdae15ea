#pragma once
// One level of the career board: hidden until unlocked, its mission number or its best score,
// and the arrow on the next level to play.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class AssetLevel;

class LevelButton : public Engine::Component {
    ROADVEX_TYPE(LevelButton)
public:
    int levelIndex = 0;
    Engine::Ref<Engine::UI::Image> sceneBG, sceneSprite, missionBG;
    Engine::Ref<Engine::UI::TextGraphic> missionLabel;
    Engine::Ref<Engine::GameObject> arrow;

    static constexpr Engine::Color kWonColor{0.27f, 0.48f, 0.07f, 1};

    void Awake() override;
    void OnDestroy() override;
    void Refresh();
    void OnClick();

private:
    AssetLevel* assetLevel_ = nullptr;
    Engine::Action<>::Id refreshId_ = 0;
    bool subscribed_ = false;
};

} // namespace Game
