#pragma once
// The persistent full-screen colour overlay behind every scene change fade. Fades run on
// unscaled time, so they also run while the game's time scale is 0.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "utilities/core/SingletonDD.h"

namespace Engine { class Texture2D; }

namespace Utilities {

class Fader : public SingletonDD<Fader> {
    ROADVEX_TYPE(Fader)
public:
    std::function<void()> onFinished;
    Engine::Color currentColor{0, 0, 0, 0};
    Engine::Color targetColor{0, 0, 0, 0};
    Engine::Color deltaColor{0, 0, 0, 0};

    void FadeIn(float duration, std::function<void()> onFinished = nullptr);
    void FadeOut(float duration, std::function<void()> onFinished = nullptr);
    void StartFadeTo(Engine::Color color, float fadeDuration, std::function<void()> onFinished = nullptr);
    void StartFadeFrom(Engine::Color color, float fadeDuration, std::function<void()> onFinished = nullptr);
    void StartFadeFromTo(Engine::Color colorStart, Engine::Color colorEnd, float fadeDuration, std::function<void()> onFinished = nullptr);
    void SetColor(Engine::Color newColor);
    bool IsFading() const;
    const std::shared_ptr<Engine::Texture2D>& texture() const { return texture_; }

    void Awake() override;
    void OnGUI() override;

private:
    void Begin(Engine::Color start, Engine::Color end, float duration, std::function<void()> fn);
    // Advances once per frame however many GUI passes the frame has.
    void Advance();
    std::shared_ptr<Engine::Texture2D> texture_;
    int lastFrame_ = -1;
};

} // namespace Utilities
