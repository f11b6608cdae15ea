#pragma once
// A grid of equal cells whose rows and columns (and optionally cell size) follow from the number
// of children and the container's size. Children fill row by row from the top left.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Utilities::UI {

enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };

class UIGridBase : public Engine::UI::LayoutGroup {
    ROADVEX_TYPE(UIGridBase)
public:
    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    Engine::Vector2 cellSize{0, 0};
    Engine::Vector2 spacing{0, 0};
    bool fitX = false;
    bool fitY = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
};

class UIGrid : public UIGridBase {
    ROADVEX_TYPE(UIGrid)
};

} // namespace Utilities::UI
