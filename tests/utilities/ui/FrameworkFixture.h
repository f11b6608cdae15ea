/*
 * Builds the scene that the UI tests run in. The set-up creates a canvas and an empty panel table,
 * and AddPanel and AddDialog then register a builder under a name, list it in the catalogue and
 * push a reference into that table. MakeManager hands the same table to a manager by shared
 * pointer, so entries added afterwards are visible to it too. FadePreset and Record supply the
 * motions that elements and dialog buttons play.
 */
#pragma once
// A canvas with a panel manager, panels and dialogs registered as prefabs in the catalogue, and
// small presets to animate with.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "utilities/core/SettingsManagerBase.h"
#include "utilities/ui/AnimationBase.h"
#include "utilities/ui/UIBase.h"
#include "utilities/ui/UIManagerBase.h"

namespace RoadvexTest {

// The end value comes before the start value: FadePreset(0.3f, 0, 1) fades out from 1 to 0, while
// FadePreset(0.3f) fades in from 0 to 1.
inline std::shared_ptr<Utilities::UI::Animation> FadePreset(float duration, float to = 1, float from = 0) {
    auto a = std::make_shared<Utilities::UI::Animation>();
    a->unscaledTime = false;
    Utilities::UI::AnimationBase::Animation s;
    s.animationType = Utilities::UI::UIAnimationType::Fade;
    s.ease = Engine::Tween::Ease::Linear;
    s.enableFrom = true;
    s.fadeFrom = from;
    s.fadeTo = to;
    s.duration = duration;
    a->animations.push_back(s);
    return a;
}

// Fields other than the preset and delay keep their defaults; a test that needs one, such as
// disableSelf, sets it on the returned record.
inline Utilities::UI::AnimationSequence Record(std::shared_ptr<Utilities::UI::Animation> a, float delay = 0) {
    Utilities::UI::AnimationSequence r;
    r.animation = std::move(a);
    r.delay = delay;
    return r;
}

class FrameworkTest : public EngineTest {
protected:
    Engine::GameObject* canvasGo = nullptr;
    // Null until MakeManager runs. The pointer does not own the component, so it must not be used
    // once a test has destroyed the manager's object.
    Utilities::UI::UIManager* manager = nullptr;
    // Shared with the manager, so the table outlives a test that sets the manager's own pointer to
    // null.
    std::shared_ptr<Utilities::UI::UIPanelData> data;

    void SetUp() override {
        EngineTest::SetUp();
        canvasGo = Engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<Engine::UI::Canvas>();
        canvasGo->AddComponent<Engine::UI::GraphicRaycaster>();
        data = std::make_shared<Utilities::UI::UIPanelData>();
    }

    // A panel prefab in the catalogue and the table; `setup` finishes the element.
    void AddPanel(const std::string& name, bool popup, std::function<void(Utilities::UI::UIBase&)> setup = nullptr, int children = 0) {
        // The builder runs when the prefab is instantiated, after AddPanel has returned, so it
        // captures its arguments by value; references would dangle.
        Engine::SceneManager::RegisterPrefab({name, [popup, setup, children](Engine::GameObject& root) {
            Engine::UI::RectOf(&root)->sizeDelta = {400, 300};
            root.AddComponent<Engine::UI::Image>();
            auto* ui = root.AddComponent<Utilities::UI::UIElement>();
            ui->isPopup = popup;
            for (int i = 0; i < children; ++i) Engine::GameObject::Create("Child" + std::to_string(i), root.transform());
            // Runs last, so the callback sees the finished children and may override the popup
            // flag.
            if (setup) setup(*ui);
        }});
        Engine::Assets::Addressables::AddEntry({name, "Prefab", name});
        data->panels.push_back({name, Engine::Assets::AssetReference(name)});
    }

    // A dialog template with the six named parts; each button fires its click event on click.
    void AddDialog(const std::string& kind, const std::string& headerText = "Template header") {
        // The table keeps the plain kind while the prefab and catalogue use the prefixed name:
        // kind "Info" is stored as "Info" but loads "Dialog_Info".
        std::string prefab = "Dialog_" + kind;
        Engine::SceneManager::RegisterPrefab({prefab, [headerText](Engine::GameObject& root) {
            Engine::UI::RectOf(&root)->sizeDelta = {500, 300};
            root.AddComponent<Engine::UI::Image>();
            root.AddComponent<Utilities::UI::UIElement>();
            auto label = [&](const char* n, const std::string& text) {
                auto* go = Engine::GameObject::Create(n, root.transform());
                Engine::UI::RectOf(go)->sizeDelta = {400, 40};
                go->AddComponent<Engine::UI::RichText>()->SetText(text);
                return go;
            };
            label("Header", headerText);
            label("Message", "Template message");
            // Four buttons 80 wide at a step of 120 have centres at -180, -60, 60 and 180. That
            // leaves gaps of 40 and spans 440 of the 500 width.
            float x = -180;
            for (const char* n : {"BtnClose", "BtnYes", "BtnNo", "BtnAction"}) {
                auto* b = Engine::GameObject::Create(n, root.transform());
                auto* rt = Engine::UI::RectOf(b);
                rt->sizeDelta = {80, 40};
                rt->anchoredPosition = {x, -100};
                x += 120;
                b->AddComponent<Engine::UI::Image>();
                auto* ui = b->AddComponent<Utilities::UI::UIElement>();
                ui->onClickAnimation = true;
                ui->waitForAnimation = false;
                // The button needs at least one click record: an element with onClickAnimation set
                // but no records gets no Button and raises no click event.
                ui->clickAnimationSequence.push_back(Record(FadePreset(0.1f)));
                // Converted to a string so that the text is compared; == on two char pointers
                // would compare addresses.
                if (std::string(n) == "BtnAction") {
                    auto* l = Engine::GameObject::Create("Label", b->transform());
                    Engine::UI::RectOf(l)->sizeDelta = {80, 40};
                    l->AddComponent<Engine::UI::Text>()->SetText("OK");
                }
            }
        }});
        Engine::Assets::Addressables::AddEntry({prefab, "Prefab", prefab});
        data->dialogBoxes.push_back({kind, Engine::Assets::AssetReference(prefab)});
    }

    // The fields are filled in after AddComponent has returned, so the home panel appears while
    // later frames run, not during this call.
    void MakeManager(const std::string& home = "", bool showOnStart = false) {
        auto* go = Engine::GameObject::Create("UIManager", canvasGo->transform());
        Engine::UI::RectOf(go)->Stretch();
        manager = go->AddComponent<Utilities::UI::UIManager>();
        manager->data = data;
        manager->homePanel = home;
        manager->showOnStart = showOnStart;
    }

    // The library log is silent unless the settings' DebugLog is on.
    static void EnableLibraryLog() {
        auto* m = Utilities::SettingsManagerBase::ins();
        // Creates settings just when none exist, so values already loaded are kept.
        if (!m->settingsAsset) m->settingsAsset = std::make_shared<Utilities::SettingsBase>();
        m->settingsAsset->DebugLog = true;
    }

    // Returns the first match in visiting order, or null. Instances carry a suffix, so a panel
    // registered as "Home" is found as "Home (Clone)".
    static Engine::GameObject* Find(const std::string& name) {
        Engine::GameObject* found = nullptr;
        Engine::ForEachGameObject([&](Engine::GameObject& g) { if (!found && g.name() == name) found = &g; }, true);
        return found;
    }
};

} // namespace RoadvexTest
