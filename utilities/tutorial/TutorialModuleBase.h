#pragma once
// What a tutorial step shows of one overlay: where it sits (around a target or at a fixed
// place), whether the target is lifted above the overlays so it stays visible and clickable,
// and the looping attention effect. A plain record embedded in its step.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "utilities/ui/AnimationBase.h"

namespace Engine { class Transform; }
namespace Engine::UI {
class Canvas;
class GraphicRaycaster;
class RectTransform;
}

namespace Utilities::Tutorial {

enum class PositionMode { TransformBased = 0, Manual = 1 };
enum class PlacementType { Center = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, TopLeft = 5, TopRight = 6, BottomLeft = 7, BottomRight = 8 };

struct TutorialFx {
    bool fadeInEffect = false;
    float fadeInTime = 0;
    bool floatEffect = false;
    float floatTime = 1;
    float floatRange = 50;
    bool scaleEffect = false;
    float scaleTime = 0.75f;
    float scaleAmount = 0.9f;
    bool customEffect = false;
    Utilities::UI::AnimationPtr customAnimation;
};

class TutorialModuleBase {
public:
    virtual ~TutorialModuleBase() = default;

    PositionMode positionMode = PositionMode::TransformBased;
    Engine::Vector2 customPosition{0, 0};
    Engine::Ref<Engine::UI::RectTransform> target;
    PlacementType placementType = PlacementType::Center;
    Engine::Vector2 positionOffset{0, 0};
    bool overrideSize = false;
    Engine::Vector2 customSize{0, 0};
    TutorialFx effect;
    bool forceSizeCheck = false;
    Engine::Tween::SequencePtr sequence;
    Engine::Ref<Engine::UI::Canvas> canvas;

    // Shows or hides the overlay; `targetHighlight` lifts the target (showing) or drops the
    // lift (hiding); `sortingOrder` is the lifted target's order, -1 for none.
    virtual void Show(bool status, bool targetHighlight, int sortingOrder);
    void CalculateTransform(Engine::Transform* t);
    void PlayAnimations(Engine::Transform* t);
    void KillAnimations();
    Engine::UI::Canvas* GetCanvas() const;
    void SetCanvas(Engine::UI::Canvas* c);

    // Exposed for tests and benchmarks of placement.
    Engine::Vector2 GetPlacementOffset(Engine::UI::RectTransform* overlay);
    Engine::Vector2 GetFloatTarget(Engine::Transform* t) const;

protected:
    void ApplyCustomSize(Engine::UI::RectTransform* rect);
    Engine::Vector2 GetElementSize(Engine::UI::RectTransform* rect);

private:
    // What the lift changed on the target, so hiding takes back only that.
    Engine::Ref<Engine::UI::Canvas> addedCanvas_;
    Engine::Ref<Engine::UI::GraphicRaycaster> addedRaycaster_;
    Engine::Ref<Engine::UI::Canvas> ownCanvas_;
    bool ownOverride_ = false;
    int ownOrder_ = 0;
};

} // namespace Utilities::Tutorial
