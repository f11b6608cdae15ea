#pragma once
// Turns the screen to follow the way the device is held (twice a second, only into the
// orientations the screen settings allow), or holds one forced orientation.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/window/Screen.h"

namespace Utilities {

class DeviceOrientationManager : public Engine::Component {
    ROADVEX_TYPE(DeviceOrientationManager)
public:
    static inline bool AutoRotateScreen = true;
    static inline Engine::ScreenOrientation currentOrientation = Engine::ScreenOrientation::Unknown;
    static inline Engine::Event<Engine::ScreenOrientation> OnScreenOrientationChanged;

    float nextCheckTime = 0;  // real time since start

    // Makes the lasting "DeviceOrientationManager" object; run once after the first scene has loaded.
    static DeviceOrientationManager* Init();
    static Engine::ScreenOrientation CurrentOrientation() { return currentOrientation; }
    // Automatic rotation follows the device again; any fixed orientation is set now and held.
    static void ForceOrientation(Engine::ScreenOrientation orientation);
    // The one place that changes the screen orientation.
    static void SetOrientation(Engine::ScreenOrientation value);
    // Back to the defaults (the runtime's reset calls this).
    static void ResetStatics();

    void Awake() override;
    void Update() override;
};

} // namespace Utilities
