/*
 * Fills and empties a list on screen: Find hides the template row, Begin clears the old rows and
 * numbers the request, and the caller adds rows and ends with Loaded once its answer proves to be
 * the latest.
 */
#include "social/UI/RowList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "social/Extensions.h"
#include "social/UI/ScreenControls.h"

namespace Varnu::SocialApi::UI {

void RowList::Find(Engine::GameObject* under, std::string_view itemName, std::string_view loadingName, std::string_view contentName,
                   std::string_view emptyName) {
    item = Engine::Ref<Engine::GameObject>(FindControl(under, itemName));
    loading = Engine::Ref<Engine::GameObject>(FindControl(under, loadingName));
    content = Engine::Ref<Engine::GameObject>(FindControl(under, contentName));
    empty = Engine::Ref<Engine::GameObject>(FindControl(under, emptyName));
    if (item) {
        // The row stays usable as an item here, but without a RowTemplate AddRow returns null each
        // time.
        if (!item->GetComponent<RowTemplate>()) Engine::Debug::LogWarning("Social list " + item->name() + ": the row has no template");
        item->SetActive(false);
    }
}

int RowList::Begin() {
    if (content) Extensions::DeleteAllChildren(content->transform());
    SetActive(loading, true);
    SetActive(empty, false);
    return ++request;
}

Engine::GameObject* RowList::AddRow() const {
    auto* tpl = item ? item->GetComponent<RowTemplate>() : nullptr;
    if (!tpl || !tpl->prefab || !content) return nullptr;
    // The copy is made inactive and switched on afterwards, since the hidden template's state must
    // not decide whether the row shows.
    auto* row = Engine::Instantiate(tpl->prefab, content->transform(), Engine::InstantiateState::Inactive);
    if (row) row->SetActive(true);
    return row;
}

void RowList::Loaded(bool isEmpty) const {
    SetActive(loading, false);
    SetActive(empty, isEmpty);
}

void ShadeRow(Engine::GameObject* row, int index) {
    if (auto* bg = row ? Extensions::FindObject(row, "background") : nullptr) bg->SetActive(index % 2 != 0);
}

} // namespace Varnu::SocialApi::UI
