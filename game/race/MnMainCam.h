#pragma once
// The race scene's camera rig: the main camera hangs on one of four numbered points. When the
// round starter fires the rig rides on the player's car and takes three points from its body.
// Switches are instant: re-parent and zero the local pose.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "utilities/core/Singleton.h"

namespace Engine {
class Transform;
}

namespace Game {

class MnMainCam : public Utilities::Singleton<MnMainCam> {
    ROADVEX_TYPE(MnMainCam)
public:
    Engine::Ref<Engine::Transform> mainCamObject;
    std::array<Engine::Ref<Engine::Transform>, 4> points;  // 0 from the scene, 1..3 from the car
    std::vector<Engine::Ref<Engine::Transform>> unparent;
    int32_t curCam = 0;
    Engine::TaskHandle lastSwitchTask;
    bool pointsSet = false;
    std::array<std::string, 4> camNames{"Outer", "Inner", "Top", "Front"};
    // Raised after every switch by view number, with the new view (the weather sound and the
    // windscreen drops follow the cockpit view).
    Engine::Event<int32_t> onViewChange;

    void DelayedSet();
    void SetMainCam();
    void UnParent();
    void StartDelay();
    // Any name that is not one of the four views means the cockpit.
    static int32_t CamNo(const std::string& camName);
    void ChangeCam(int32_t nextCam);
    void ChangeCam(Engine::Transform* target, float speed);
    void NextCam();
    Engine::Routine LerpCam(int32_t nextCam);
    Engine::Routine LerpCam(Engine::Transform* target, float speed);

    void Awake() override;

private:
    void Hang(Engine::Transform* point);
    // Wiper arms, driver figure and window glass of the own car's cockpit for the view.
    void SetCockpitVisuals(bool cockpit);
    int starterId_ = 0;
    // A by-number switch asked for before the car's points were there (a police chase's
    // intro can end before a slow start attaches the rig).
    std::optional<int32_t> pendingCam_;
};

} // namespace Game
