/*
 * Collects overlay quads and labels in one shared list as they are requested, then copies them
 * into the draw list sorted by depth. BeginFrame empties the list, so drawing calls must come
 * after it and before AppendTo.
 */
#include "engine/ui/GUI.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {
struct Entry { int depth; DrawCommand cmd; };
std::vector<Entry>& Pending() {
    static std::vector<Entry> v;
    return v;
}
// Far above ordinary canvas sorting orders, which share the layer field.
constexpr int kOverlayLayer = 1 << 20;
Rect Screen() { return {0, 0, static_cast<float>(UISystem::ScreenWidth()), static_cast<float>(UISystem::ScreenHeight())}; }
} // namespace

void GUI::DrawTexture(const Rect& rect, const TexturePtr& texture, Color tint) {
    UISystem::EnsureHooked();
    DrawCommand c;
    c.rect = rect;
    c.clip = Screen();
    c.texture = texture;
    c.color = tint;
    c.layer = kOverlayLayer;
    // The depth is taken at the time of the call, so changing it affects later draws only.
    Pending().push_back({depth, std::move(c)});
}

void GUI::DrawRect(const Rect& rect, Color color) { DrawTexture(rect, nullptr, color); }

void GUI::Label(const Rect& rect, const std::string& text, float fontSize, Color color) {
    UISystem::EnsureHooked();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = rect;
    c.clip = Screen();
    c.text = text;
    c.fontSize = fontSize;
    c.color = color;
    c.layer = kOverlayLayer;
    Pending().push_back({depth, std::move(c)});
}

void GUI::BeginFrame() { Pending().clear(); }

void GUI::AppendTo(DrawList& list) {
    auto v = Pending();
    // Larger depths are appended first and so end up behind: depths 0, 5, 0 come out as 5, 0, 0,
    // with the two equals in call order.
    std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    for (auto& e : v) list.commands.push_back(e.cmd);
}

size_t GUI::PendingCount() { return Pending().size(); }

} // namespace Engine::UI
