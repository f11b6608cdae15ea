/*
 * Runs the cockpit's wipers and window glass from the weather, along with mirrors, emission, GPS
 * sets and material resets. A weather change starts or stops the wipers; each arm stroke is a
 * tween whose completion starts the next, so isWiperRunning is the request and _wiperTweeners the
 * stroke in progress. LateUpdate turns the stroke's progress into a flipbook frame and eases the
 * glass values towards the weather. Material values are written to frontWindow directly, so they
 * are put back to zero when the cockpit is destroyed.
 */
#include "game/race/HelperCockpit.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/MnTime.h"
#include "game/environment/TOD_EventManager.h"
#include "game/race/MnMainCam.h"
#include "game/race/RaceHooks.h"

namespace Game {

using Engine::Mathf;
using Engine::Vector3;

void CockpitColor::SetDefaultColor() {
    if (material) colorDefault = material->GetColor("_Color");
}

bool HelperCockpit::IsRain() const {
    auto* weather = TOD_WeatherManager::ins();
    // In a tunnel the weather counts as neither rain nor snow, so the wipers and glass treat it as
    // dry.
    return weather && weather->IsRainy() && !isTunnel;
}

bool HelperCockpit::IsSnow() const {
    auto* weather = TOD_WeatherManager::ins();
    return weather && weather->IsSnowy() && !isTunnel;
}

void HelperCockpit::OnEnable() {
    CheckAnimations();
    CheckWindows();
    pauseId_ = MnTime::OnPause.AddListener(this, [this] { OnPause(); });
    if (auto* events = TOD_EventManager::ins()) {
        weatherId_ = events->onWeatherChange.AddListener(this, [this](WeatherType w, WeatherParticleType p) { OnWeatherChange(w, p); });
        weatherHooked_ = true;
    }
}

void HelperCockpit::OnDisable() {
    CheckWindows();
    MnTime::OnPause.RemoveListener(pauseId_);
    // The event manager may have been absent when this was enabled; only a listener that was added
    // is removed.
    if (weatherHooked_)
        if (auto* events = TOD_EventManager::ins()) events->onWeatherChange.RemoveListener(weatherId_);
    weatherHooked_ = false;
}

void HelperCockpit::Start() {
    // 0 stands for the default of 90 degrees. With direction (0, 0, 1) and no opposite flag,
    // endValue is (0, 0, -90) and startValue (0, 0, 90). A zero or negative direction leaves its
    // axis still.
    float m = wiperMaxRotation == 0 ? 90.0f : wiperMaxRotation;
    if (!wipersOppositeDirection) m = -m;
    endValue = {wiperRotationDirection.x > 0 ? m : 0, wiperRotationDirection.y > 0 ? m : 0, wiperRotationDirection.z > 0 ? m : 0};
    // Strokes are relative to the arm's pose, so on a single axis the negated turn brings it back
    // to where it began.
    startValue = endValue * -1.0f;
    // Cleared before Actions, which may set the starting flipbook.
    if (frontWindow) frontWindow->SetTexture(_flipbook, nullptr);
    Actions();
    for (auto& r : allWindows)
        if (r && outGlass) r->SetSharedMaterial(outGlass);
}

void HelperCockpit::LateUpdate() { SetWindowShader(); }

void HelperCockpit::OnDestroy() { ResetCockpitMaterials(); }

void HelperCockpit::Actions() {
    if (!TOD_WeatherManager::ins()) return;
    if (IsRain() || IsSnow()) WiperStart();
    else WiperStop();
}

void HelperCockpit::OnWeatherChange(WeatherType, WeatherParticleType) { Actions(); }

void HelperCockpit::OnPause() { StartCoroutine(PauseCheck()); }

Engine::Routine HelperCockpit::PauseCheck() {
    co_await Engine::WaitForSeconds(0.2f);
    if (!TOD_WeatherManager::ins() || !(IsRain() || IsSnow())) co_return;
    auto* rig = Engine::FindObjectOfType<MnMainCam>();
    // isPaused is read after the wait, so a pause undone in the meantime leaves the wipers shown.
    if (rig && rig->curCam == 1) SetWipers(!MnTime::isPaused);
}

void HelperCockpit::SetWipers(bool active) {
    for (auto& arm : wipers)
        if (arm) arm->gameObject()->SetActive(active);
    if (wiperEffect) wiperEffect->SetEnabled(active);
}

void HelperCockpit::CheckAnimations() {
    if (animCockpit) animCockpit->Play(isWiperRunning ? "Wiper" : "WiperReverse", 2, 1);
}

// Sets the glass at once when the cockpit appears or goes, where SetWindowShader moves it
// gradually. In dry weather the wiper opacity is left as it is.
void HelperCockpit::CheckWindows() {
    if (!TOD_WeatherManager::ins() || !frontWindow) return;
    Engine::Material& m = *frontWindow;
    float opacity = isWiperRunning ? 1.0f : 0.0f;
    if (IsRain()) {
        m.SetFloat(_TotalAmount, 1);
        m.SetFloat(_SnowAmount, 0);
        m.SetFloat(_WiperOpacity, opacity);
        m.SetFloat(_Fog, 1);
    } else if (IsSnow()) {
        m.SetFloat(_TotalAmount, 0.2f);
        m.SetFloat(_SnowAmount, 1);
        m.SetFloat(_WiperOpacity, opacity);
        m.SetFloat(_Fog, 1);
    } else {
        m.SetFloat(_TotalAmount, 0);
        m.SetFloat(_SnowAmount, 0);
        m.SetFloat(_Fog, 0);
    }
}

void HelperCockpit::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!wiperEffect || !clip || !gameObject()->activeInHierarchy()) return;
    wiperEffect->SetClip(clip);
    wiperEffect->Play();
}

void HelperCockpit::WiperStart() {
    isWiperRunning = true;
    if (wiperEffect) wiperEffect->SetVolume(0.75f);
    PlayClip(wiperForward);
    // A stroke still under way carries on by itself now that the flag is set; a second one would
    // turn the same arms twice.
    if (_wiperTweeners.empty()) WiperForward(0);
    // Low-end devices keep the moving arms but skip the flipbook.
    if (RaceHooks::ins().IsLowDevice() || !frontWindow) return;
    frontWindow->SetTexture(_flipbook, wiperStart);
    frontWindow->SetFloat(_WiperOpacity, 1);
    // Engine time: the flipbook keeps its pace through the game's pause.
    Invoke("WiperLoopFlipbook", [this] {
        if (frontWindow) frontWindow->SetTexture(_flipbook, wiperLoop);
    }, kFlipbookLoopDelay);
}

// Only lowers the flag and silences the sound. The arms finish their forward and return strokes,
// and WiperForward then ends the cycle.
void HelperCockpit::WiperStop() {
    isWiperRunning = false;
    if (wiperEffect) wiperEffect->Stop();
}

void HelperCockpit::WiperForward(float delay) {
    // Emptied before the flag is tested, so a stopped cycle leaves no tweens and WiperStart can
    // begin a new one.
    _wiperTweeners.clear();
    wiperRetreat = false;
    if (!isWiperRunning) return;
    Stroke(endValue, delay, &HelperCockpit::WiperRetreat);
    PlayClip(wiperForward);
}

void HelperCockpit::WiperRetreat() {
    wiperRetreat = true;
    _wiperTweeners.clear();
    // The return stroke always runs, so the arms come back to rest.
    Stroke(startValue, 0, nullptr);
    PlayClip(wiperBackward);
}

// Turns all arms by add relative to their pose, then calls next, or WiperForward after the current
// delay when next is null. With no live arm nothing is queued and the cycle ends.
void HelperCockpit::Stroke(Vector3 add, float delay, void (HelperCockpit::*next)()) {
    // The tween may outlive the cockpit, so its callback checks this reference first.
    Engine::Ref<HelperCockpit> self(this);
    bool first = true;
    for (auto& arm : wipers) {
        if (!arm) continue;
        Engine::Ref<Engine::Transform> t = arm;
        // The arm's pose is taken at the stroke's first step: a sibling arm may still be finishing
        // the last stroke when this one is made.
        auto from = std::make_shared<std::optional<Engine::Quaternion>>();
        // Shared, because the getter and the setter each hold their own copy of the captures.
        auto progress = std::make_shared<float>(0.0f);
        auto tween = Engine::Tween::Tweens::To<float>(
            [progress] { return *progress; },
            [t, from, add, progress](const float& p) {
                *progress = p;
                if (!t) return;
                if (!*from) *from = t->localRotation();
                // Computed from the starting pose each time, so errors do not build up: with add
                // -90 on one axis, p 0.5 gives -45 degrees.
                t->SetLocalRotation(**from * Engine::Quaternion::Euler(add * p));
            },
            1.0f, kStrokeTime, t.Get());
        tween->SetEase(Engine::Tween::Ease::Linear).SetDelay(delay);
        // Only the first arm's tween continues the cycle; with a callback on each, two arms would
        // start the next stroke twice.
        if (first) {
            tween->OnComplete([self, next] {
                if (!self) return;
                if (next) (self.Get()->*next)();
                else self->WiperForward(self->currentWiperDelay);
            });
            first = false;
        }
        _wiperTweeners.push_back(tween);
    }
}

// A race has no weather manager, and looking for one walks the whole scene: the glass asks
// again only now and then while there is none.
TOD_WeatherManager* HelperCockpit::Weather() {
    if (weather_) return weather_.Get();
    double now = Engine::Time::unscaledTimeAsDouble();
    // Until the retry time passes, callers get null without a search.
    if (now < nextWeatherLookup_) return nullptr;
    nextWeatherLookup_ = now + kWeatherRetry;
    weather_.Reset(TOD_WeatherManager::ins());
    return weather_.Get();
}

void HelperCockpit::SetWindowShader() {
    if (!_wiperTweeners.empty()) {
        const auto& first = _wiperTweeners.front();
        float duration = first->Duration(false);
        float fraction = duration > 0 ? Mathf::Clamp01(first->Elapsed() / duration) : 0.0f;
        // Forward strokes cover frames 0 to 18 and return strokes 18 to 36: halfway back is 27.
        wiperFrame = fraction * 18.0f + (wiperRetreat ? 18.0f : 0.0f);
        if (frontWindow) frontWindow->SetFloat(_WiperFrames, wiperFrame);
    }
    // The wiper frame is already written, so the flipbook follows the arms even without a weather
    // manager.
    if (!frontWindow || !Weather()) return;
    Engine::Material& m = *frontWindow;
    const float step = kGlassRate * Engine::Time::deltaTime();
    const bool rain = IsRain(), snow = IsSnow();
    // Raises a value by one step up to its limit and stops writing once its top flag is set.
    // Clearing the bottom flag lets a later lower work.
    auto raise = [&](const std::string& name, float limit, bool& top, bool& bottom) {
        if (top) return;
        bottom = false;
        m.SetFloat(name, Mathf::Clamp(m.GetFloat(name) + step, 0.0f, limit));
    };
    auto lower = [&](const std::string& name, bool& top, bool& bottom) {
        if (bottom) return;
        top = false;
        m.SetFloat(name, Mathf::Clamp(m.GetFloat(name) - step, 0.0f, 1.0f));
    };
    if (rain) raise(_TotalAmount, 1.0f, _totalAmountMax, _totalAmountMin);
    else if (snow) raise(_TotalAmount, 0.3f, _totalAmountMax, _totalAmountMin);
    else lower(_TotalAmount, _totalAmountMax, _totalAmountMin);
    if ((rain || snow) && !isWiperRunning) lower(_WiperOpacity, _WiperOpacityMax, _WiperOpacityMin);
    // Fog is lowered in all weather, so the 1 set by CheckWindows clears gradually.
    lower(_Fog, _FogMax, _FogMin);
    if (snow) raise(_SnowAmount, 1.0f, _SnowAmountMax, _SnowAmountMin);
    else lower(_SnowAmount, _SnowAmountMax, _SnowAmountMin);
    // Reads the flags back from the material, because other methods write it directly: after
    // WiperStart sets the opacity to 1, this clears the bottom flag, and the opacity can fade once
    // the wipers stop.
    auto flags = [&](const std::string& name, bool& top, bool& bottom) {
        float v = m.GetFloat(name);
        if (!top && v >= 1.0f) {
            top = true;
            bottom = false;
        } else if (!bottom && v <= 0.0f) {
            bottom = true;
            top = false;
        }
    };
    flags(_TotalAmount, _totalAmountMax, _totalAmountMin);
    flags(_WiperOpacity, _WiperOpacityMax, _WiperOpacityMin);
    flags(_Fog, _FogMax, _FogMin);
    flags(_SnowAmount, _SnowAmountMax, _SnowAmountMin);
}

void HelperCockpit::CheckDigitalMirrors(bool engineStatus) {
    if (!isDigitalMirror) return;
    // The original materials are stored on the first call, before any swap. An empty mirror adds a
    // null, so the indices stay aligned.
    if (mirrorListMaterials.empty())
        for (auto& r : mirrorList) mirrorListMaterials.push_back(r ? r->sharedMaterial() : nullptr);
    for (size_t i = 0; i < mirrorList.size(); ++i) {
        if (!mirrorList[i]) continue;
        if (!engineStatus) mirrorList[i]->SetSharedMaterial(mirrorDigitalMaterial);
        else if (i < mirrorListMaterials.size()) mirrorList[i]->SetSharedMaterial(mirrorListMaterials[i]);
    }
}

void HelperCockpit::SetEmission(bool value) {
    for (const EmissionChange& e : cockpitEmissions) e.SetEmissions(value, nullptr);
}

void HelperCockpit::DisableAllGps() {
    for (auto& set : gpsList)
        for (auto& mesh : set.gpsMeshes)
            if (mesh) mesh->SetActive(false);
    for (auto& set : gpsList)
        if (set.canvas) set.canvas->SetActive(false);
}

void HelperCockpit::TestGps() {
    TestDisableGps();
    if (gpsList.empty()) return;
    // Checked on each call, since the list may have shrunk since the index was stored.
    if (_testGpsIndex < 0 || _testGpsIndex >= int32_t(gpsList.size())) _testGpsIndex = 0;
    // Remembers the set being shown for TestGpsCam, as _testGpsIndex moves on to the next one
    // below.
    _testGpsIndexCurrent = _testGpsIndex;
    Gps& set = gpsList[size_t(_testGpsIndexCurrent)];
    for (auto& mesh : set.gpsMeshes)
        if (mesh) mesh->SetActive(true);
    if (set.canvas) set.canvas->SetActive(true);
    // Wraps round: three sets are shown as 0, 1, 2, 0.
    _testGpsIndex = (_testGpsIndex + 1) % int32_t(gpsList.size());
}

void HelperCockpit::TestGpsCam() {
    if (_testGpsIndexCurrent < 0 || _testGpsIndexCurrent >= int32_t(gpsList.size())) return;
    auto& cam = gpsList[size_t(_testGpsIndexCurrent)].virtualCam;
    if (cam) cam->SetActive(!cam->activeSelf());
}

void HelperCockpit::ResetCockpitMaterials() {
    for (CockpitColor& c : colors) {
        if (!c.material) continue;
        // A default texture takes precedence; the default colour is restored only for entries
        // without one.
        if (c.textureDefault) {
            if (c.material->HasProperty("_Diffuse")) c.material->SetTexture("_Diffuse", c.textureDefault);
            else c.material->SetMainTexture(c.textureDefault);
        } else {
            c.material->SetMainColor(c.colorDefault);
        }
    }
    // The glass values go back to zero here, so a later cockpit using the same material does not
    // start with old rain or snow.
    if (!frontWindow) return;
    for (const std::string* name : {&_TotalAmount, &_SnowAmount, &_Fog, &_Dirt_Int, &_Wiper, &_WiperOpacity, &_WiperFrames})
        frontWindow->SetFloat(*name, 0);
    frontWindow->SetTexture(_flipbook, nullptr);
}

} // namespace Game
