#pragma once
// Children in fixed-size cells, row by row from the top left.
#include "engine/ui/LayoutGroup.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
    ROADVEX_TYPE(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int Columns() const;
    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }

private:
    void Place(int axis);
};

} // namespace Engine::UI
