#pragma once
// Keeps the player's arrangement of on-screen controls: finds the marked controls below it,
// switches edit mode, stores every control's position under one key when editing ends, applies
// the stored layout when the screen opens, and resets to the positions the controls had the
// first time the layout was seen. The scene binds EditMode and Reset to its buttons.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {
class JsonReader;
class JsonWriter;
}

namespace Utilities::UI {

class UIDraggable;

class UIDraggableManager : public Engine::Component {
    ROADVEX_TYPE(UIDraggableManager)
public:
    // One control's place: its id and world position.
    struct UIItem {
        std::string id;
        float posX = 0, posY = 0, posZ = 0;
        Engine::Vector3 GetPosition() const { return {posX, posY, posZ}; }
        void ToJson(Engine::JsonWriter& w) const;
    };
    // The stored layout: the design places first seen, and the player's own.
    struct UIItems {
        std::vector<UIItem> originals;
        std::vector<UIItem> save;
        void ToJson(Engine::JsonWriter& w) const;
        // An item that is not an object with a text id and numeric places is skipped.
        void FromJson(const Engine::JsonReader& r);
    };

    bool saveBinary = false;
    bool autoInit = true;
    std::vector<Engine::Ref<UIDraggable>> draggables;
    bool isEditing = false;
    std::string saveKey = "ui-gameplay";

    void Start() override;

    void Init();
    void EditMode(bool status);
    void Reset();
    void RemoveDatas();
    void DualCheck(const std::vector<Engine::Ref<UIDraggable>>& controls);
    void Load(bool reset);
    void Save();
    void SaveOriginals();
    UIItems LoadConfig();
    void SaveConfig(const UIItems& layout);
};

} // namespace Utilities::UI
