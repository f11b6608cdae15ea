/*
 * Shows one message dialog at a time from an addressable template. Init supplies the parent and
 * the template and must come first; the Show overloads each fill a request, ShowDialog accepts it
 * if the slot is free, and Load creates the dialog and wires its buttons. Button clicks and
 * DestroyLast end in CloseDialog, which frees the slot at once and leaves hiding and releasing to
 * a coroutine. isShowing covers loading as well, while onScreen_ and lastDialog are set only once
 * an instance exists.
 */
#include "utilities/ui/UIDialogBox.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "utilities/core/Coroutiner.h"
#include "utilities/core/FindExtensions.h"
#include "utilities/core/Log.h"
#include "utilities/ui/UIBase.h"

namespace Utilities::UI {

using namespace Engine;
using Engine::Assets::Addressables;

namespace {
// A template may use either text component, so both are tried.
void WriteLabels(GameObject* go, const std::string& text) {
    if (auto* r = go->GetComponent<Engine::UI::RichText>()) r->SetText(text);
    if (auto* p = go->GetComponent<Engine::UI::Text>()) p->SetText(text);
}
} // namespace

void UIDialogBox::Init(Transform* parent, const Assets::AssetReference& reference) {
    popupParent = Ref<Transform>(parent);
    dialogReference = reference;
}

// A button appears only if its callback is set: an empty noAction leaves BtnNo hidden.
void UIDialogBox::Show(const std::string& message, Action yesAction, Action noAction, Action closeAction, bool disableClose, OnLoaded onLoaded) {
    ShowDialog({"", message, std::move(yesAction), std::move(noAction), nullptr, "", std::move(closeAction), disableClose, std::move(onLoaded)});
}

void UIDialogBox::Show(const std::string& message, Action okAction, const std::string& okLabel, Action closeAction, bool disableClose, OnLoaded onLoaded) {
    ShowDialog({"", message, nullptr, nullptr, std::move(okAction), okLabel, std::move(closeAction), disableClose, std::move(onLoaded)});
}

void UIDialogBox::Show(const std::string& message, const std::string& title, Action closeAction, bool disableClose, OnLoaded onLoaded) {
    ShowDialog({title, message, nullptr, nullptr, nullptr, "", std::move(closeAction), disableClose, std::move(onLoaded)});
}

void UIDialogBox::ShowDialog(Request r) {
    if (!popupParent) Log::Error("Parent is null -> UIPopup.ins.Init(Transform parent);");
    // A dialog destroyed by someone else no longer blocks the next one.
    if (isShowing && onScreen_ && !lastDialog) {
        // onScreen_ is part of the test because lastDialog is also null while a dialog loads.
        // Without it a second request could take the slot in the middle of a load.
        isShowing = false;
        onScreen_ = false;
    }
    // A request made while the slot is taken is dropped, not queued, and none of its callbacks
    // run.
    if (isShowing) return;
    isShowing = true;
    pendingCloseAction = nullptr;
    StartCoroutine(Load(std::move(r)));
}

// The request is taken by value because the coroutine goes on after ShowDialog has returned.
Routine UIDialogBox::Load(Request r) {
    auto inst = Addressables::InstantiateAsync(dialogReference, popupParent ? popupParent.Get() : nullptr);
    co_await inst;
    GameObject* go = inst.Result().get();
    auto* dialog = go ? go->GetComponent<UIBase>() : nullptr;
    if (!dialog) {
        if (go) Addressables::ReleaseInstance(go);
        Log::Error("Dialog '" + dialogReference.key() + "' could not be shown");
        // Each failing exit must free the slot, or later requests would be dropped.
        isShowing = false;
        co_return;
    }
    lastDialog = Ref<UIBase>(dialog);
    onScreen_ = true;
    // Set whatever the template says, because ReleasePopup does nothing for an element that is not
    // a popup.
    dialog->isPopup = true;
    // Runs before the parts are looked up, so the callback can still change the instance, but text
    // it writes to Message is replaced below.
    if (r.onLoaded) r.onLoaded(go);
    GameObject* close = FindExtensions::FindChild(go, "BtnClose");
    GameObject* yes = FindExtensions::FindChild(go, "BtnYes");
    GameObject* no = FindExtensions::FindChild(go, "BtnNo");
    GameObject* action = FindExtensions::FindChild(go, "BtnAction");
    GameObject* header = FindExtensions::FindChild(go, "Header");
    GameObject* message = FindExtensions::FindChild(go, "Message");
    UIBase* bClose = close ? close->GetComponent<UIBase>() : nullptr;
    UIBase* bYes = yes ? yes->GetComponent<UIBase>() : nullptr;
    UIBase* bNo = no ? no->GetComponent<UIBase>() : nullptr;
    UIBase* bAction = action ? action->GetComponent<UIBase>() : nullptr;
    if (!bClose || !bYes || !bNo || !bAction || !header || !message) {
        // A template without its named parts cannot be set up; drop it rather than show half a dialog.
        Log::Error("Dialog '" + dialogReference.key() + "' lacks BtnClose, BtnYes, BtnNo, BtnAction, Header or Message");
        lastDialog = nullptr;
        onScreen_ = false;
        isShowing = false;
        Addressables::ReleaseInstance(go);
        co_return;
    }
    // An empty title leaves the template's own header text in place.
    if (!r.title.empty()) WriteLabels(header, r.title);
    WriteLabels(message, r.message);
    // Switched off while it is wired, so that Show at the end activates a finished dialog and its
    // enter motion starts then. The buttons start hidden and come back one by one as they are
    // wired.
    go->SetActive(false);
    for (UIBase* b : {bClose, bYes, bNo, bAction}) b->gameObject()->SetActive(false);
    Ref<UIDialogBox> self(this);
    Ref<UIBase> d(dialog);
    if (!r.disableClose) {
        // Kept so that DestroyLast can run the same action as the close button. With disableClose
        // it stays null, and DestroyLast just closes.
        pendingCloseAction = r.close;
        Ref<UIBase> b(bClose);
        bClose->clickEvent.AddListener([self, d, b, close = r.close] {
            if (b) b->interactable = false;
            // Runs while the dialog still holds the slot, so a Show called from this action is
            // dropped. The box may be destroyed by the action, hence the test of self after it.
            if (close) close();
            if (!self) return;
            self->pendingCloseAction = nullptr;
            self->CloseDialog(d.Get());
        });
        bClose->gameObject()->SetActive(true);
    }
    auto wire = [&](UIBase* button, Action fn) {
        Ref<UIBase> b(button);
        button->clickEvent.AddListener([self, d, b, fn] {
            if (b) b->interactable = false;
            // Unlike the close button, this closes first and then calls the action, so a yes
            // handler can open the next dialog straight away.
            if (self) self->CloseDialog(d.Get());
            if (fn) fn();
        });
        button->gameObject()->SetActive(true);
    };
    if (r.yes) wire(bYes, r.yes);
    if (r.no) wire(bNo, r.no);
    if (r.ok) {
        if (!r.okLabel.empty() && bAction->transform()->childCount() > 0) {
            GameObject* labelGo = bAction->transform()->GetChild(0)->gameObject();
            if (auto* rich = labelGo->GetComponent<Engine::UI::RichText>()) rich->SetText(r.okLabel);
            else if (auto* plain = labelGo->GetComponent<Engine::UI::Text>()) plain->SetText(r.okLabel);
        }
        wire(bAction, r.ok);
    }
    // Forced, so popups waiting in the queue do not hold the dialog back.
    dialog->Show(true);
}

void UIDialogBox::CloseDialog(UIBase* dialog) {
    lastDialog = nullptr;
    onScreen_ = false;
    isShowing = false;
    // Runs on Coroutiner instead of this component, so releasing the dialog does not depend on the
    // box staying alive.
    Coroutiner::Start(HideAndRelease(Ref<UIBase>(dialog)));
}

Routine UIDialogBox::HideAndRelease(Ref<UIBase> dialog) {
    if (dialog) dialog->Hide();
    // The instance goes one second after Hide, so exit motions have to fit in that time. The Ref
    // is tested again because the dialog can vanish during the wait, and Destroy takes over when
    // ReleaseInstance returns false.
    co_await WaitForSeconds(1);
    if (dialog) {
        GameObject* go = dialog->gameObject();
        if (!Addressables::ReleaseInstance(go)) Object::Destroy(go);
    }
}

void UIDialogBox::DestroyLast() {
    if (!lastDialog) return;
    if (pendingCloseAction) {
        // Copied first, because the action may change pendingCloseAction while it runs. It may
        // also destroy the dialog; CloseDialog copes with null, since HideAndRelease tests its
        // Ref.
        auto fn = pendingCloseAction;
        fn();
    }
    CloseDialog(lastDialog.Get());
}

} // namespace Utilities::UI
