/*
 * Parses a text script into timed lines and plays them back as input. Play keeps the sorted lines
 * in one shared Player and hooks Pump into the start of each frame; Pump hands due lines to Run,
 * which feeds the press at once and leaves releases and drag steps to ScriptedInput. Object names
 * are resolved only in Run, so a missing object costs a warning and that line, not the rest of the
 * script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// lines is sorted by time and next indexes the first line not yet run. A hook of 0 means none is
// installed; generation records the Runtime the hook was added to.
struct Player {
    std::vector<InputScript::Line> lines;
    size_t next = 0;
    int hook = 0;
    unsigned long long generation = 0;
};
Player& P() {
    static Player p;
    return p;
}

// The whole token must be a number: "1.5" passes, "1.5s" fails because ptr stops before the end,
// and "inf" parses but is refused by isfinite.
bool ParseNumber(const std::string& token, double& out) {
    const char* b = token.data();
    const char* e = b + token.size();
    auto [ptr, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && ptr == e && std::isfinite(out);
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// Joins tokens from up to, but not including, to. Split dropped the original spacing, so a run of
// blanks in a name or text comes back as one space.
std::string Join(const std::vector<std::string>& t, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) s += (i > from ? " " : "") + t[i];
    return s;
}

// When several active objects share the name, the first one visited wins.
GameObject* FindActive(const std::string& name) {
    GameObject* found = nullptr;
    ForEachGameObject([&](GameObject& go) {
        if (!found && go.name() == name && go.activeInHierarchy()) found = &go;
    }, false);
    return found;
}

// Climbs from the hit object to the root, so a hit on a child counts for its parent. A null hit
// gives false.
bool IsInside(GameObject* hit, GameObject* go) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == go) return true;
    return false;
}

void Press(Vector2 p) {
    Input::FeedMousePosition(p);
    Input::FeedMouseButton(0, true);
}

void Run(const InputScript::Line& l) {
    if (l.kind == InputScript::Kind::Type) {
        UI::EventSystem::TextInput(l.name);
        return;
    }
    if (l.kind == InputScript::Kind::Key) {
        Input::FeedKey(l.key, true);
        // The key is captured by value because Stop or Play may discard the line before the
        // release runs.
        ScriptedInput::At(0, [k = l.key] { Input::FeedKey(k, false); });
        return;
    }
    GameObject* go = FindActive(l.name);
    Vector2 at;
    std::string where = "Input: line " + std::to_string(l.lineNo) + ": ";
    if (!go) {
        Debug::LogWarning(where + "no active object '" + l.name + "'");
        return;
    }
    if (!InputScript::ScreenPointOf(go, at)) {
        Debug::LogWarning(where + "'" + l.name + "' has no place on the screen");
        return;
    }
    // The tap lands where the player would put a finger, whatever is on top there.
    if (!InputScript::Reaches(go, at))
        Debug::LogWarning(where + "a press on '" + l.name + "' does not reach it");
    Press(at);
    if (l.kind == InputScript::Kind::Click) {
        ScriptedInput::At(0, [at] {
            Input::FeedMousePosition(at);
            Input::FeedMouseButton(0, false);
        });
        return;
    }
    const int n = InputScript::kDragFrames;
    // For a delta of 100 the pointer moves to 10, 20 and so on up to 100, queued with delays 0 to
    // 9; the release follows with delay 10. The float cast keeps i / n from truncating to 0.
    for (int i = 1; i <= n; ++i) {
        Vector2 p = at + l.delta * (static_cast<float>(i) / n);
        ScriptedInput::At(i - 1, [p] { Input::FeedMousePosition(p); });
    }
    Vector2 end = at + l.delta;
    ScriptedInput::At(n, [end] {
        Input::FeedMousePosition(end);
        Input::FeedMouseButton(0, false);
    });
}

// Runs everything due in one go: at 2.0 s, waiting lines for 0.5 and 2.0 both run in this call
// while one for 2.5 stays. The loop stops at the first later line, so it depends on the list being
// sorted.
void Pump() {
    Player& p = P();
    double now = Time::unscaledTimeAsDouble();
    // A frame's time carries float rounding; a line due at 2.0 s runs in the frame that reaches it.
    while (p.next < p.lines.size() && p.lines[p.next].time <= now + 1e-6) Run(p.lines[p.next++]);
}

} // namespace

// On failure out is left empty, so lines read before the bad one are never handed back.
bool InputScript::Parse(const std::string& text, const std::string& fileName, std::vector<Line>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + why;
        out.clear();
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        auto t = Split(raw);
        // Split yields no empty tokens, so t[0][0] exists. A # later in a line is ordinary text.
        if (t.empty() || t[0][0] == '#') continue;
        Line l;
        l.lineNo = lineNo;
        if (!ParseNumber(t[0], l.time) || l.time < 0) return fail("'" + t[0] + "' is not a time in seconds");
        if (t.size() < 2) return fail("a time wants 'click', 'key', 'drag' or 'type' after it");
        const std::string& verb = t[1];
        if (verb == "click") {
            if (t.size() < 3) return fail("click wants an object name");
            l.kind = Kind::Click;
            l.name = Join(t, 2, t.size());
        } else if (verb == "key") {
            if (t.size() != 3) return fail("key wants one key name");
            l.kind = Kind::Key;
            l.key = KeyCodeFromName(t[2]);
            if (l.key == KeyCode::None) return fail("unknown key '" + t[2] + "'");
        } else if (verb == "type") {
            if (t.size() < 3) return fail("type wants a text");
            l.kind = Kind::Type;
            l.name = Join(t, 2, t.size());
        } else if (verb == "drag") {
            if (t.size() < 5) return fail("drag wants an object name and DX DY");
            double dx = 0, dy = 0;
            // The last two tokens are the numbers and all between is the name: "5 drag Big Box 40
            // -20" gives the name "Big Box" and the delta (40, -20).
            if (!ParseNumber(t[t.size() - 2], dx) || !ParseNumber(t[t.size() - 1], dy)) return fail("drag wants DX DY as numbers");
            l.kind = Kind::Drag;
            l.name = Join(t, 2, t.size() - 2);
            l.delta = {static_cast<float>(dx), static_cast<float>(dy)};
        } else {
            return fail("unknown action '" + verb + "'");
        }
        out.push_back(std::move(l));
    }
    // Stable, so lines with equal times keep their order in the file.
    std::stable_sort(out.begin(), out.end(), [](const Line& a, const Line& b) { return a.time < b.time; });
    return true;
}

// An unreadable file leaves out untouched, unlike a parse error, which clears it.
bool InputScript::Load(const std::string& path, std::vector<Line>& out, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text) {
        error = path + ": cannot be read";
        return false;
    }
    return Parse(*text, path, out, error);
}

void InputScript::Play(std::vector<Line> lines) {
    // Removes the previous hook first; otherwise its id would be overwritten and Pump would stay
    // hooked twice.
    Stop();
    Player& p = P();
    p.lines = std::move(lines);
    p.next = 0;
    // The input state hooks in on first use; make sure it rolls before our feeds each frame.
    (void)Input::mousePosition();
    p.generation = Runtime::Generation();
    // After the input state has rolled (-200), before the UI reads the pointer (-50).
    p.hook = Runtime::AddHook(HookPhase::FrameBegin, [] { Pump(); }, -150);
}

void InputScript::Stop() {
    Player& p = P();
    // A hook id is only given back to the generation that issued it. Stopping twice is harmless,
    // since the reset below sets hook to 0.
    if (p.hook && p.generation == Runtime::Generation()) Runtime::RemoveHook(p.hook);
    p = Player{};
}

int InputScript::pending() {
    Player& p = P();
    // Lines left from an earlier generation no longer count as pending.
    if (p.generation != Runtime::Generation()) return 0;
    return static_cast<int>(p.lines.size() - p.next);
}

bool InputScript::ScreenPointOf(GameObject* go, Vector2& point) {
    if (!go) return false;
    if (go->GetComponent<UI::RectTransform>()) {
        // Layout runs first so the centre is read from current rects. UI y counts down from the
        // top, so it is flipped into input pixels.
        UI::UISystem::LayoutAll();
        Vector2 c = UI::EventSystem::CenterOf(go);
        point = {c.x, static_cast<float>(UI::UISystem::ScreenHeight()) - c.y};
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vector3 world = go->transform()->position();
    // An enabled collider's centre is preferred, as the transform's position may lie away from the
    // body.
    if (auto* col = go->GetComponent<Collider>(); col && col->enabled()) world = col->bounds().center;
    Vector3 s = cam->WorldToScreenPoint(world);
    // A depth of zero or less is not in front of the camera.
    if (s.z <= 0) return false;
    point = {s.x, s.y};
    return true;
}

// go must not be null. A world object without a collider on itself or a child answers false, even
// where ScreenPointOf found a point from its position.
bool InputScript::Reaches(GameObject* go, Vector2 point) {
    if (go->GetComponent<UI::RectTransform>())
        return IsInside(UI::EventSystem::RaycastAt({point.x, static_cast<float>(UI::UISystem::ScreenHeight()) - point.y}), go);
    Camera* cam = Camera::main();
    RaycastHit hit;
    if (!cam || !Physics::Raycast(cam->ScreenPointToRay({point.x, point.y, 0}), hit)) return false;
    return hit.collider && IsInside(hit.collider->gameObject(), go);
}

} // namespace Engine
