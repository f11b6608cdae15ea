#pragma once
// The screen as the game sees it: size in pixels, orientation (simulated on a desktop by
// swapping the sides), safe area, and the device's physical orientation (set by the input
// layer or a test; a desktop holds it as the screen is).
#include <functional>

#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"

namespace Engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Screen {
public:
    // The size the renderer draws at: one number, kept by the renderer.
    static int width() { return Graphics::targetWidth(); }
    static int height() { return Graphics::targetHeight(); }
    static float dpi() { return dpi_; }
    static bool fullScreen() { return fullScreen_; }
    static void SetFullScreen(bool on);
    // A window resize (or the window opening) tells the screen its new size.
    static void SetResolution(int width, int height, bool fullScreen);
    static Rect safeArea();
    static void SetSafeArea(const Rect& r) { safeArea_ = r, hasSafeArea_ = true; }

    static ScreenOrientation orientation() { return orientation_; }
    // Portrait and landscape swap the sides when the present ones have the other shape.
    static void SetOrientation(ScreenOrientation o);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft, autorotateToLandscapeRight;

    static DeviceOrientation deviceOrientation() { return deviceOrientation_; }
    static void SetDeviceOrientation(DeviceOrientation o) { deviceOrientation_ = o; }

    // How long the screen may stay idle before dimming; -1 never sleeps.
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout;
    // The window (when there is one) follows size and full-screen changes through this.
    static std::function<void(int, int, bool)> onResolutionRequest;
    static void Reset();

private:
    static inline float dpi_ = 96;
    static inline bool fullScreen_ = false;
    static inline Rect safeArea_;
    static inline bool hasSafeArea_ = false;
    static inline ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    static inline DeviceOrientation deviceOrientation_ = DeviceOrientation::LandscapeLeft;
};

} // namespace Engine
