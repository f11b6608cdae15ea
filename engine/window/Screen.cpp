#include "engine/window/Screen.h"

#include <algorithm>

namespace Engine {

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = -2;
std::function<void(int, int, bool)> Screen::onResolutionRequest;

void Screen::SetFullScreen(bool on) { SetResolution(width_, height_, on); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    fullScreen_ = fullScreen;
    if (onResolutionRequest) onResolutionRequest(width_, height_, fullScreen_);
}

Rect Screen::safeArea() { return hasSafeArea_ ? safeArea_ : Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)); }

void Screen::SetOrientation(ScreenOrientation o) {
    orientation_ = o;
    bool wantPortrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
    bool wantLandscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    if ((wantPortrait && width_ > height_) || (wantLandscape && height_ > width_)) {
        std::swap(width_, height_);
        if (hasSafeArea_) safeArea_ = Rect(safeArea_.y, safeArea_.x, safeArea_.height, safeArea_.width);
        if (onResolutionRequest) onResolutionRequest(width_, height_, fullScreen_);
    }
}

void Screen::Reset() {
    width_ = 1280, height_ = 720, dpi_ = 96, fullScreen_ = false, hasSafeArea_ = false;
    orientation_ = ScreenOrientation::LandscapeLeft;
    deviceOrientation_ = DeviceOrientation::LandscapeLeft;
    autorotateToPortrait = autorotateToPortraitUpsideDown = autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    sleepTimeout = -2;
}

} // namespace Engine
