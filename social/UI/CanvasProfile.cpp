/*
 * Fills a profile screen with values handed in by the caller; it asks the service for nothing
 * itself. Init looks the controls up by name and has to run before SetProfile, which skips the
 * photo and flag when their controls were not found.
 */
#include "social/UI/CanvasProfile.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "social/UI/FlagImage.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"

namespace Varnu::SocialApi::UI {

void CanvasProfile::Init() {
    auto* root = gameObject();
    userName_ = FindControl<Engine::UI::TextGraphic>(root, "txt_Profile_UserName");
    gender_ = FindControl<Engine::UI::TextGraphic>(root, "txt_Profile_Gender");
    name_ = FindControl<Engine::UI::TextGraphic>(root, "txt_Profile_Name");
    photo_ = FindControl<Engine::UI::Image>(root, "img_Profile_User");
    country_ = FindControl<Engine::UI::Image>(root, "img_Profile_Country");
    OnClick(root, "btn_Profile_Close", this, [this] { SocialCanvas::CanvasStatus(gameObject(), false); });
}

void CanvasProfile::SetProfile(const std::string& name, const std::string& userName, const std::string& gender,
                               const std::string& countryCode, Engine::UI::SpritePtr userPhoto) {
    // The sprite came in by value, so it can be moved on. A null photo is assigned as well, which
    // clears the picture of the profile shown before.
    if (photo_) photo_->sprite = std::move(userPhoto);
    SetText(userName_, userName);
    SetText(gender_, gender);
    SetText(name_, name);
    // No country (a friend request's sender has none) shows the default flag, not the last profile's.
    if (country_)
        if (auto* flag = FlagImage::On(country_->gameObject())) flag->Show(countryCode);
}

} // namespace Varnu::SocialApi::UI
