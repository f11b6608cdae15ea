/*
 * Keeps dropdown and tier in step both ways: a pick goes to OnChange, and onRefresh brings the
 * current tier back.
 */
#include "game/frontend/DropdownQuality.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "game/frontend/AutoQuality.h"

namespace Game {

void DropdownQuality::Awake() {
    dropdown_ = gameObject()->GetComponent<Engine::UI::Dropdown>();
    if (!dropdown_) return;
    dropdown_->onValueChanged.AddListener(this, [](int value) {
        auto* quality = AutoQuality::Find();
        if (quality && value != quality->valueCurrent) quality->OnChange(value);
    });
}

void DropdownQuality::Start() {
    // A second Start would otherwise add a second listener and refresh twice per change.
    if (hooked_) return;
    hooked_ = true;
    // Owned by this component: the listener goes when it is destroyed.
    AutoQuality::onRefresh.AddListener(this, [this] { Refresh(); });
}

void DropdownQuality::OnEnable() { Refresh(); }

void DropdownQuality::Refresh() {
    auto* quality = AutoQuality::Find();
    // Setting the value silently keeps a refresh from raising onValueChanged and coming back as a
    // pick.
    if (dropdown_ && quality) dropdown_->SetValueWithoutNotify(quality->valueCurrent);
}

} // namespace Game
