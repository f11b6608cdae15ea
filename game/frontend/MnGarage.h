#pragma once
// The garage's preview car and working copy: looking at an item changes only the working copy
// (MnAssets.tempCarSave) and the preview; SaveSelection makes it the player's current car.
#include <functional>

#include "engine/core/GameObject.h"
#include "utilities/core/Singleton.h"

namespace Game {

class BuilderAll;

class MnGarage : public Utilities::Singleton<MnGarage> {
    ROADVEX_TYPE(MnGarage)
public:
    Engine::Ref<BuilderAll> builderAll;
    // Each holds only the callback set last: Buy and Upgrade act on the last button shown.
    std::function<void()> buyButtonDelegates;
    std::function<void()> upgradeButtonDelegates;
    Engine::Ref<Engine::GameObject> menuCam, garageCam;

    void Start() override;
    void ResetSelection();
    void BuildSelection();
    void SaveSelection();
};

} // namespace Game
