/*
 * Fills the list rows, skipping a label that is not set. The score row also loads a flag: Init
 * starts the load, the callback keeps its handle in flagOp, and OnDestroy releases it.
 */
#include "engine/assets/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "social/Panels/NotificationItem.h"
#include "social/Panels/ScoreBoardItem.h"
#include "social/Panels/ScoreItem.h"
#include "social/UI/SocialCanvas.h"

namespace Varnu::SocialApi::Items {

void NotificationItem::Init(const std::string& message) {
    if (txtMessage) txtMessage->SetText(message);
}

void ScoreBoardItem::Init(const std::string& name) {
    if (txtScoreBoardName) txtScoreBoardName->SetText(name);
}

void ScoreItem::Init(const std::string& userName, int score, const std::string& country) {
    Engine::Ref<ScoreItem> self(this);
    // The callback may run after Init has returned, so it holds a Ref and tests it before touching
    // the row.
    UI::SocialCanvas::GetFlagImage(country, [self](Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite> handle,
                                                   Engine::UI::SpritePtr sprite) {
        // A row refilled away before its flag came has nobody to hold the load.
        if (!self) return Engine::Assets::Addressables::Release(handle);
        // Init can run again on the same row. The earlier handle is released before it is
        // overwritten, or nothing would be left to release it.
        if (self->flagOp.IsValid()) Engine::Assets::Addressables::Release(self->flagOp);
        self->flagOp = handle;
        if (self->imgCountry) self->imgCountry->sprite = sprite;
    });
    if (txtUserName) txtUserName->SetText(userName);
    if (txtScore) txtScore->SetText(std::to_string(score));
}

void ScoreItem::OnDestroy() {
    if (flagOp.IsValid()) Engine::Assets::Addressables::Release(flagOp);
    // Emptied so that a second pass through the IsValid test does not release the same handle
    // twice.
    flagOp = {};
}

} // namespace Varnu::SocialApi::Items
