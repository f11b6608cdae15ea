#include "engine/sdk/OverlayAdPresenter.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/window/Screen.h"

namespace Engine::Sdk {
namespace {
constexpr float kButton = 48;
constexpr float kBannerHeight = 50;
// Over every other 2D layer, before the renderer draws the frame's quads.
constexpr int kOverlayOrder = 990;

// A runtime reset drops every hook; an id from before it must not remove someone else's.
int& ResetGeneration() {
    static int generation = 0;
    static const bool counted = [] {
        Runtime::AddResetHandler([] { ++generation; });
        return true;
    }();
    (void)counted;
    return generation;
}
}

OverlayAdPresenter::OverlayAdPresenter(double showSeconds) : showSeconds_(showSeconds) {
    ResetGeneration();  // registers its reset handler now, never from inside a reset
}

OverlayAdPresenter::~OverlayAdPresenter() { Unhook(); }

void OverlayAdPresenter::Hook() {
    if (hookId_ >= 0 && hookGeneration_ == ResetGeneration()) return;
    hookGeneration_ = ResetGeneration();
    hookId_ = Runtime::AddHook(HookPhase::GUI, [this] { Tick(); }, kOverlayOrder);
}

void OverlayAdPresenter::Unhook() {
    if (hookId_ >= 0 && hookGeneration_ == ResetGeneration()) Runtime::RemoveHook(hookId_);
    hookId_ = -1;
}

void OverlayAdPresenter::ShowFullScreen(AdKind kind, const std::string& placement, std::function<void(bool)> closed) {
    if (current_) Close(false);  // one advert at a time
    current_ = Advert{kind, placement, std::move(closed), Time::unscaledTimeAsDouble()};
    Hook();
}

void OverlayAdPresenter::SetBannerVisible(bool visible, BannerPosition position) {
    if (visible) {
        banner_ = position;
        Hook();
    } else {
        banner_.reset();
    }
}

Rect OverlayAdPresenter::CloseButtonRect() {
    return Rect(static_cast<float>(Screen::width()) - kButton - 16, 16, kButton, kButton);
}

bool OverlayAdPresenter::HandleClick(Vector2 screenPoint) {
    if (!current_ || !CloseButtonRect().Contains(screenPoint)) return false;
    Close(false);
    return true;
}

void OverlayAdPresenter::Close(bool watchedToEnd) {
    if (!current_) return;
    auto closed = std::move(current_->closed);
    current_.reset();
    if (closed) closed(watchedToEnd);
}

void OverlayAdPresenter::Tick() {
    if (current_) {
        double remaining = current_->start + showSeconds_ - Time::unscaledTimeAsDouble();
        if (remaining <= 0) Close(true);
        else if (!Graphics::isNull()) Draw(*current_, remaining);
    }
    if (banner_ && !Graphics::isNull()) DrawBanner(*banner_);
    // The hook goes once there is nothing left to show. A hook that removes itself is safe.
    if (!current_ && !banner_) Unhook();
}

void OverlayAdPresenter::Draw(const Advert& ad, double remaining) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Opaque, as a network's advert is: the game underneath must not show through.
    SpriteBatch::DrawRect(Rect(0, 0, w, h), Color(0.05f, 0.05f, 0.08f, 1));
    Rect card(w * 0.25f, h * 0.28f, w * 0.5f, h * 0.44f);
    SpriteBatch::DrawRect(card, Color(0.16f, 0.18f, 0.24f, 1));
    Rect tag(card.x + 12, card.y + 12, 44, 26);
    SpriteBatch::DrawRect(tag, Color(0.98f, 0.78f, 0.18f, 1));
    SpriteBatch::DrawRect(CloseButtonRect(), Color(0.85f, 0.85f, 0.85f, 1));
    auto font = Font::Default(32);
    auto small = Font::Default(18);
    if (!font || !small) return;
    SpriteBatch::DrawText(*small, "Ad", Vector2(tag.x + (tag.width - small->MeasureWidth("Ad")) / 2, tag.y + (tag.height - small->lineHeight()) / 2),
                          Color(0.1f, 0.1f, 0.1f, 1));
    const char* title = ad.kind == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement";
    float cx = card.x + card.width / 2, cy = card.y + card.height / 2;
    SpriteBatch::DrawText(*font, title, Vector2(cx - font->MeasureWidth(title) / 2, cy - font->lineHeight()), Color::white());
    std::string left = std::string(ad.kind == AdKind::RewardedVideo ? "Reward in " : "Closes in ") +
                       std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
    SpriteBatch::DrawText(*small, left, Vector2(cx - small->MeasureWidth(left) / 2, cy + 12), Color(0.7f, 0.7f, 0.7f, 1));
    Rect b = CloseButtonRect();
    float xw = font->MeasureWidth("X");
    SpriteBatch::DrawText(*font, "X", Vector2(b.x + (b.width - xw) / 2, b.y + (b.height - font->lineHeight()) / 2),
                          Color(0.1f, 0.1f, 0.1f, 1));
}

void OverlayAdPresenter::DrawBanner(BannerPosition position) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float y = position == BannerPosition::Top ? 0 : h - kBannerHeight;
    SpriteBatch::DrawRect(Rect(0, y, w, kBannerHeight), Color(0.15f, 0.15f, 0.2f, 1));
    auto font = Font::Default(24);
    if (!font) return;
    const char* text = "Advertisement";
    SpriteBatch::DrawText(*font, text, Vector2((w - font->MeasureWidth(text)) / 2, y + (kBannerHeight - font->lineHeight()) / 2));
}

} // namespace Engine::Sdk
