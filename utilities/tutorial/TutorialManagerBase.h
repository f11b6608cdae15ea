#pragma once
// The scene's tutorial manager: the table of tutorials, whether one may play, starting it
// (directly, from a TutorialStartBase, or when its condition event is raised), the progress of
// every part met in this run, handing control from one part to the next, and the shared
// overlays (background, arrow, highlight, message, text box, click catcher), made on first use
// under the tutorial canvas. Completion and step indexes live in the preference store.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventAsset.h"
#include "engine/core/Scene.h"
#include "utilities/core/Singleton.h"

namespace Engine { class Transform; class GameObject; }

namespace Utilities::Tutorial {

// A shared event asset: content raises it, tutorials and steps listen.
using ConditionEvent = std::shared_ptr<Engine::EventAsset>;

enum class TutorialShowType { ShowOneTime = 0, ShowAlways = 1 };

struct Tutorials {
    std::string name;
    TutorialShowType showType = TutorialShowType::ShowOneTime;
    bool startByCondition = false;
    ConditionEvent conditionEvent;
};

// The progress of one part in this run.
struct ActiveTutorial {
    std::string name;
    std::string id;
    int curIndex = 0;
    bool active = false;
};

class TutorialManagerBase : public Utilities::Singleton<TutorialManagerBase> {
    ROADVEX_TYPE(TutorialManagerBase)
public:
    std::vector<Tutorials> tutorials;
    bool playOnStart = true;
    bool donDestroy = false;
    std::string activeTutorial;
    bool autoSelectCanvas = false;
    Engine::Ref<Engine::Transform> canvas;
    Engine::Prefab backgroundTemplate, arrowTemplate, highlightTemplate, messageTemplate, textBoxTemplate, clickAnyWhereTemplate;
    int arrowTargetOrder = 101;
    int highlightTargetOrder = 101;
    int textBoxTargetOrder = 101;
    int screenOrder = 101;
    Engine::Ref<Engine::GameObject> backgroundInstance, messageInstance, arrowInstance, highlightInstance, textBoxInstance,
        clickAnyWhereInstance;
    // Shared with the parts, which keep theirs as activeRecord.
    std::vector<std::shared_ptr<ActiveTutorial>> activeTutorials;
    bool active = false;

    // The preference keys of a tutorial's completion and of a part's next step.
    static std::string DoneKey(const std::string& name) { return "Tutorial-" + name; }
    static std::string StepKey(const std::string& name, const std::string& id) { return "Tutorial-" + name + "_" + id; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Step indexes reach the disk within a second (a write per step would cost more than the
    // step), and at once when the manager goes, the game pauses or quits.
    void SaveProgress();
    void SaveProgressNow();

    // The progress record of the part with that id, when it has played in this run.
    std::shared_ptr<ActiveTutorial> FindRecord(const std::string& partId) const;

    bool IsTutorialPlayable(const std::string& name) const;
    void StartTutorial(const std::string& name);
    void ContinueTutorial(const std::string& name);
    void DisableAllTutorials();
    std::optional<std::vector<std::string>> GetTutorialNames() const;

    Engine::GameObject* GetArrow(bool status);
    Engine::GameObject* GetHighlight(bool status, float alpha);
    // Only sets the alpha of the highlight made earlier; none, nothing happens.
    Engine::GameObject* GetHighlight(float alpha);
    Engine::GameObject* GetMessage();
    Engine::GameObject* GetTextBox(bool status);
    Engine::GameObject* GetClickAnyWhere(bool status);
    void ShowBackground(bool status, float alpha);

private:
    void OnActiveSceneChanged();
    void SelectCanvas();
    void SetConditions();
    Engine::GameObject* Overlay(Engine::Ref<Engine::GameObject>& instance, const Engine::Prefab& from, const char* kind, bool group);
    bool progressDirty_ = false;
    int sceneListener_ = 0;
    std::vector<std::pair<ConditionEvent, int>> conditionListeners_;
};

} // namespace Utilities::Tutorial
