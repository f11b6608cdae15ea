#pragma once
// The level info popup: the mission, its reward and the car to be used.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

struct MissionInfo;

class PopupLevelInfo : public Engine::Component {
    ROADVEX_TYPE(PopupLevelInfo)
public:
    Engine::Ref<Engine::UI::TextGraphic> rewardLabel, missionInfoLabel, carName;
    Engine::Ref<Engine::UI::Image> carSprite;

    void OnEnable() override { Refresh(); }
    void Refresh();
    // The mission's line, by its first kind: police, overtakes, checkpoints, time.
    static std::string MissionText(const MissionInfo& info);
};

} // namespace Game
