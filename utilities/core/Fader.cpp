/*
 * Drives a colour fade from the GUI callback and paints it over the whole screen. The fade
 * starters all end in Begin, which sets the start colour, the target and the rate and enables the
 * component; OnGUI then steps the colour through Advance and draws it. Once the alpha is no longer
 * above 0, OnGUI disables the component until another fade begins.
 */
#include "utilities/core/Fader.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UISystem.h"

namespace Utilities {

using Engine::Color;

namespace {
bool Differs(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The distance is squared, so 1e-10 stands for a difference of about 0.00001.
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
} // namespace

void Fader::Awake() {
    SingletonDD<Fader>::Awake();
    texture_ = Engine::Texture2D::Create(1, 1, Engine::TextureFormat::RGBA32, false);
    SetColor(currentColor);
}

void Fader::SetColor(Color c) {
    currentColor = c;
    if (!texture_) return;
    texture_->SetPixel(0, 0, c);
    texture_->Apply();
}

void Fader::Begin(Color start, Color end, float duration, std::function<void()> fn) {
    // Written as a negation so that NaN is refused along with zero and negative values; a running
    // fade and its callback then stay as they are.
    if (!(duration > 0)) return;
    SetColor(start);
    onFinished = std::move(fn);
    targetColor = end;
    deltaColor = (targetColor - currentColor) / duration;
    SetEnabled(true);
}

void Fader::FadeIn(float duration, std::function<void()> fn) { StartFadeTo({0, 0, 0, 1}, duration, std::move(fn)); }
void Fader::FadeOut(float duration, std::function<void()> fn) { StartFadeFromTo({0, 0, 0, 1}, {0, 0, 0, 0}, duration, std::move(fn)); }
void Fader::StartFadeTo(Color c, float d, std::function<void()> fn) { Begin(WithAlpha(c, 0), c, d, std::move(fn)); }
void Fader::StartFadeFrom(Color c, float d, std::function<void()> fn) { Begin(c, WithAlpha(c, 0), d, std::move(fn)); }
void Fader::StartFadeFromTo(Color a, Color b, float d, std::function<void()> fn) { Begin(a, b, d, std::move(fn)); }

bool Fader::IsFading() const { return enabled() && Differs(currentColor, targetColor); }

void Fader::Advance() {
    if (lastFrame_ == Engine::Time::frameCount()) return;
    lastFrame_ = Engine::Time::frameCount();
    if (!Differs(currentColor, targetColor)) return;
    float dt = Engine::Time::unscaledDeltaTime();
    // Alpha decides when the fade ends. FadeIn over 0.5 s gains 2 alpha per second, so a frame of
    // 0.1 s adds 0.2; from 0.9 the colour snaps to the target instead of overshooting 1.
    if (std::fabs(currentColor.a - targetColor.a) < std::fabs(deltaColor.a) * dt) {
        SetColor(targetColor);
        deltaColor = {0, 0, 0, 0};
        if (onFinished) {
            // Moved out and cleared before the call, so a callback stored by a fade that fn starts
            // is not wiped afterwards.
            auto fn = std::move(onFinished);
            onFinished = nullptr;
            fn();
        }
    } else {
        SetColor(currentColor + deltaColor * dt);
    }
}

void Fader::OnGUI() {
    Advance();
    if (currentColor.a > 0) {
        int saved = Engine::UI::GUI::depth;
        Engine::UI::GUI::depth = -1000;
        float w = static_cast<float>(Engine::UI::UISystem::ScreenWidth()), h = static_cast<float>(Engine::UI::UISystem::ScreenHeight());
        Engine::UI::GUI::DrawTexture({-2, -2, w + 4, h + 4}, texture_);
        Engine::UI::GUI::depth = saved;
    } else {
        SetEnabled(false);
    }
}

} // namespace Utilities
