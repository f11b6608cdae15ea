#pragma once
// A scrolling list of rows made from a template row, with its loading sign and empty label.
// Every request the list sends takes a new number and only the latest answer fills it: the
// rows are cleared when a request goes out, so an older answer would fill the list twice.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Engine { class GameObject; }

namespace Varnu::SocialApi::UI {

// Sits on a list's template row: how to build another row like it.
class RowTemplate : public Engine::Component {
    ROADVEX_TYPE(RowTemplate)
public:
    Engine::Prefab prefab;
};

struct RowList {
    Engine::Ref<Engine::GameObject> item, loading, content, empty;
    int request = 0;

    // The four controls by name under `under` (a tab, or the whole screen).
    void Find(Engine::GameObject* under, std::string_view itemName, std::string_view loadingName, std::string_view contentName,
              std::string_view emptyName);
    // Clears the rows, shows the loading sign, hides the empty label; the number of this request.
    int Begin();
    bool IsLatest(int requestNumber) const { return requestNumber == request; }
    // A shown copy of the template at the end of the list; none without a template.
    Engine::GameObject* AddRow() const;
    void Loaded(bool isEmpty) const;
};

// Rows at even positions hide their shading, so the list reads in stripes.
void ShadeRow(Engine::GameObject* row, int index);

} // namespace Varnu::SocialApi::UI
