#pragma once
// Fades a panel in or out through its canvas group, on unscaled time so it runs while paused.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine::UI { class CanvasGroup; }

namespace Varnu::SocialApi::UI {

class CanvasFaderScript : public Engine::Component {
    ROADVEX_TYPE(CanvasFaderScript)
public:
    enum class eFadeType { fade_in = 0, fade_out = 1 };

    float _alpha = 1;
    bool _isFading = false;
    eFadeType fadeType = eFadeType::fade_in;
    float fadingDuration = 0.5f;
    float fadeSpeed = 1;
    bool _startFadeOnAwake = false;
    Engine::Event<> onCompleteEvent;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;

    void Awake() override;
    void Update() override;
    void StartFading(eFadeType type);
    void setCanvasAlpha();
    void onFadeCompleted();
};

} // namespace Varnu::SocialApi::UI
