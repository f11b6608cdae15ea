/*
 * Does the whole layout in the horizontal pass: it settles rows and columns from the child count,
 * derives the cell size, then places the children.
 */
#include "utilities/ui/UIGridBase.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Utilities::UI {

void UIGridBase::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = transform()->childCount();
    // Nothing to lay out, and no division by an empty grid.
    if (n == 0) return;
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        fitX = fitY = true;
        // For 5 children this gives 3 by 3; Width then cuts the rows to ceil(5 / 3) = 2, and
        // Height cuts the columns instead.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    if (rows < 1) rows = 1;
    if (columns < 1) columns = 1;
    if (fitType == FitType::Width || fitType == FitType::FixedColumns)
        rows = static_cast<int>(std::ceil(n / static_cast<float>(columns)));
    if (fitType == FitType::Height || fitType == FitType::FixedRows)
        columns = static_cast<int>(std::ceil(n / static_cast<float>(rows)));
    Engine::Rect r = rectTransform()->rect();
    float cols = static_cast<float>(columns), rws = static_cast<float>(rows);
    // Spacing and padding come off before the split: width 340, 3 columns, spacing 10 and padding
    // 10 on each side give (340 - 20 - 20) / 3 = 100. Child 4 then lands in column 1 at x = 120.
    float w = fitX ? r.width / cols - (spacing.x / cols) * (cols - 1) - padding.left / cols - padding.right / cols : cellSize.x;
    float h = fitY ? r.height / rws - (spacing.y / rws) * (rws - 1) - padding.top / rws - padding.bottom / rws : cellSize.y;
    cellSize = {w, h};
    for (size_t i = 0; i < rectChildren_.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        float x = cellSize.x * col + spacing.x * col + padding.left;
        float y = cellSize.y * row + spacing.y * row + padding.top;
        SetChildAlongAxis(rectChildren_[i], 0, x, cellSize.x);
        SetChildAlongAxis(rectChildren_[i], 1, y, cellSize.y);
    }
}

} // namespace Utilities::UI
