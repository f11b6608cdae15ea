/*
 * Polls the device's physical orientation and passes accepted changes on to the screen and to
 * listeners. Init creates the object, Awake takes the starting orientation, and Update checks
 * again on a real-time timer. Update and ForceOrientation both go through SetOrientation. The
 * mode, the orientation and the listeners are static, so they do not belong to one instance and
 * ResetStatics has to restore them.
 */
#include "utilities/core/DeviceOrientationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "utilities/core/Singleton.h"

using namespace Engine;

namespace Utilities {

namespace {
const bool registered = (SingletonRegistry::RegisterReset(&DeviceOrientationManager::ResetStatics), true);
}

void DeviceOrientationManager::ResetStatics() {
    AutoRotateScreen = true;
    currentOrientation = ScreenOrientation::Unknown;
    OnScreenOrientationChanged.RemoveAllListeners();
}

DeviceOrientationManager* DeviceOrientationManager::Init() {
    (void)registered;
    auto* go = GameObject::Create("DeviceOrientationManager");
    auto* m = go->AddComponent<DeviceOrientationManager>();
    DontDestroyOnLoad(go);
    return m;
}

void DeviceOrientationManager::Awake() {
    currentOrientation = Screen::orientation();
    nextCheckTime = Time::realtimeSinceStartup() + 1.0f;
}

void DeviceOrientationManager::Update() {
    if (!AutoRotateScreen) return;
    // While automatic rotation is off the timer stands still, so a check that has fallen due
    // meanwhile runs on the first Update after it is switched on again.
    if (Time::realtimeSinceStartup() < nextCheckTime) return;
    switch (Screen::deviceOrientation()) {
    case DeviceOrientation::Portrait:
        if (Screen::autorotateToPortrait) SetOrientation(ScreenOrientation::Portrait);
        break;
    case DeviceOrientation::PortraitUpsideDown:
        if (Screen::autorotateToPortraitUpsideDown) SetOrientation(ScreenOrientation::PortraitUpsideDown);
        break;
    case DeviceOrientation::LandscapeLeft:
        if (Screen::autorotateToLandscapeLeft) SetOrientation(ScreenOrientation::LandscapeLeft);
        break;
    case DeviceOrientation::LandscapeRight:
        if (Screen::autorotateToLandscapeRight) SetOrientation(ScreenOrientation::LandscapeRight);
        break;
    default:  // face up, face down and unknown say nothing about how to turn
        break;
    }
    nextCheckTime = Time::realtimeSinceStartup() + 0.5f;
}

void DeviceOrientationManager::SetOrientation(ScreenOrientation value) {
    if (value == currentOrientation) return;
    // Stored before the event fires, so a listener that reads CurrentOrientation gets the new
    // value, and one that asks for the same value again stops at the test above.
    currentOrientation = value;
    Screen::SetOrientation(value);
    OnScreenOrientationChanged.Invoke(value);
}

void DeviceOrientationManager::ForceOrientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::Unknown) return;
    if (orientation == ScreenOrientation::AutoRotation) {
        AutoRotateScreen = true;
        return;
    }
    AutoRotateScreen = false;
    SetOrientation(orientation);
}

} // namespace Utilities
