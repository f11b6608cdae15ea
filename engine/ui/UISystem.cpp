/*
 * Keeps a process-wide list of canvases and turns it, once per frame, into laid-out rectangles and
 * then a flat draw list for the presenter. EnsureHooked ties this to the frame loop, and both
 * registering a canvas and asking for the list go through it. Canvases() filters and sorts the
 * list, Layout places the groups below one canvas, and Walk recurses through active objects,
 * handing down frame, clip, alpha and input flags. Build is Walk with a callback that populates
 * the graphics, so any other caller of Walk sees the same order and clipping as the drawing does.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteBatchPresenter.h"
#include "engine/window/Screen.h"

namespace Engine::UI {

namespace {
struct State {
    std::vector<Ref<Canvas>> canvases;
    DrawList last;
    UISystem::Presenter presenter = SpriteBatchPresenter::Present;
    // Expires when the last hook lambda holding the token is destroyed, which is how EnsureHooked
    // learns that it must hook again.
    std::weak_ptr<int> hook;
};
State& S() {
    static State s;
    return s;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = Mathf::Max(a.xMin(), b.xMin()), y0 = Mathf::Max(a.yMin(), b.yMin());
    float x1 = Mathf::Min(a.xMax(), b.xMax()), y1 = Mathf::Min(a.yMax(), b.yMax());
    // Rectangles that do not meet collapse to zero size instead of turning inside out: x spans
    // 0..10 and 20..30 give x0 = 20 and x1 = 10, and x1 is raised to 20.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

struct WalkState {
    RectTransform::Frame frame;
    Rect rect;      // local rect of the node
    Rect clip;      // draw space
    float alpha;
    bool interactable, blocks;
};

// Visits a node's own graphics before its children, so children are drawn over their parent. An
// inactive object cuts off its whole subtree. The start flag exempts the canvas being walked from
// the nested-canvas check, which would otherwise end the walk at once if it overrides sorting.
void WalkNode(GameObject* go, const WalkState& parent, int layer, const std::function<void(const UISystem::Visit&)>& fn, bool start = false) {
    if (!go->activeSelf()) return;
    // A nested canvas with its own sorting is walked on its own turn.
    if (!start)
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    WalkState st = parent;
    auto* rt = go->GetComponent<RectTransform>();
    if (rt) {
        st.frame = rt->ChildFrame(parent.frame, parent.rect);
        st.rect = rt->RectIn(parent.rect);
    }
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
        // Faders may leave the alpha a little past either end.
        float a = Mathf::Clamp01(g->alpha);
        // Alphas multiply down the tree: 0.5 under 0.5 gives 0.25, or 0.5 when this group ignores
        // its parents.
        st.alpha = g->ignoreParentGroups ? a : st.alpha * a;
        st.interactable = g->ignoreParentGroups ? g->interactable : st.interactable && g->interactable;
        st.blocks = g->ignoreParentGroups ? g->blocksRaycasts : st.blocks && g->blocksRaycasts;
    }
    Vector2 lo = st.frame.origin + st.frame.scale * Vector2(st.rect.xMin(), st.rect.yMin());
    Vector2 hi = st.frame.origin + st.frame.scale * Vector2(st.rect.xMax(), st.rect.yMax());
    // A negative scale puts lo beyond hi, so the corners are sorted again before the flip to draw
    // space.
    Rect drawRect = UISystem::ToDrawSpace(Rect::MinMaxRect(Mathf::Min(lo.x, hi.x), Mathf::Min(lo.y, hi.y), Mathf::Max(lo.x, hi.x), Mathf::Max(lo.y, hi.y)));
    for (auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        fn({g, DrawContext{drawRect, st.clip, st.alpha, layer, st.frame.scale}, st.interactable, st.blocks});
    }
    // Applied after the node's graphics were visited: a mask clips its descendants, not the
    // graphics beside it on the same object.
    if (auto* m = go->GetComponent<RectMask>(); m && m->enabled()) st.clip = Intersect(st.clip, drawRect);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) WalkNode(t->GetChild(i)->gameObject(), st, layer, fn);
}

void CollectLayouts(GameObject* go, std::vector<LayoutGroup*>& out, bool start = false) {
    if (!go->activeSelf()) return;
    if (!start)
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    for (auto& c : go->components())
        if (auto* l = dynamic_cast<LayoutGroup*>(c.get()); l && l->enabled()) out.push_back(l);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectLayouts(t->GetChild(i)->gameObject(), out);
}
} // namespace

int UISystem::ScreenWidth() { return Screen::width(); }
int UISystem::ScreenHeight() { return Screen::height(); }
void UISystem::SetScreenSize(int w, int h) { Screen::SetResolution(w, h, Screen::fullScreen()); }

void UISystem::RegisterCanvas(Canvas* c) {
    EnsureHooked();
    auto& v = S().canvases;
    // Dropping the old entry before appending moves a re-registered canvas to the back, which
    // decides its place among equal sorting orders. Dead references are swept out on the way.
    std::erase_if(v, [&](const Ref<Canvas>& r) { return !r || r.Get() == c; });
    v.emplace_back(c);
}

void UISystem::UnregisterCanvas(Canvas* c) {
    std::erase_if(S().canvases, [&](const Ref<Canvas>& r) { return !r || r.Get() == c; });
}

std::vector<Canvas*> UISystem::Canvases() {
    EnsureHooked();
    std::vector<Canvas*> out;
    for (auto& r : S().canvases)
        if (r && r->Visible() && r->drawsOnItsOwn()) out.push_back(r.Get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UISystem::Layout(Canvas& canvas) {
    canvas.UpdateRoot();
    std::vector<LayoutGroup*> groups;
    // CollectLayouts lists parents before children, so walking the list backwards reaches children
    // first.
    CollectLayouts(canvas.gameObject(), groups, true);
    // Inputs bottom-up, placement top-down, horizontal before vertical.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (auto* g : groups) g->SetLayoutHorizontal();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (auto* g : groups) g->SetLayoutVertical();
}

void UISystem::LayoutAll() {
    for (auto* c : Canvases()) Layout(*c);
}

void UISystem::Walk(Canvas& canvas, const std::function<void(const Visit&)>& fn) {
    WalkState root;
    root.rect = {0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
    root.clip = root.rect;
    root.alpha = 1;
    root.interactable = root.blocks = true;
    if (!canvas.isRootCanvas()) {
        // Start from where the nested canvas sits, with the groups above it applied.
        if (auto* rt = canvas.GetComponent<RectTransform>())
            if (auto* p = rt->parentRect()) {
                root.frame = p->WorldFrame();
                root.rect = p->rect();
            }
        // WalkNode applies the canvas's own group, so the climb starts at the parent. It stops
        // after a group that ignores its parents, whose own values still count.
        for (Transform* t = canvas.transform()->parent(); t; t = t->parent()) {
            auto* g = t->gameObject()->GetComponent<CanvasGroup>();
            if (!g || !g->enabled()) continue;
            root.alpha *= g->alpha;
            root.interactable = root.interactable && g->interactable;
            root.blocks = root.blocks && g->blocksRaycasts;
            if (g->ignoreParentGroups) break;
        }
    }
    WalkNode(canvas.gameObject(), root, canvas.sortingOrder, fn, true);
}

void UISystem::Build(DrawList& out) {
    out.Clear();
    out.screenWidth = ScreenWidth();
    out.screenHeight = ScreenHeight();
    for (auto* c : Canvases())
        Walk(*c, [&](const Visit& v) { v.graphic->Populate(out, v.ctx); });
    GUI::AppendTo(out);
}

const DrawList& UISystem::LastDrawList() { return S().last; }
void UISystem::SetPresenter(Presenter p) { S().presenter = std::move(p); }

Rect UISystem::ToDrawSpace(const Rect& r) {
    // The rectangle's top edge becomes its y: on a 720-high screen, y 100 with height 50 turns
    // into 720 - 150 = 570.
    return {r.xMin(), static_cast<float>(ScreenHeight()) - r.yMax(), r.width, r.height};
}

Vector2 UISystem::ToUISpace(Vector2 p) { return {p.x, static_cast<float>(ScreenHeight()) - p.y}; }

void UISystem::EnsureHooked() {
    // A live token means the hooks are still in place. Otherwise state from the earlier run is
    // dropped before hooking again, so RegisterCanvas has to call this before it adds its entry.
    if (!S().hook.expired()) return;
    S().canvases.clear();
    S().last.Clear();
    auto token = std::make_shared<int>(0);
    S().hook = token;
    Runtime::AddHook(HookPhase::FrameBegin, [token] { GUI::BeginFrame(); }, -500);
    Runtime::AddHook(HookPhase::Render, [token] { UISystem::LayoutAll(); }, -500);
    // Before the renderer's 2D pass (order 1000) draws what was queued.
    Runtime::AddHook(HookPhase::GUI, [token] {
        UISystem::Build(S().last);
        if (S().presenter) S().presenter(S().last);
    }, 900);
}

} // namespace Engine::UI
