/*
 * Turns fed events into per-frame input state that the queries read. Events fed inside a frame
 * that has already rolled are applied at once, and others wait in a queue. Roll runs at the start
 * of each frame: it ages the touches, applies the queue and then runs the scripted callbacks,
 * which feed events like any other source. Key presses and releases are stored as frame numbers,
 * so they expire without being cleared. State is reached through S(), which starts afresh whenever
 * the runtime generation changes.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kAxes = static_cast<int>(GamepadAxis::Count);

// One record for all kinds of event. The type decides which fields count: a is a key code, finger
// id or axis index, and down is also the connected flag. The order of the first three fields
// matters to the brace initialisers in the Feed functions.
struct Event {
    enum Type { Key, MousePos, TouchEv, PadAxis, PadConnected, Accel, AccelClear, ResetAll } type;
    int a = 0;
    bool down = false;
    float f = 0;
    Vector2 v2;
    Vector3 v3;
    TouchPhase phase = TouchPhase::Began;
};

struct State {
    unsigned long long generation = 0;
    // -1 means that no frame has been rolled yet.
    int rolledFrame = -1;
    std::array<bool, kKeys> held{};
    std::array<int, kKeys> downFrame{}, upFrame{};
    std::array<float, kAxes> pad{};
    bool padConnected = false;
    Vector2 mouse, mousePrev;
    std::vector<Touch> touches;  // fed touches as of this frame
    std::vector<Touch> view;     // what touches() answers
    bool hasAccel = false;
    Vector3 accel;
    std::vector<Event> queue;
    // Callbacks paired with the absolute frame number at which they fall due.
    std::vector<std::pair<int, std::function<void()>>> script;
    std::set<std::string, std::less<>> unknownAxes;
};

// Declared ahead because S() installs a hook that calls Roll, and Roll calls S().
State& S();
void Roll();

State& Raw() {
    static State s;
    return s;
}

// Every access goes through here. A new generation discards held keys, touches, queued events and
// pending scripts together.
State& S() {
    State& s = Raw();
    if (s.generation != Runtime::Generation()) {
        s = State{};
        // The arrays start as zeros, which would read as a press in frame 0; -1 matches no frame.
        s.downFrame.fill(-1);
        s.upFrame.fill(-1);
        // With the stamp stored, later calls skip this block, so the hook is added once per
        // generation.
        s.generation = Runtime::Generation();
        // First in the frame, before the window pump feeds this frame's events.
        Runtime::AddHook(HookPhase::FrameBegin, [] { Roll(); }, -200);
    }
    return s;
}

void Apply(State& s, const Event& e) {
    int frame = Time::frameCount();
    switch (e.type) {
    case Event::Key:
        // Repeats of the current state are dropped, so a key that auto-repeats gives no second
        // press. Code 0 is never recorded.
        if (e.a <= 0 || e.a >= kKeys || s.held[e.a] == e.down) return;
        s.held[e.a] = e.down;
        (e.down ? s.downFrame : s.upFrame)[e.a] = frame;
        return;
    case Event::MousePos: s.mouse = e.v2; return;
    case Event::TouchEv: {
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.a; });
        if (it == s.touches.end()) {
            // The end of a finger that is not being tracked is ignored.
            if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) return;
            // The first event of a finger counts as Began, even if it was fed as Moved.
            s.touches.push_back({e.a, e.v2, {0, 0}, TouchPhase::Began});
            return;
        }
        // Movement adds up within a frame: from 10 to 12 and then 15 gives a delta of 5, not 3. A
        // touch that began in this frame stays Began while it moves.
        it->deltaPosition = it->deltaPosition + (e.v2 - it->position);
        it->position = e.v2;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) it->phase = e.phase;
        else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        return;
    }
    case Event::PadAxis:
        if (e.a >= 0 && e.a < kAxes) s.pad[e.a] = std::clamp(e.f, -1.0f, 1.0f);
        return;
    case Event::PadConnected:
        s.padConnected = e.down;
        // Unplugging would otherwise leave the last stick position in force.
        if (!e.down) s.pad.fill(0);
        return;
    case Event::Accel:
        s.hasAccel = true;
        s.accel = e.v3;
        return;
    case Event::AccelClear: s.hasAccel = false; return;
    // Held keys get a release stamped with this frame, so GetKeyUp sees it. Touches are only
    // marked Canceled, and the next Roll removes them.
    case Event::ResetAll:
        for (int k = 1; k < kKeys; ++k)
            if (s.held[k]) {
                s.held[k] = false;
                s.upFrame[k] = frame;
            }
        s.pad.fill(0);
        for (auto& t : s.touches) t.phase = TouchPhase::Canceled;
        return;
    }
}

void Feed(const Event& e) {
    State& s = S();
    // Applied between frames, a press would be stamped with the old frame number and GetKeyDown
    // would miss it in the next one, so it is queued instead.
    if (Runtime::InFrame() && s.rolledFrame == Time::frameCount()) Apply(s, e);
    else s.queue.push_back(e);
}

void Roll() {
    State& s = S();
    int frame = Time::frameCount();
    // Set before the callbacks run, so that what they feed is applied in this same frame.
    s.rolledFrame = frame;
    // Ended touches stayed readable for the rest of their frame and go only now.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Taken before the queue is applied, so the mouse delta includes this frame's queued moves.
    s.mousePrev = s.mouse;
    auto queued = std::move(s.queue);
    s.queue.clear();
    for (auto& e : queued) Apply(s, e);
    // Due callbacks are moved out before any is run, because one may call ScriptedInput::At, which
    // grows the script list and would invalidate the iterator.
    std::vector<std::function<void()>> due;
    for (auto it = s.script.begin(); it != s.script.end();) {
        if (it->first <= frame) {
            due.push_back(std::move(it->second));
            it = s.script.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

bool KeyHeld(const State& s, KeyCode k) { return s.held[static_cast<int>(k)]; }
// An edge holds only for the frame in which it was stamped, and only once that frame has been
// rolled.
bool Down(const State& s, KeyCode k) { return s.downFrame[static_cast<int>(k)] == Time::frameCount() && s.rolledFrame == Time::frameCount(); }
bool Up(const State& s, KeyCode k) { return s.upFrame[static_cast<int>(k)] == Time::frameCount() && s.rolledFrame == Time::frameCount(); }

// Relies on the joystick key codes following the same order as GamepadButton, without gaps.
KeyCode PadKey(GamepadButton b) { return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + static_cast<int>(b)); }

// The pad's Back button is the phone's back key too.
bool Alias(KeyCode k, KeyCode& other) {
    if (k == KeyCode::Escape) {
        // This works one way only: asking for Escape also checks the Back button, but asking for
        // Back does not check Escape. When the result is false, other stays unset, so callers test
        // the result first.
        other = PadKey(GamepadButton::Back);
        return true;
    }
    return false;
}

// Keys drive an axis to -1, 0 or 1; stick and trigger are indexes into State::pad, with -1 for
// none.
struct AxisDef {
    const char* name;
    std::vector<KeyCode> neg, pos;
    int stick = -1;          // gamepad axis added as is
    bool invertStick = false;
    int trigger = -1;        // gamepad trigger added on the positive side
};

const std::vector<AxisDef>& Axes() {
    // acceleration() picks the first two entries by position, so "Horizontal" and "Vertical" must
    // stay in front.
    static const std::vector<AxisDef> axes = {
        {"Horizontal", {KeyCode::A, KeyCode::LeftArrow, PadKey(GamepadButton::DPadLeft)}, {KeyCode::D, KeyCode::RightArrow, PadKey(GamepadButton::DPadRight)}, static_cast<int>(GamepadAxis::LeftX)},
        {"Vertical", {KeyCode::S, KeyCode::DownArrow, PadKey(GamepadButton::DPadDown)}, {KeyCode::W, KeyCode::UpArrow, PadKey(GamepadButton::DPadUp)}, static_cast<int>(GamepadAxis::LeftY), true, static_cast<int>(GamepadAxis::TriggerRight)},
        // S and Down also brake: a negative "Vertical" alone only holds the car's speed.
        {"Jump", {}, {KeyCode::Space, KeyCode::S, KeyCode::DownArrow, PadKey(GamepadButton::A)}, -1, false, static_cast<int>(GamepadAxis::TriggerLeft)},
        {"Fire1", {}, {KeyCode::LeftControl, KeyCode::Mouse0, PadKey(GamepadButton::X)}},
        {"Fire2", {}, {KeyCode::LeftAlt, KeyCode::Mouse1, PadKey(GamepadButton::Y)}},
        {"Fire3", {}, {KeyCode::LeftShift, KeyCode::Mouse2, PadKey(GamepadButton::RightShoulder)}},
        {"Submit", {}, {KeyCode::Return, PadKey(GamepadButton::Start)}},
        {"Cancel", {}, {KeyCode::Escape, PadKey(GamepadButton::B)}},
    };
    return axes;
}

const AxisDef* FindAxis(State& s, std::string_view name) {
    for (auto& a : Axes())
        if (name == a.name) return &a;
    // insert reports whether the name is new, so each unknown axis is logged once rather than
    // every frame.
    if (s.unknownAxes.insert(std::string(name)).second) Debug::LogError("Input Axis " + std::string(name) + " is not setup.");
    return nullptr;
}

// Each side counts once, however many of its keys are held. Keys override the pad, but opposite
// keys cancel to 0 and then the pad decides.
float AxisValue(State& s, const AxisDef& a) {
    float keys = 0;
    for (auto k : a.pos)
        if (KeyHeld(s, k)) {
            keys += 1;
            break;
        }
    for (auto k : a.neg)
        if (KeyHeld(s, k)) {
            keys -= 1;
            break;
        }
    if (keys != 0) return keys;
    float v = 0;
    if (a.stick >= 0) v = a.invertStick ? -s.pad[a.stick] : s.pad[a.stick];
    // The stronger control wins instead of the two being added: a stick value of 0.4 with the
    // trigger at 0.7 gives 0.7.
    if (a.trigger >= 0 && std::fabs(s.pad[a.trigger]) > std::fabs(v)) v = s.pad[a.trigger];
    return std::clamp(v, -1.0f, 1.0f);
}

template <class F>
bool AnyOf(const std::vector<KeyCode>& keys, F f) {
    return std::any_of(keys.begin(), keys.end(), f);
}

} // namespace

bool Input::GetKey(KeyCode key) {
    State& s = S();
    KeyCode other;
    return KeyHeld(s, key) || (Alias(key, other) && KeyHeld(s, other));
}

bool Input::GetKeyDown(KeyCode key) {
    State& s = S();
    KeyCode other;
    return Down(s, key) || (Alias(key, other) && Down(s, other));
}

bool Input::GetKeyUp(KeyCode key) {
    State& s = S();
    KeyCode other;
    return Up(s, key) || (Alias(key, other) && Up(s, other));
}

float Input::GetAxis(std::string_view name) {
    State& s = S();
    const AxisDef* a = FindAxis(s, name);
    return a ? AxisValue(s, *a) : 0.0f;
}

// True for either direction of the axis, since the sign is dropped.
bool Input::GetButton(std::string_view name) { return std::fabs(GetAxis(name)) > 0.0f; }

bool Input::GetButtonDown(std::string_view name) {
    State& s = S();
    const AxisDef* a = FindAxis(s, name);
    // Looks at the positive keys only; sticks and triggers give no press or release edges.
    return a && AnyOf(a->pos, [&](KeyCode k) { return Down(s, k); });
}

bool Input::GetButtonUp(std::string_view name) {
    State& s = S();
    const AxisDef* a = FindAxis(s, name);
    return a && AnyOf(a->pos, [&](KeyCode k) { return Up(s, k); });
}

// The clamp keeps the code within the three mouse buttons; callers check the range first, so that
// button 5 is not taken for button 2.
static KeyCode MouseKey(int b) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + std::clamp(b, 0, 2)); }

bool Input::GetMouseButton(int b) { return b >= 0 && b <= 2 && KeyHeld(S(), MouseKey(b)); }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b <= 2 && Down(S(), MouseKey(b)); }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b <= 2 && Up(S(), MouseKey(b)); }
Vector2 Input::mousePosition() { return S().mouse; }

// Rebuilds the view on each call, so a returned reference shows the new contents after the next
// call. Real touches take precedence, and the mouse stands in as finger 0 only when there are
// none.
const std::vector<Touch>& Input::touches() {
    State& s = S();
    s.view = s.touches;
    if (s.view.empty() && simulateMouseWithTouches) {
        bool held = KeyHeld(s, KeyCode::Mouse0), down = Down(s, KeyCode::Mouse0), up = Up(s, KeyCode::Mouse0);
        // The release frame is included even though the button is no longer held, so that Ended
        // can be reported.
        if (held || up) {
            Touch t;
            t.fingerId = 0;
            t.position = s.mouse;
            // Movement made before the press is not counted as dragging.
            t.deltaPosition = down ? Vector2{0, 0} : s.mouse - s.mousePrev;
            if (down) t.phase = TouchPhase::Began;
            else if (up) t.phase = TouchPhase::Ended;
            else t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
            s.view.push_back(t);
        }
    }
    return s.view;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = touches();
    // A bad index gives a default Touch, not an error.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[index];
}

// Takes the first source that has something: a fed reading, the right stick, the left stick, then
// the first two axes. Without a fed reading z is fixed at -1. A fed reading stays in force until
// ClearAcceleration.
Vector3 Input::acceleration() {
    State& s = S();
    if (s.hasAccel) return s.accel;
    // Negates y, as the "Vertical" axis does, so both fallbacks share one sign.
    auto stick = [&](GamepadAxis x, GamepadAxis y) { return Vector2{s.pad[static_cast<int>(x)], -s.pad[static_cast<int>(y)]}; };
    Vector2 v = stick(GamepadAxis::RightX, GamepadAxis::RightY);
    if (v.x == 0 && v.y == 0) v = stick(GamepadAxis::LeftX, GamepadAxis::LeftY);
    if (v.x == 0 && v.y == 0) {
        auto& axes = Axes();
        v = {AxisValue(s, axes[0]), AxisValue(s, axes[1])};
    }
    return {v.x, v.y, -1.0f};
}

bool Input::anyKey() {
    State& s = S();
    // Mouse and gamepad buttons share this array and count as keys; entry 0 is skipped because it
    // is never set.
    return std::any_of(s.held.begin() + 1, s.held.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    State& s = S();
    for (int k = 1; k < kKeys; ++k)
        if (Down(s, static_cast<KeyCode>(k))) return true;
    return false;
}

void Input::FeedKey(KeyCode key, bool down) { Feed({Event::Key, static_cast<int>(key), down}); }
void Input::FeedMouseButton(int button, bool down) {
    if (button >= 0 && button <= 2) FeedKey(MouseKey(button), down);
}
void Input::FeedMousePosition(Vector2 p) {
    Event e{Event::MousePos};
    e.v2 = p;
    Feed(e);
}
void Input::FeedTouch(int fingerId, Vector2 position, TouchPhase phase) {
    Event e{Event::TouchEv, fingerId};
    e.v2 = position;
    e.phase = phase;
    Feed(e);
}
void Input::FeedGamepadButton(GamepadButton b, bool down) { FeedKey(PadKey(b), down); }
void Input::FeedGamepadAxis(GamepadAxis axis, float value) {
    Event e{Event::PadAxis, static_cast<int>(axis)};
    e.f = value;
    Feed(e);
}
void Input::FeedGamepadConnected(bool connected) { Feed({Event::PadConnected, 0, connected}); }
void Input::FeedAcceleration(Vector3 value) {
    Event e{Event::Accel};
    e.v3 = value;
    Feed(e);
}
void Input::ClearAcceleration() { Feed({Event::AccelClear}); }
void Input::ResetInputAxes() { Feed({Event::ResetAll}); }

// Scripted backend.
void ScriptedInput::At(int framesFromNow, std::function<void()> feed) {
    // The extra 1 makes 0 mean the next frame: called in frame 10, the callback is due in 11.
    // Negative values count as 0.
    S().script.emplace_back(Time::frameCount() + 1 + std::max(framesFromNow, 0), std::move(feed));
}

void ScriptedInput::HoldKey(KeyCode key, int frames, int framesFromNow) {
    At(framesFromNow, [key] { Input::FeedKey(key, true); });
    // The release lands frames after the press: HoldKey(key, 3) called in frame 10 presses in 11
    // and releases in 14. At least one frame separates the two.
    At(framesFromNow + std::max(frames, 1), [key] { Input::FeedKey(key, false); });
}

void ScriptedInput::Tilt(Vector3 a, int framesFromNow) {
    At(framesFromNow, [a] { Input::FeedAcceleration(a); });
}

// Counts callbacks, not actions; one HoldKey adds two.
int ScriptedInput::pending() { return static_cast<int>(S().script.size()); }
void ScriptedInput::Clear() { S().script.clear(); }

} // namespace Engine
