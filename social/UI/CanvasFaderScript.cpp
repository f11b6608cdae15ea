#include "social/UI/CanvasFaderScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Varnu::SocialApi::UI {

void CanvasFaderScript::Awake() {
    _alpha = fadeType == eFadeType::fade_in ? 0.0f : 1.0f;
    _canvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(gameObject()->GetComponent<Engine::UI::CanvasGroup>());
    if (!_canvasGroup) Engine::Debug::LogError("[warning] CanvasFadeScript: please add a Canvas Group to the Canvas");
    if (fadingDuration > 0) fadeSpeed = 1.0f / fadingDuration;
    if (_startFadeOnAwake) StartFading(fadeType);
}

void CanvasFaderScript::StartFading(eFadeType type) {
    fadeType = type;
    _alpha = type == eFadeType::fade_in ? 0.0f : 1.0f;
    setCanvasAlpha();
    _isFading = true;
}

void CanvasFaderScript::setCanvasAlpha() {
    if (_canvasGroup) _canvasGroup->alpha = _alpha;
}

void CanvasFaderScript::onFadeCompleted() {
    _isFading = false;
    onCompleteEvent.Invoke();
}

void CanvasFaderScript::Update() {
    if (!_isFading) return;
    float step = Engine::Time::unscaledDeltaTime() * fadeSpeed;
    if (fadeType == eFadeType::fade_out) {
        _alpha -= step;
        if (_alpha >= 0.05f) return setCanvasAlpha();
    } else {
        _alpha += step;
        if (_alpha <= 0.95f) return setCanvasAlpha();
    }
    onFadeCompleted();
    setCanvasAlpha();
}

} // namespace Varnu::SocialApi::UI
