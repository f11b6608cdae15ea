/*
 * Changes the render target's size and the screen flags, and passes size requests on through
 * onResolutionRequest if a handler is set. Width and height are not stored here but read back from
 * Graphics, so the target must be resized before the handler is called.
 */
#include "engine/window/Screen.h"

#include <algorithm>

namespace Engine {

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = -2;
std::function<void(int, int, bool)> Screen::onResolutionRequest;

void Screen::SetFullScreen(bool on) { SetResolution(width(), height(), on); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Zero or negative sides are raised to 1, and the handler below gets the size read back, not
    // the one asked for.
    Graphics::SetTargetSize(std::max(1, width), std::max(1, height));
    fullScreen_ = fullScreen;
    if (onResolutionRequest) onResolutionRequest(Screen::width(), Screen::height(), fullScreen_);
}

Rect Screen::safeArea() { return hasSafeArea_ ? safeArea_ : Rect(0, 0, static_cast<float>(width()), static_cast<float>(height())); }

void Screen::SetOrientation(ScreenOrientation o) {
    orientation_ = o;
    bool wantPortrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
    bool wantLandscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    int w = width(), h = height();
    // Swaps only when the shape is wrong: Portrait at 1280x720 gives 720x1280, while a square
    // target, Unknown and AutoRotation leave the size alone.
    if ((wantPortrait && w > h) || (wantLandscape && h > w)) {
        Graphics::SetTargetSize(h, w);
        if (hasSafeArea_) safeArea_ = Rect(safeArea_.y, safeArea_.x, safeArea_.height, safeArea_.width);
        if (onResolutionRequest) onResolutionRequest(h, w, fullScreen_);
    }
}

void Screen::Reset() {
    Graphics::SetTargetSize(1280, 720);
    dpi_ = 96, fullScreen_ = false, hasSafeArea_ = false;
    orientation_ = ScreenOrientation::LandscapeLeft;
    deviceOrientation_ = DeviceOrientation::LandscapeLeft;
    autorotateToPortrait = autorotateToPortraitUpsideDown = autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    sleepTimeout = -2;
}

} // namespace Engine
