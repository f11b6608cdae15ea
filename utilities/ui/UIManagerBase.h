#pragma once
// Opens a scene's panels by name from the panel table: loads and instantiates them, shows them
// (optionally behind a loading overlay) and releases them again. A panel that is not a popup
// replaces every panel loaded before it. Also opens the table's named dialogs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Routine.h"
#include "utilities/core/Singleton.h"
#include "utilities/ui/UIPanelDataBase.h"

namespace Utilities::UI {

class UIManagerBase : public Utilities::Singleton<UIManagerBase> {
    ROADVEX_TYPE(UIManagerBase)
public:
    using OnLoaded = std::function<void(Engine::GameObject*)>;
    using Action = std::function<void()>;

    bool showOnStart = true;
    std::string homePanel;
    std::shared_ptr<UIPanelDataBase> data;
    std::vector<Engine::Ref<Engine::GameObject>> loadedPanels;
    std::string lastPanelName;

    void Start() override;
    void OnDestroy() override;

    void ShowPanel(const std::string& panelName, int index = 0, Engine::Transform* parent = nullptr, float wait = 0,
                   bool force = false, OnLoaded onLoaded = nullptr, Action onDestroy = nullptr, bool disableLoading = false);
    void ReleasePanel(Engine::GameObject* panel);
    std::optional<std::vector<std::string>> GetPanelNames() const;

    void ShowDialog(const std::string& name, const std::string& message, Action okAction, const std::string& okLabel,
                    Action closeAction = nullptr, bool disableClose = false, OnLoaded onLoaded = nullptr);
    void ShowDialog(const std::string& name, const std::string& message, Action yesAction, Action noAction,
                    Action closeAction = nullptr, bool disableClose = false, OnLoaded onLoaded = nullptr);
    void ShowDialog(const std::string& name, const std::string& message, const std::string& title,
                    Action closeAction = nullptr, bool disableClose = false, OnLoaded onLoaded = nullptr);
    void ShowMessage(const std::string& message, const std::string& title, Action closeAction = nullptr, OnLoaded onLoaded = nullptr);
    void HideDialog();
    void HideMessage() { HideDialog(); }

    bool IsLoaded(Engine::GameObject* panel) const;

private:
    Engine::Routine LoadPanel(Engine::Assets::AssetReference reference, int index, Engine::Ref<Engine::Transform> parent, float wait,
                              bool force, OnLoaded onLoaded, Action onDestroy, bool disableLoading, int request);
    void ReleasePanels();
    bool PrepareDialog(const std::string& name);
    // Instantiations still in flight; dropped with the manager so none lands without an owner.
    std::vector<Engine::Assets::OperationHandle> inFlight_;
    int requests_ = 0;
    int lastScreenRequest_ = 0;
};

class UIManager : public UIManagerBase {
    ROADVEX_TYPE(UIManager)
};

} // namespace Utilities::UI
