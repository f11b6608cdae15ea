/*
 * Places the collected children by index, one axis per pass. Both passes get the column count from
 * Columns(), so they agree on which cell a child has.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

int GridLayoutGroup::Columns() const {
    int n = static_cast<int>(rectChildren_.size());
    int count = constraintCount < 1 ? 1 : constraintCount;
    if (constraint == Constraint::FixedColumnCount) return count;
    // Rounds up so the rows suffice: 7 children in 3 rows need 3 columns.
    if (constraint == Constraint::FixedRowCount) return n > 0 ? static_cast<int>(std::ceil(n / static_cast<float>(count))) : 1;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    float w = rt ? rt->rect().width - padding.left - padding.right : 0;
    // The last column needs no gap, hence the added spacing: width 320, cells 100, spacing 10
    // gives 330.001 / 110, so 3 columns.
    int cols = static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return cols < 1 ? 1 : cols;
}

void GridLayoutGroup::Place(int axis) {
    int cols = Columns();
    for (size_t i = 0; i < rectChildren_.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        if (axis == 0) SetChildAlongAxis(rectChildren_[i], 0, padding.left + col * (cellSize.x + spacing.x), cellSize.x);
        else SetChildAlongAxis(rectChildren_[i], 1, padding.top + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

} // namespace Engine::UI
