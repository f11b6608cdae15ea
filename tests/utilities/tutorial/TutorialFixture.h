/*
 * Builds the stage for tutorial tests: a canvas, a manager filled with simple overlay templates,
 * clickable elements, and tutorial parts with steps. Steps report their start and end into one
 * log, which a test empties piece by piece to check what happened since the last look. The canvas
 * must exist before the other helpers run, since they place their objects under it or hand it to
 * the manager. Objects are created in the engine's scene; the fixture keeps plain pointers to
 * them.
 */
#pragma once
// A 1280x720 canvas with a tutorial manager whose six overlays are plain templates, a screen
// with two buttons, and helpers to make parts and steps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "utilities/core/SettingsManagerBase.h"
#include "utilities/tutorial/TutorialBase.h"
#include "utilities/tutorial/TutorialManagerBase.h"
#include "utilities/tutorial/TutorialStepBase.h"
#include "utilities/ui/UIBase.h"

namespace RoadvexTest {

class TutorialTest : public EngineTest {
protected:
    // Created with the fixture, so the folder is there before SetUp starts the engine.
    std::unique_ptr<TempDataFolder> folder = std::make_unique<TempDataFolder>();
    Engine::GameObject* canvasGo = nullptr;
    Utilities::Tutorial::TutorialManagerBase* manager = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the screen at the size of the full-screen templates, so that positions in tests do
        // not depend on the machine.
        Engine::UI::UISystem::SetScreenSize(1280, 720);
        canvasGo = Engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<Engine::UI::Canvas>();
        canvasGo->AddComponent<Engine::UI::GraphicRaycaster>();
    }
    void TearDown() override {
        // The engine is torn down first, so the folder is still there for whatever it does while
        // closing.
        EngineTest::TearDown();
        folder.reset();
    }

    // Returns a recipe, not an object: the builder runs on the root when the template is
    // instantiated. It captures its settings by value, because it runs after this call has
    // returned.
    static Engine::Prefab Template(const std::string& name, Engine::Vector2 size, int labels = 0, bool icon = false, bool button = false) {
        return {name, [=](Engine::GameObject& root) {
            Engine::UI::RectOf(&root)->sizeDelta = size;
            root.AddComponent<Engine::UI::Image>();
            if (icon) {
                auto* i = Engine::GameObject::Create("Icon", root.transform());
                auto* rt = Engine::UI::RectOf(i);
                rt->sizeDelta = {40, 40};
                // Moved to the left of the centre: an icon 40 wide at -60 covers -80 to -40.
                rt->anchoredPosition = {-60, 0};
                i->AddComponent<Engine::UI::Image>();
            }
            // The labels are children as large as the root, each with a Text of its own.
            for (int n = 0; n < labels; ++n) {
                auto* l = Engine::GameObject::Create("Label", root.transform());
                Engine::UI::RectOf(l)->sizeDelta = size;
                l->AddComponent<Engine::UI::Text>();
            }
            if (button) root.AddComponent<Engine::UI::Button>();
        }};
    }

    Utilities::Tutorial::TutorialManagerBase* MakeManager(std::vector<Utilities::Tutorial::Tutorials> table, const std::string& activeTutorial,
                                                          bool playOnStart = true) {
        // Open until the function returns, so the fields below are all filled in while the batch
        // is alive. They are set after AddComponent, and a manager that woke inside that call
        // would not have them yet.
        Engine::ActivationBatch batch;
        auto* go = Engine::GameObject::Create("TutorialManager");
        manager = go->AddComponent<Utilities::Tutorial::TutorialManagerBase>();
        manager->tutorials = std::move(table);
        manager->activeTutorial = activeTutorial;
        manager->playOnStart = playOnStart;
        manager->canvas = Engine::Ref<Engine::Transform>(canvasGo->transform());
        // The background covers the whole 1280x720 canvas.
        manager->backgroundTemplate = Template("Background", {1280, 720});
        manager->arrowTemplate = Template("Arrow", {60, 60});
        manager->highlightTemplate = Template("Highlight", {200, 90});
        // One label and an icon; the text box below has a label but no icon.
        manager->messageTemplate = Template("Message", {300, 80}, 1, true);
        manager->textBoxTemplate = Template("TextBox", {400, 120}, 1);
        // The one template with a Button: it is as large as the canvas, so a press anywhere lands
        // on it.
        Engine::Prefab catcher = Template("ClickAnyWhere", {1280, 720}, 0, false, true);
        manager->clickAnyWhereTemplate = catcher;
        return manager;
    }

    // A button of the framework that raises its click event straight from the press.
    Utilities::UI::UIBase* Element(const std::string& name, Engine::Vector2 pos, Engine::Vector2 size = {160, 60}) {
        Engine::ActivationBatch batch;
        auto* go = Engine::GameObject::Create(name, canvasGo->transform());
        auto* rt = Engine::UI::RectOf(go);
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        go->AddComponent<Engine::UI::Image>();
        auto* e = go->AddComponent<Utilities::UI::UIElement>();
        // The click animation is on but is not waited for, so the click does not hang on the
        // animation's length.
        e->onClickAnimation = true;
        e->waitForAnimation = false;
        Utilities::UI::AnimationSequence punch;
        // A default animation is enough: the sequence needs an entry, and its content plays no
        // part in the click.
        punch.animation = std::make_shared<Utilities::UI::Animation>();
        e->clickAnimationSequence.push_back(punch);
        return e;
    }

    // A part under `parent` (the canvas when none); made inactive when `active` is false.
    Utilities::Tutorial::TutorialBase* Part(const std::string& tutorial, const std::string& id, int steps, bool active = true,
                                            Engine::Transform* parent = nullptr) {
        Engine::ActivationBatch batch;
        auto* go = Engine::GameObject::Create("Part " + id, parent ? parent : canvasGo->transform());
        auto* part = go->AddComponent<Utilities::Tutorial::TutorialBase>();
        part->tutorialName = tutorial;
        part->id = id;
        for (int i = 0; i < steps; ++i) {
            // Names count from 1, so the first step of part A is called "Step 1" and logs "start A
            // 1" and "end A 1".
            auto* s = Engine::GameObject::Create("Step " + std::to_string(i + 1), go->transform())->AddComponent<Utilities::Tutorial::TutorialStepBase>();
            std::string label = id + " " + std::to_string(i + 1);
            // The label is copied, since the loop variable is gone when the event fires. The
            // fixture is captured by pointer, so the steps must not fire after it is destroyed.
            s->onStartEvent.AddListener([this, label] { log.push_back("start " + label); });
            s->onEndEvent.AddListener([this, label] { log.push_back("end " + label); });
            // The order in this list is the order of creation, which Step relies on.
            part->steps.emplace_back(s);
        }
        // Done last, with the steps already attached and the batch still open.
        if (!active) go->SetActive(false);
        return part;
    }
    // Takes the step number as it appears in the log, so n runs from 1 to the number of steps; 0
    // or a larger number would read outside the list.
    static Utilities::Tutorial::TutorialStepBase* Step(Utilities::Tutorial::TutorialBase* part, int n) { return part->steps[n - 1].Get(); }

    // Copies the log and empties it, so each check sees just what came after the previous one.
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }

    // Creates a settings asset only when there is none, so settings a test has already made keep
    // their other values.
    static void EnableLibraryLog() {
        auto* m = Utilities::SettingsManagerBase::ins();
        if (!m->settingsAsset) m->settingsAsset = std::make_shared<Utilities::SettingsBase>();
        m->settingsAsset->DebugLog = true;
    }
};

} // namespace RoadvexTest
