#pragma once
// One modal dialog at a time: header, message and up to four buttons (close, yes, no, action).
// Requests that come while a dialog is loading or on screen are dropped. A closed dialog hides
// with its own motion and is released a second later.
#include <functional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Routine.h"
#include "utilities/core/SingletonDD.h"

namespace Utilities::UI {

class UIBase;

class UIDialogBox : public Utilities::SingletonDD<UIDialogBox> {
    ROADVEX_TYPE(UIDialogBox)
public:
    using Action = std::function<void()>;
    using OnLoaded = std::function<void(Engine::GameObject*)>;

    Engine::Assets::AssetReference dialogReference;
    Engine::Ref<Engine::Transform> popupParent;
    Engine::Ref<UIBase> lastDialog;
    bool isShowing = false;
    Action pendingCloseAction;

    void Init(Engine::Transform* parent, const Engine::Assets::AssetReference& reference);
    // Yes/no dialog.
    void Show(const std::string& message, Action yesAction, Action noAction, Action closeAction = {}, bool disableClose = false,
              OnLoaded onLoaded = {});
    // One action button labelled okLabel.
    void Show(const std::string& message, Action okAction, const std::string& okLabel, Action closeAction = {},
              bool disableClose = false, OnLoaded onLoaded = {});
    // Title and message, close button only.
    void Show(const std::string& message, const std::string& title, Action closeAction = {}, bool disableClose = false,
              OnLoaded onLoaded = {});
    void DestroyLast();

private:
    struct Request {
        std::string title, message;
        Action yes, no, ok;
        std::string okLabel;
        Action close;
        bool disableClose = false;
        OnLoaded onLoaded;
    };
    void ShowDialog(Request r);
    Engine::Routine Load(Request r);
    void CloseDialog(UIBase* dialog);
    static Engine::Routine HideAndRelease(Engine::Ref<UIBase> dialog);
    bool onScreen_ = false;  // a dialog was set up and is not closed yet
};

} // namespace Utilities::UI
