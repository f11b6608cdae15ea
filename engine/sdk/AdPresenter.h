#pragma once
// How a stand-in advert reaches the screen. A window draws a full-screen overlay with a close
// button and a banner strip; the headless default shows nothing and closes after its time.
#include <functional>
#include <string>

#include "engine/sdk/Ads.h"

namespace Engine::Sdk {

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // Call `closed` once, on the main thread, when the advert goes: true when it ran to its end,
    // false when the player closed it early.
    virtual void ShowFullScreen(AdKind kind, const std::string& placement, std::function<void(bool watchedToEnd)> closed) = 0;
    virtual void SetBannerVisible(bool visible, BannerPosition position) = 0;
};

} // namespace Engine::Sdk
