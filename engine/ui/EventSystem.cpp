/*
 * Turns pointer positions, keys and text into notices on UI components. Each frame PumpInput feeds
 * the pointer methods, which raycast for the topmost object, climb its parents with FindHandler to
 * the object that handles the event, and deliver through Send. One shared State carries hover,
 * press, drag, selection and click history between calls, so a press must come before its release.
 * Objects are kept there as Refs and tested before use, because handlers may destroy them at any
 * point.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventSink.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {
struct State {
    std::vector<Ref<GraphicRaycaster>> raycasters;
    std::vector<Ref<KeyBinding>> bindings;
    Ref<GameObject> hovered, pressed, clickTarget, dragTarget, dragOver, selected, lastClick;
    PointerEventData data;
    bool down = false;
    double lastClickTime = -10;
    Vector2 lastMouse{-1, -1};
    int clickCount = 0;
    // Expires when the frame hook that holds the token is dropped, which tells Live to start over.
    std::weak_ptr<int> epoch;
};
State& S() {
    static State s;
    return s;
}
// A runtime reset drops every object; start over with it.
State& Live() {
    State& s = S();
    if (s.epoch.expired()) {
        s = State{};
        auto token = std::make_shared<int>(0);
        s.epoch = token;
        // After the input state has rolled (-200) and the window has fed this frame's events (-100).
        Runtime::AddHook(HookPhase::FrameBegin, [token] { EventSystem::PumpInput(); }, -50);
        InputEventSink::textHandler = [](const std::string& utf8) { EventSystem::TextInput(utf8); };
    }
    return s;
}

// Every handler of the notice on the object hears it (a button and a relay beside it both get the
// click); an object without one passes it up to the nearest that has.
template <class F>
void Send(GameObject* go, unsigned ev, F&& fn) {
    if (!go) return;
    // Collected before the first call, because a handler may add, remove or disable components;
    // each is checked again before its turn.
    std::vector<Ref<Component>> here;
    for (auto& c : go->components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && (h->HandledEvents() & ev)) here.emplace_back(c.get());
    if (here.empty()) {
        if (auto* h = EventSystem::FindHandler(go, ev)) fn(*h);
        return;
    }
    for (auto& r : here)
        if (r && r->enabled())
            if (auto* h = dynamic_cast<PointerHandler*>(r.Get()); h && (h->HandledEvents() & ev)) fn(*h);
}

// The object a drag is passing over; the old one hears the drag leave before the new one hears it come.
void SetDragOver(State& s, GameObject* go) {
    if (s.dragOver.Get() == go) return;
    Ref<GameObject> old = s.dragOver;
    // Stored before the notices go out, so a handler that asks again for the same object causes no
    // second round.
    s.dragOver = Ref<GameObject>(go);
    if (old) Send(old.Get(), kDragOut, [&](PointerHandler& h) { h.OnDragOut(s.data); });
    if (go) Send(go, kDragOver, [&](PointerHandler& h) { h.OnDragOver(s.data); });
}
} // namespace

void EventSystem::Reset() { S() = State{}; }

void EventSystem::PumpInput() {
    if (!readInput) return;
    State& s = Live();
    // Input reports pointers from the bottom-left; the event system takes them from the top-left.
    Vector2 m = Input::mousePosition();
    // On a screen 720 high, a mouse y of 700 becomes 20.
    Vector2 p(m.x, static_cast<float>(UISystem::ScreenHeight()) - m.y);
    // PointerDown and PointerUp move the pointer themselves. Press is handled before release, so a
    // tap that begins and ends within one frame still makes a full click.
    if (Input::GetMouseButtonDown(0)) PointerDown(p);
    else if (m != s.lastMouse) PointerMove(p);
    if (Input::GetMouseButtonUp(0)) PointerUp(p);
    s.lastMouse = m;
    for (KeyCode k : {KeyCode::Escape, KeyCode::Return, KeyCode::Backspace, KeyCode::Tab})
        if (Input::GetKeyDown(k)) KeyDown(k);
}

void EventSystem::AddRaycaster(GraphicRaycaster* r) {
    auto& v = Live().raycasters;
    // Dead entries go too, and a raycaster added again moves to the end, which puts it on top
    // among equals.
    std::erase_if(v, [&](auto& x) { return !x || x.Get() == r; });
    v.emplace_back(r);
}

void EventSystem::RemoveRaycaster(GraphicRaycaster* r) {
    std::erase_if(Live().raycasters, [&](auto& x) { return !x || x.Get() == r; });
}

int EventSystem::RaycasterCount() {
    int n = 0;
    for (auto& r : Live().raycasters) n += r ? 1 : 0;
    return n;
}

GameObject* EventSystem::RaycastAt(Vector2 screenPoint, const GameObject* ignore) {
    std::vector<GraphicRaycaster*> list;
    for (auto& r : Live().raycasters)
        if (r && r->isActiveAndEnabled() && r->canvas() && r->canvas()->Visible()) list.push_back(r.Get());
    // Highest sorting order first; among equals the one enabled last is on top.
    std::reverse(list.begin(), list.end());
    // The sort must be stable to keep the reversed order among equals: A and B at order 0 and C at
    // 5, enabled in that order, are tried as C, B, A.
    std::stable_sort(list.begin(), list.end(), [](GraphicRaycaster* a, GraphicRaycaster* b) { return a->canvas()->sortingOrder > b->canvas()->sortingOrder; });
    for (auto* r : list)
        if (GameObject* hit = r->Raycast(UISystem::ToUISpace(screenPoint), ignore)) return hit;
    return nullptr;
}

// Disabled components are passed over. The owner is written only on success, so callers set theirs
// to null first.
PointerHandler* EventSystem::FindHandler(GameObject* go, unsigned events, GameObject** owner) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->HandledEvents() & events)) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

void EventSystem::PointerMove(Vector2 p) {
    State& s = Live();
    Vector2 ui = UISystem::ToUISpace(p);
    s.data.delta = ui - s.data.position;
    s.data.position = ui;
    GameObject* hit = RaycastAt(p);
    GameObject* enterOwner = nullptr;
    FindHandler(hit, kEnter | kExit, &enterOwner);
    // Owners are compared, not raw hits, so moving between a button's label and its background
    // raises no exit and enter.
    if (enterOwner != s.hovered.Get()) {
        if (s.hovered) Send(s.hovered.Get(), kExit, [&](PointerHandler& h) { h.OnPointerExit(s.data); });
        s.hovered = Ref<GameObject>(enterOwner);
        if (enterOwner) Send(enterOwner, kEnter, [&](PointerHandler& h) { h.OnPointerEnter(s.data); });
    }
    if (s.down && s.dragTarget) {
        // With the threshold at 5, a press at (100, 100) starts dragging at (103, 104), exactly 5
        // away. The same move then sends the first OnDrag too.
        if (!s.data.dragging && (ui - s.data.pressPosition).magnitude() >= dragThreshold) {
            s.data.dragging = true;
            Send(s.dragTarget.Get(), kBeginDrag, [&](PointerHandler& h) { h.OnBeginDrag(s.data); });
        }
        // The target is tested again because OnBeginDrag may have destroyed it.
        if (s.data.dragging && s.dragTarget) Send(s.dragTarget.Get(), kDrag, [&](PointerHandler& h) { h.OnDrag(s.data); });
    }
    if (s.data.dragging) {
        // What lies under the dragged object, which usually follows the pointer.
        GameObject* overOwner = nullptr;
        FindHandler(RaycastAt(p, s.dragTarget.Get()), kDragOver | kDragOut, &overOwner);
        // An object is not dragged over itself.
        if (overOwner == s.dragTarget.Get()) overOwner = nullptr;
        SetDragOver(s, overOwner);
    }
}

void EventSystem::PointerDown(Vector2 p) {
    // Brings hover and the stored position up to date first; the press position below is copied
    // from it.
    PointerMove(p);
    State& s = Live();
    s.down = true;
    s.data.pressPosition = s.data.position;
    s.data.delta = {0, 0};
    s.data.dragging = false;
    GameObject* hit = RaycastAt(p);
    GameObject* selectOwner = nullptr;
    FindHandler(hit, kSelect, &selectOwner);
    // A press on something without a select handler clears the selection.
    SetSelected(selectOwner);
    GameObject* downOwner = nullptr;
    // Press, click and drag are resolved separately, so they may land on different ancestors: a
    // button inside a scrolling area can take the click while the area takes the drag.
    FindHandler(hit, kDown, &downOwner);
    GameObject* clickOwner = nullptr;
    FindHandler(hit, kClick, &clickOwner);
    GameObject* dragOwner = nullptr;
    FindHandler(hit, kBeginDrag | kDrag | kEndDrag, &dragOwner);
    s.pressed = Ref<GameObject>(downOwner);
    s.clickTarget = Ref<GameObject>(clickOwner);
    s.dragTarget = Ref<GameObject>(dragOwner);
    s.data.pointerPress = clickOwner ? clickOwner : downOwner;
    s.data.pointerDrag = dragOwner;
    if (downOwner) Send(downOwner, kDown, [&](PointerHandler& h) { h.OnPointerDown(s.data); });
}

void EventSystem::PointerUp(Vector2 p) {
    // Runs while the button still counts as down, so a last jump past the threshold starts a drag
    // and prevents the click.
    PointerMove(p);
    State& s = Live();
    if (!s.down) return;
    s.down = false;
    GameObject* hit = RaycastAt(p);
    // Goes to the object that was pressed, even when the pointer has since left it.
    if (s.pressed) Send(s.pressed.Get(), kUp, [&](PointerHandler& h) { h.OnPointerUp(s.data); });
    GameObject* clickOwner = nullptr;
    FindHandler(hit, kClick, &clickOwner);
    bool wasDragging = s.data.dragging;
    // A click needs press and release to resolve to the same owner with no drag in between.
    if (s.clickTarget && clickOwner == s.clickTarget.Get() && !wasDragging) {
        double now = Time::realtimeSinceStartupAsDouble();
        // With a limit of 0.3 s, clicks on one object at 10.0, 10.2 and 10.6 count 1, 2, 1. A
        // third quick click would count 3.
        if (s.lastClick.Get() == clickOwner && now - s.lastClickTime <= doubleClickTime) ++s.clickCount;
        else s.clickCount = 1;
        s.lastClick = Ref<GameObject>(clickOwner);
        s.lastClickTime = now;
        s.data.clickCount = s.clickCount;
        Send(clickOwner, kClick, [&](PointerHandler& h) { h.OnPointerClick(s.data); });
    }
    // A drop leaves the object it was over, so every drag-over gets its drag-out.
    SetDragOver(s, nullptr);
    if (wasDragging && s.dragTarget) Send(s.dragTarget.Get(), kEndDrag, [&](PointerHandler& h) { h.OnEndDrag(s.data); });
    s.data.dragging = false;
    s.pressed = nullptr;
    s.clickTarget = nullptr;
    s.dragTarget = nullptr;
}

void EventSystem::KeyDown(KeyCode key) {
    State& s = Live();
    // The selected object is asked first, and a handler that returns true keeps the key from the
    // bindings.
    if (s.selected)
        if (auto* h = FindHandler(s.selected.Get(), kKeys); h && h->OnKey(key)) return;
    // The binding enabled last answers, so a popup's back key wins over the screen below it.
    for (auto it = s.bindings.rbegin(); it != s.bindings.rend(); ++it) {
        if (!*it || !(*it)->isActiveAndEnabled() || (*it)->key != key) continue;
        // Triggering may enable or disable bindings and so change the list; the loop therefore
        // holds its own Ref and returns without touching the iterator again.
        Ref<KeyBinding> b = *it;
        b->Trigger();
        return;
    }
}

// Text goes to the selected object or its nearest key-handling ancestor; with neither, it is
// dropped.
void EventSystem::TextInput(const std::string& utf8) {
    State& s = Live();
    if (s.selected)
        if (auto* h = FindHandler(s.selected.Get(), kKeys)) h->OnTextInput(utf8);
}

GameObject* EventSystem::selected() { return Live().selected.Get(); }
GameObject* EventSystem::hovered() { return Live().hovered.Get(); }

void EventSystem::SetSelected(GameObject* go) {
    State& s = Live();
    if (s.selected.Get() == go) return;
    // The new selection is in place before either notice, so handlers that read selected() see it,
    // and selecting it again does nothing.
    Ref<GameObject> old = s.selected;
    s.selected = Ref<GameObject>(go);
    if (old) Send(old.Get(), kDeselect, [](PointerHandler& h) { h.OnDeselect(); });
    if (go) Send(go, kSelect, [](PointerHandler& h) { h.OnSelect(); });
}

// Gives (-1, -1) for null or an object without a RectTransform.
Vector2 EventSystem::CenterOf(GameObject* go) {
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {-1, -1};
    Rect r = UISystem::ToDrawSpace(rt->WorldRect());
    return r.center();
}

bool EventSystem::Click(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    // Lays out first, so that the centre comes from current rects even before a frame has been
    // drawn.
    UISystem::LayoutAll();
    Vector2 c = CenterOf(go);
    GameObject* hit = RaycastAt(c);
    bool reaches = false;
    // A hit on a descendant counts, such as the label covering a button's centre.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == go) reaches = true;
    if (!reaches) return false;
    PointerDown(c);
    PointerUp(c);
    return true;
}

// The first active object with the name is used; with no match, Click gets null and returns false.
bool EventSystem::ClickByName(const std::string& name) {
    GameObject* found = nullptr;
    ForEachGameObject([&](GameObject& go) {
        if (!found && go.name() == name && go.activeInHierarchy()) found = &go;
    }, false);
    return Click(found);
}

void EventSystem::AddKeyBinding(KeyBinding* k) {
    auto& v = Live().bindings;
    // A binding added again moves to the end, where KeyDown looks first.
    std::erase_if(v, [&](auto& x) { return !x || x.Get() == k; });
    v.emplace_back(k);
}

void EventSystem::RemoveKeyBinding(KeyBinding* k) {
    std::erase_if(Live().bindings, [&](auto& x) { return !x || x.Get() == k; });
}

} // namespace Engine::UI
