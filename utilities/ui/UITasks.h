#pragma once
// The popup queue: first in, first out; the first entry is the popup on screen. Lives across
// scene loads. Entries whose objects were destroyed drop out before every operation.
#include <vector>

#include "engine/core/Object.h"
#include "utilities/core/SingletonDD.h"

namespace Utilities::UI {

class UIBase;

class UITasks : public Utilities::SingletonDD<UITasks> {
    ROADVEX_TYPE(UITasks)
public:
    std::vector<Engine::Ref<UIBase>> items;

    // Popups are told apart by identity: two popups may share an object name.
    void Add(UIBase* item);
    bool IsWaiting();
    UIBase* Request();
    void Remove(UIBase* item);
    bool Contains(UIBase* item);

private:
    void ClearNulls();
};

} // namespace Utilities::UI
