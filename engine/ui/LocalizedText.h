#pragma once
// Shows a localisation key's text on the object's label, and follows language changes.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {

class LocalizedText : public Component {
    ROADVEX_TYPE(LocalizedText)
public:
    std::string key;
    void SetKey(std::string k);
    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

} // namespace Engine::UI
