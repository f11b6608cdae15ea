#pragma once
// Shows stand-in adverts in the window: a full-screen panel with a countdown and a close button,
// and a banner strip. It runs on the frame loop's overlay pass, so its time is engine time; with
// the null renderer it only keeps the time.
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/sdk/AdPresenter.h"

namespace Engine::Sdk {

class OverlayAdPresenter : public IAdPresenter {
public:
    explicit OverlayAdPresenter(double showSeconds = 3.0);
    ~OverlayAdPresenter() override;
    OverlayAdPresenter(const OverlayAdPresenter&) = delete;
    OverlayAdPresenter& operator=(const OverlayAdPresenter&) = delete;

    void ShowFullScreen(AdKind kind, const std::string& placement, std::function<void(bool)> closed) override;
    void SetBannerVisible(bool visible, BannerPosition position) override;

    bool Showing() const { return current_.has_value(); }
    bool BannerShown() const { return banner_.has_value(); }
    // Where the close button is on screen (pixels, top-left origin).
    static Rect CloseButtonRect();
    // A click or tap; true when it hit the close button of an advert on screen (it closes early).
    bool HandleClick(Vector2 screenPoint);

    // Called once per frame by the overlay pass.
    void Tick();

private:
    struct Advert {
        AdKind kind;
        std::string placement;
        std::function<void(bool)> closed;
        double start;
    };
    void Close(bool watchedToEnd);
    void Draw(const Advert& ad, double remaining) const;
    void DrawBanner(BannerPosition position) const;
    void Hook();
    void Unhook();

    double showSeconds_;
    std::optional<Advert> current_;
    std::optional<BannerPosition> banner_;
    int hookId_ = -1;
    int hookGeneration_ = 0;
};

} // namespace Engine::Sdk
