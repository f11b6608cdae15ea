#pragma once
// Raises `onCall` when it comes to life at the quality level `qualityLevel` (equal) or below it (less).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

enum class QualityCondition { equal = 0, less = 1 };

class QualityEvent : public Engine::Component {
    ROADVEX_TYPE(QualityEvent)
public:
    int qualityLevel = 0;
    QualityCondition condition = QualityCondition::equal;
    Engine::Event<> onCall;
    void Awake() override;
};

} // namespace Game
