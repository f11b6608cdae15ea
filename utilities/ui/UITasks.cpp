/*
 * Keeps a duplicate-free queue of popups in a vector of references, oldest at the front.
 */
#include "utilities/ui/UITasks.h"

#include <algorithm>

#include "utilities/ui/UIBase.h"

namespace Utilities::UI {

void UITasks::ClearNulls() {
    std::erase_if(items, [](const Engine::Ref<UIBase>& r) { return !r; });
}

void UITasks::Add(UIBase* item) {
    ClearNulls();
    // Adding a popup that is already queued leaves it at its existing position.
    if (!item || Contains(item)) return;
    items.emplace_back(item);
}

bool UITasks::Contains(UIBase* item) {
    for (auto& r : items)
        if (r.Get() == item) return true;
    return false;
}

bool UITasks::IsWaiting() {
    ClearNulls();
    return !items.empty();
}

UIBase* UITasks::Request() {
    // IsWaiting also purges dead references, so front() below exists and is non-null.
    if (!IsWaiting()) return nullptr;
    UIBase* first = items.front().Get();
    items.erase(items.begin());
    return first;
}

// Takes the item out from any position, not just the front.
void UITasks::Remove(UIBase* item) {
    ClearNulls();
    std::erase_if(items, [&](const Engine::Ref<UIBase>& r) { return r.Get() == item; });
}

} // namespace Utilities::UI
