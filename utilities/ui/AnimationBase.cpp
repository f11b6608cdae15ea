/*
 * Turns a JSON object into a preset, replacing a member that is absent or of the wrong type by a
 * default instead of failing. Two helpers do the checked reads; FromJson uses them for the
 * preset's own settings and then for the entries of its animations array, keeping their order.
 * Colours, curves, the ease type and the rotate mode are not read, so steps from JSON keep the
 * struct's defaults for them.
 */
#include "utilities/ui/AnimationBase.h"

namespace Utilities::UI {

namespace {
// Takes exactly three numbers. A list such as [1, 2] gives the whole fallback, never a partly
// filled vector.
Engine::Vector3 Vec3(const Engine::Json& j, const char* key, Engine::Vector3 fallback) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != 3) return fallback;
    auto& a = j[key];
    if (!a[0].is_number() || !a[1].is_number() || !a[2].is_number()) return fallback;
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}
// The type is checked before the value is fetched. The bool case must come first, because bool
// also counts as arithmetic; a 1 given for a bool yields the fallback.
template <class T> T Get(const Engine::Json& j, const char* key, T fallback) {
    if (!j.contains(key)) return fallback;
    if constexpr (std::is_same_v<T, bool>) return j[key].is_boolean() ? j[key].get<bool>() : fallback;
    else if constexpr (std::is_arithmetic_v<T>) return j[key].is_number() ? j[key].get<T>() : fallback;
    else return j[key].is_string() ? j[key].get<T>() : fallback;
}
} // namespace

std::shared_ptr<AnimationBase> AnimationBase::FromJson(const Engine::Json& j) {
    auto a = std::make_shared<UI::Animation>();
    // A root that is not an object gives a preset without steps, not null, so callers need no
    // check.
    if (!j.is_object()) return a;
    a->name = Get<std::string>(j, "name", "");
    a->unscaledTime = Get(j, "unscaledTime", true);
    a->delay = Get(j, "delay", 0.0f);
    a->loop = Get(j, "loop", false);
    std::string lt = Get<std::string>(j, "loopType", "Restart");
    a->loopType = lt == "Yoyo" ? Engine::Tween::LoopType::Yoyo : lt == "Incremental" ? Engine::Tween::LoopType::Incremental : Engine::Tween::LoopType::Restart;
    a->loopCount = Get(j, "loopCount", -1);
    if (j.contains("animations") && j["animations"].is_array()) {
        for (auto& s : j["animations"]) {
            // Entries that are not objects are skipped, so there can be fewer steps than array
            // entries.
            if (!s.is_object()) continue;
            AnimationBase::Animation st;
            std::string type = Get<std::string>(s, "animationType", "Fade");
            // The match is exact and an unknown name becomes Fade: a step holding only the type
            // "Spin" fades to 0 with duration 1.
            st.animationType = type == "Scale" ? UIAnimationType::Scale : type == "Move" ? UIAnimationType::Move
                             : type == "Rotate" ? UIAnimationType::Rotate : type == "Color" ? UIAnimationType::Color : UIAnimationType::Fade;
            st.ease = Engine::Tween::EaseFromName(Get<std::string>(s, "ease", "OutQuad"));
            st.relative = Get(s, "relative", false);
            st.join = Get(s, "join", true);
            st.duration = Get(s, "duration", 1.0f);
            st.delay = Get(s, "delay", 0.0f);
            st.moveLocal = Get(s, "moveLocal", false);
            st.rotateLocal = Get(s, "rotateLocal", false);
            st.enableFrom = Get(s, "enableFrom", false);
            st.moveFrom = Vec3(s, "moveFrom", st.moveFrom);
            st.moveTo = Vec3(s, "moveTo", st.moveTo);
            st.rotateFrom = Vec3(s, "rotateFrom", st.rotateFrom);
            st.rotateTo = Vec3(s, "rotateTo", st.rotateTo);
            st.scaleFrom = Vec3(s, "scaleFrom", st.scaleFrom);
            st.scaleTo = Vec3(s, "scaleTo", st.scaleTo);
            st.fadeFrom = Get(s, "fadeFrom", 0.0f);
            st.fadeTo = Get(s, "fadeTo", 0.0f);
            a->animations.push_back(std::move(st));
        }
    }
    return a;
}

} // namespace Utilities::UI
