/*
 * Keeps a chosen index into the options, mirrors its text in the caption and builds the popup as
 * child objects on demand. Value changes go through SetValueWithoutNotify, which limits the index
 * and refreshes the caption; SetValue adds the event on top. The list exists only while open: Show
 * creates it with one button per option, and Hide destroys it, so options added meanwhile appear
 * at the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

// With three options, 7 becomes 2 and -5 becomes -1; with no options, zero or more becomes 0 and
// the caption is empty.
void Dropdown::SetValueWithoutNotify(int v) {
    int n = static_cast<int>(options.size());
    // -1 means nothing is chosen yet: the caption stays empty until the player picks.
    value_ = v < 0 ? -1 : (n == 0 ? 0 : Mathf::Clamp(v, 0, n - 1));
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    int old = value_;
    SetValueWithoutNotify(v);
    // Compared after limiting: with three options and 2 already chosen, asking for 9 raises
    // nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

std::string Dropdown::stringValue() const {
    return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
}

// Among duplicate texts the first entry wins.
bool Dropdown::SetStringValueWithoutNotify(const std::string& text) {
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].text == text) {
            SetValueWithoutNotify(static_cast<int>(i));
            return true;
        }
    }
    SetValueWithoutNotify(0);
    return false;
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    // The value is left alone, but an index that had no entry before may have one now, so the
    // caption is set again.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    captionText->SetText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : std::string());
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    GameObject* list = GameObject::Create("Dropdown List", transform());
    auto* rt = RectOf(list);
    float h = itemHeight * static_cast<float>(options.size());
    // Anchored to the widget's bottom edge with the pivot at the list's top, so it hangs downward
    // at the widget's width; three options of height 40 make it 120 high.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, h};
    // The open list covers the widgets after it: its own canvas, above the one it is in.
    auto* own = list->AddComponent<Canvas>();
    own->overrideSorting = true;
    int base = 0;
    if (auto* parentCanvas = transform()->parent() ? GetComponentInParent<Canvas>() : nullptr) base = parentCanvas->sortingOrder;
    own->sortingOrder = base + 100;
    list->AddComponent<GraphicRaycaster>();
    auto* bg = list->AddComponent<Image>();
    bg->color = {0.12f, 0.13f, 0.16f, 0.96f};
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* irt = RectOf(item);
        irt->anchorMin = {0, 1};
        irt->anchorMax = {1, 1};
        irt->pivot = {0.5f, 1};
        irt->sizeDelta = {0, itemHeight};
        // Rows step down from the list's top: at height 40, item 2 sits at -80.
        irt->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        auto* img = item->AddComponent<Image>();
        img->color = static_cast<int>(i) == value_ ? Color{0.25f, 0.45f, 0.85f, 1} : Color{0.18f, 0.19f, 0.23f, 1};
        auto* btn = item->AddComponent<Button>();
        // Captured by value, since the click comes long after the loop has ended.
        int index = static_cast<int>(i);
        btn->onClick.AddListener(this, [this, index] {
            // Listeners of onValueChanged run while the list is still open.
            SetValue(index);
            Hide();
        });
        GameObject* label = GameObject::Create("Item Label", item->transform());
        RectOf(label)->Stretch(12, 0, 12, 0);
        auto* t = label->AddComponent<Text>();
        t->raycastTarget = false;
        t->alignment = TextAnchor::MiddleLeft;
        t->fontSize = itemHeight * 0.5f;
        t->SetText(options[i].text);
    }
    list_ = Ref<GameObject>(list);
}

void Dropdown::Hide() {
    if (!list_) return;
    Object::Destroy(list_.Get());
    // Cleared here so that IsExpanded turns false at once and the next click opens a new list.
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

} // namespace Engine::UI
