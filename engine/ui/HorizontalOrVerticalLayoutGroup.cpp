/*
 * Lays children out in one pass per axis. On the axis the group runs along, sizes are summed,
 * optionally grown, and placed one after another. On the other axis each child is sized and
 * aligned by itself. The collected children must be up to date before either pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::Place(int axis) {
    Rect r = rectTransform()->rect();
    float inner = axis == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom;
    float start = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    int n = static_cast<int>(rectChildren_.size());
    if (n == 0) return;
    int a = static_cast<int>(childAlignment);
    // The alignment value is read as a 3 by 3 grid: 5 gives 1.0 across (5 % 3 = 2) and 0.5 down (5
    // / 3 = 1).
    float align = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    bool along = (axis == 1) == vertical_;
    if (along) {
        std::vector<float> sizes(n);
        float total = spacing * (n - 1);
        for (int i = 0; i < n; ++i) { sizes[i] = PreferredSize(rectChildren_[i], axis); total += sizes[i]; }
        if (control && expand && n > 0) {
            // Inner 300, spacing 10 and sizes 100 and 50 total 160, so each child gains 70.
            // Setting total to inner then cancels the alignment shift. Children that overflow are
            // not shrunk.
            float extra = (inner - total) / n;
            if (extra > 0) { for (auto& s : sizes) s += extra; total = inner; }
        }
        float pos = start + (inner - total) * align;
        if (expand && !control) {
            // Expansion without size control spreads the cells, the children keep their size.
            float cell = (inner - spacing * (n - 1)) / n;
            for (int i = 0; i < n; ++i) {
                float p = start + i * (cell + spacing) + (cell - sizes[i]) * align;
                SetChildAlongAxis(rectChildren_[i], axis, p, sizes[i]);
            }
            return;
        }
        for (int i = 0; i < n; ++i) {
            SetChildAlongAxis(rectChildren_[i], axis, pos, sizes[i]);
            pos += sizes[i] + spacing;
        }
    } else {
        for (auto* c : rectChildren_) {
            float s = (control && expand) ? inner : PreferredSize(c, axis);
            if (control && !expand) s = Mathf::Min(s, inner);
            SetChildAlongAxis(c, axis, start + (inner - s) * align, s);
        }
    }
}

} // namespace Engine::UI
