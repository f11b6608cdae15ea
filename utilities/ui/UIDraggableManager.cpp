/*
 * Carries the positions of the UIDraggable controls below its object between the scene and one
 * stored layout of two lists: the places first recorded and the player's own. Init collects the
 * controls, switches editing off, records unknown originals and then applies the player's list.
 * EditMode swaps dragging against the controls' own widgets and saves when editing ends. Loading
 * and saving go through LoadConfig and SaveConfig, which pick binary data or JSON text in
 * PlayerPrefs; Save, SaveOriginals and Reset read the layout first, so changing one list keeps the
 * other.
 */
#include "utilities/ui/UIDraggableManager.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "utilities/core/Data.h"
#include "utilities/core/Log.h"
#include "utilities/ui/UIDraggable.h"

namespace Utilities::UI {

namespace {

Engine::Vector3 PlaceOf(UIDraggable& d) { return Engine::UI::RectOf(d.gameObject())->position(); }

template <class W>
void Switch(Engine::GameObject* root, bool on) {
    for (auto* w : root->GetComponentsInChildren<W>(true)) w->SetEnabled(on);
}

// A missing coordinate keeps its default of 0, but one that is present and not a number rejects
// the item. On false, out may be partly filled, so the caller must drop it, as ReadList does.
bool ReadItem(const nlohmann::json& j, UIDraggableManager::UIItem& out) {
    if (!j.is_object()) return false;
    auto id = j.find("id");
    if (id == j.end() || !id->is_string()) return false;
    out.id = id->get<std::string>();
    float* places[] = {&out.posX, &out.posY, &out.posZ};
    const char* names[] = {"posX", "posY", "posZ"};
    for (int i = 0; i < 3; ++i) {
        auto v = j.find(names[i]);
        if (v == j.end()) continue;
        if (!v->is_number()) return false;
        *places[i] = v->get<float>();
    }
    return true;
}

std::vector<UIDraggableManager::UIItem> ReadList(const Engine::JsonReader& r, const char* name) {
    std::vector<UIDraggableManager::UIItem> out;
    if (!r.Has(name)) return out;
    const auto& list = r.Object().at(name);
    if (!list.is_array()) {
        Log::Error(std::string("UIDraggableManager: \"") + name + "\" is not a list; it is left out");
        return out;
    }
    for (const auto& j : list) {
        UIDraggableManager::UIItem item;
        if (ReadItem(j, item)) out.push_back(std::move(item));
        else Log::Error(std::string("UIDraggableManager: an unreadable item of \"") + name + "\" is skipped");
    }
    return out;
}

void Put(std::vector<UIDraggableManager::UIItem>& list, UIDraggable& d) {
    Engine::Vector3 p = PlaceOf(d);
    list.push_back({d.id, p.x, p.y, p.z});
}

} // namespace

void UIDraggableManager::UIItem::ToJson(Engine::JsonWriter& w) const {
    w.Put("id", id);
    w.Put("posX", posX);
    w.Put("posY", posY);
    w.Put("posZ", posZ);
}

void UIDraggableManager::UIItems::ToJson(Engine::JsonWriter& w) const {
    w.Put("originals", originals);
    w.Put("save", save);
}

void UIDraggableManager::UIItems::FromJson(const Engine::JsonReader& r) {
    originals = ReadList(r, "originals");
    save = ReadList(r, "save");
}

void UIDraggableManager::Start() {
    if (autoInit) Init();
}

void UIDraggableManager::Init() {
    draggables.clear();
    for (auto* d : gameObject()->GetComponentsInChildren<UIDraggable>(true)) draggables.emplace_back(d);
    DualCheck(draggables);
    EditMode(false);
    // Must come before Load: PlaceOf reads the controls where they stand now, so after Load the
    // player's places would be recorded as originals.
    SaveOriginals();
    Load(false);
}

void UIDraggableManager::EditMode(bool status) {
    for (auto& d : draggables) {
        if (!d) continue;
        d->SetEnabled(status);
        // The controls' own widgets stay still while they are being moved.
        Engine::GameObject* go = d->gameObject();
        Switch<Engine::UI::Button>(go, !status);
        Switch<Engine::UI::Slider>(go, !status);
        Switch<Engine::UI::Scrollbar>(go, !status);
        Switch<Engine::UI::Toggle>(go, !status);
        Switch<Engine::UI::EventTrigger>(go, !status);
    }
    // Tests the old isEditing, so it must run before the flag changes. Only the step from editing
    // to not editing saves; the call in Init stores nothing on a fresh manager.
    if (isEditing && !status) Save();
    isEditing = status;
}

void UIDraggableManager::Reset() {
    // Empties the player's list but keeps the originals. Until a later edit saves again,
    // Load(false) has nothing to apply and the controls stay where the scene puts them.
    UIItems layout = LoadConfig();
    layout.save.clear();
    SaveConfig(layout);
    Load(true);
}

void UIDraggableManager::RemoveDatas() {
    if (!Engine::PlayerPrefs::HasKey(saveKey)) return;
    Engine::PlayerPrefs::DeleteKey(saveKey);
    Engine::PlayerPrefs::Save();
}

// Counts first and reports second, so every control sharing an id is named, not just the later
// ones.
void UIDraggableManager::DualCheck(const std::vector<Engine::Ref<UIDraggable>>& controls) {
    std::map<std::string, int> uses;
    for (auto& d : controls)
        if (d) ++uses[d->id];
    for (auto& d : controls)
        if (d && uses[d->id] > 1) Log::Error("UIDraggable - " + d->gameObject()->name() + " has same id with another item!");
}

void UIDraggableManager::Load(bool reset) {
    UIItems layout = LoadConfig();
    for (const UIItem& item : reset ? layout.originals : layout.save) {
        for (auto& d : draggables) {
            if (!d || d->id != item.id) continue;
            Engine::UI::RectOf(d->gameObject())->SetPosition(item.GetPosition());
            // A layout made on a larger screen still leaves every control on this one.
            d->atLeft = d->atRight = d->atTop = d->atBottom = false;
            // An edge flag left set would skip the test of the opposite side: a control last
            // pinned right and now placed beyond the left edge would stay outside.
            d->KeepInside();
            break;
        }
    }
}

void UIDraggableManager::Save() {
    UIItems layout = LoadConfig();
    layout.save.clear();
    for (auto& d : draggables)
        if (d) Put(layout.save, *d);
    SaveConfig(layout);
}

// Adds only ids the layout does not know yet, so a recorded place is not overwritten here. With A
// stored and A and B in the scene, only B is appended; if nothing is new, nothing is written.
void UIDraggableManager::SaveOriginals() {
    UIItems layout = LoadConfig();
    bool added = false;
    for (auto& d : draggables) {
        if (!d) continue;
        bool known = false;
        for (auto& item : layout.originals) known = known || item.id == d->id;
        if (known) continue;
        Put(layout.originals, *d);
        added = true;
    }
    if (added) SaveConfig(layout);
}

UIDraggableManager::UIItems UIDraggableManager::LoadConfig() {
    if (saveBinary) {
        auto stored = DB::Data::Load<UIItems>(saveKey);
        return stored ? *stored : UIItems{};
    }
    std::string text = Engine::PlayerPrefs::GetString(saveKey, "");
    auto parsed = Engine::JsonRecord::FromText<UIItems>(text, saveKey);
    // Text that gives no record yields an empty layout. It is not stored here, but only when a
    // caller passes it to SaveConfig.
    if (parsed.record) return *parsed.record;
    if (parsed.error) Log::Error("UIDraggableManager: the layout under \"" + saveKey + "\" is unreadable (" + parsed.message + ")");
    Log::Normal("UI Draggable Config Created!");
    return UIItems{};
}

void UIDraggableManager::SaveConfig(const UIItems& layout) {
    if (saveBinary) {
        DB::Data::Save(layout, saveKey);
        return;
    }
    Engine::PlayerPrefs::SetString(saveKey, Engine::JsonRecord::ToText(layout));
    if (!Engine::PlayerPrefs::Save()) Log::Error("UIDraggableManager: the layout under \"" + saveKey + "\" did not reach the disk");
}

} // namespace Utilities::UI
