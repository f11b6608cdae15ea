/*
 * Copies the main camera's rotation and field of view to the sky camera, then turns the layers at
 * one speed drawn in Start.
 */
#include "game/race/BoxSky.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/MnTime.h"
#include "game/core/ScriptOrder.h"

namespace Game {

namespace {
// After every camera that moves the main camera.
const ScriptOrder g_skyLast("BoxSky", 1000);
}

void BoxSky::Start() { curRotSpeed = Engine::Random::Range(-maxRotSpeed, maxRotSpeed); }

void BoxSky::Update() {
    if (boxCam) {
        if (Engine::Camera* main = Engine::Camera::main()) {
            // A world rotation goes into a local one, so the two match while the sky camera's
            // parent is unrotated.
            boxCam->transform()->SetLocalRotation(main->transform()->rotation());
            boxCam->fieldOfView = main->fieldOfView;
        }
    }
    if (curRotSpeed == 0.0f) return;
    // At 0.5 degrees per second, a 0.02 second step turns a layer with multiplier 2 by 0.02
    // degrees.
    curRotVector = {0, curRotSpeed * MnTime::deltaTime, 0};
    for (auto& layer : boxSkyLayer)
        if (layer.pivot) layer.pivot->SetLocalEulerAngles(layer.pivot->localEulerAngles() + curRotVector * layer.multiplier);
}

} // namespace Game
