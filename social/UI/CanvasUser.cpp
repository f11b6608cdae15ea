/*
 * Shows the player's own account, with an edit page and an avatar picker. SetUserInfo fills the
 * information page and the edit fields from one record, and Save sends the edit fields through the
 * facade. The picker works apart from Save: OpenPicker builds the tiles, a tap stores
 * selectedAvatar, and ConfirmAvatar makes that picture the facade's userPhoto. Init has to run
 * first, since the other methods work on the controls it finds.
 */
#include "social/UI/CanvasUser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/PhoneGallery.h"
#include "social/UI/RowList.h"
#include "social/UI/FlagImage.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {
namespace {
using Engine::GameObject;
using Engine::UI::TextGraphic;
} // namespace

void CanvasUser::Init() {
    auto* root = gameObject();
    // The pages come first in the screen, so the own picture is found before the picker's tile image.
    info_ = Engine::Ref<GameObject>(FindControl(root, "User_Info"));
    edit_ = Engine::Ref<GameObject>(FindControl(root, "User_Edit"));
    avatar_ = Engine::Ref<GameObject>(FindControl(root, "User_Avatar"));
    userName_ = FindControl<TextGraphic>(root, "txt_User_UserName");
    email_ = FindControl<TextGraphic>(root, "txt_User_Email");
    name_ = FindControl<TextGraphic>(root, "txt_User_Name");
    birthdayText_ = FindControl<TextGraphic>(root, "txt_User_Birthday");
    genderText_ = FindControl<TextGraphic>(root, "txt_User_Gender");
    score_ = FindControl<TextGraphic>(root, "txt_User_Score");
    friends_ = FindControl<TextGraphic>(root, "txt_User_Friends");
    photo_ = FindControl<Engine::UI::Image>(root, "img_User_User");
    country_ = FindControl<Engine::UI::Image>(root, "img_User_Country");
    firstName_ = FindControl<Engine::UI::InputField>(root, "input_User_FirstName");
    lastName_ = FindControl<Engine::UI::InputField>(root, "input_User_LastName");
    password_ = FindControl<Engine::UI::InputField>(root, "input_User_UserPassword");
    gender_ = FindControl<Engine::UI::Dropdown>(root, "drop_User_Gender");
    birthday_ = FindControl<Engine::UI::Dropdown>(root, "drop_User_Birthday");
    editButton_ = Engine::Ref<GameObject>(FindControl(root, "btn_User_Edit"));
    tiles_ = Engine::Ref<GameObject>(FindControl(root, "scroll_User_PhotoContent"));
    tileTemplate_ = Engine::Ref<GameObject>(FindControl(root, "btn_User_AvatarScroll"));
    // Serves only as the source of the tile prefab in OpenPicker, so it is kept out of sight.
    if (tileTemplate_) tileTemplate_->SetActive(false);

    // The lists must be filled before SetUserInfo, which selects their entries by index.
    FillProfileLists(gender_.Get(), birthday_.Get());
    if (password_) {
        Engine::Ref<GameObject> go(password_->gameObject());
        password_->onEndEdit.AddListener(this, [this, go](const std::string& text) {
            // Judged when editing of the field ends. Save does nothing while this is false, so a
            // profile change needs a password of sufficient length as well.
            validPassword = Utf16Length(text) >= MinPasswordLength;
            MarkChecked(go.Get(), validPassword);
        });
    }
    OnClick(root, "btn_User_Edit", this, [this] { ShowPage(1); });
    OnClick(root, "btn_User_Back", this, [this] { ShowPage(0); });
    OnClick(root, "btn_User_EditAction", this, [this] { Save(); });
    OnClick(root, "btn_User_Avatar", this, [this] { OpenPicker(); });
    OnClick(root, "btn_User_SelectAvatar", this, [this] { ConfirmAvatar(); });
    // The picker keeps the photo for the next start; nothing changes on screen now.
    OnClick(root, "btn_User_Photo", this, [] { Game::PhoneGallery::SelectAvatar({}); });
    // The screen closes right away, without waiting for the logout to be answered.
    OnClick(root, "btn_User_Logout", this, [this] {
        if (auto* f = VarnuSocial::Find()) f->LogOut({});
        SocialCanvas::CanvasStatus(gameObject(), false);
    });
    OnClick(root, "btn_User_Close", this, [this] { SocialCanvas::CanvasStatus(gameObject(), false); });
}

// Writes the edit fields along with the labels. EditRecord reads all of those fields back, so
// values the player leaves alone are sent again as they were instead of blank.
void CanvasUser::SetUserInfo(const AuthResponse::User& u) {
    SetText(userName_, u.user_name);
    SetText(email_, u.email);
    SetText(name_, u.full_name);
    SetText(birthdayText_, u.birthday);
    SetText(genderText_, u.gender);
    if (firstName_) firstName_->SetText(u.first_name);
    if (lastName_) lastName_->SetText(u.last_name);
    // Set without notifying, because this is loaded data and not a choice by the player.
    if (birthday_) birthday_->SetValueWithoutNotify(Extensions::GetIndexByName(birthday_.Get(), u.birthday));
    // A gender never chosen stays on the prompt: showing "male" would store it at the next save.
    if (gender_) gender_->SetValueWithoutNotify(u.gender == "female" ? 2 : u.gender == "male" ? 1 : 0);
    if (country_)
        if (auto* flag = FlagImage::On(country_->gameObject())) flag->Show(u.country_code);
}

// Each showing starts on the information page, whichever page was open before. Guests do not get
// the edit button. Without a facade the screen stays as it was.
void CanvasUser::OnEnable() {
    auto* facade = VarnuSocial::Find();
    if (!facade) return;
    if (photo_) photo_->sprite = facade->userPhoto;
    ShowPage(0);
    SetActive(editButton_, !facade->isGuest);
    SetText(friends_, std::to_string(facade->myFriends.size()));
    Engine::Ref<CanvasUser> self(this);
    facade->GetScorePosition(facade->defaultScoreBoard, [self](const ScorePositionResponse& r) {
        if (!self || !r.status.isSuccess || !r.all_time) return;
        SetText(self->score_, Extensions::AddSeparator(r.all_time->position, "."));
    }, ScoreSource::all, "");
}

// Page 0 is the information, 1 the edit form and 2 the avatar picker; exactly one is on for these
// values. Going to page 0 or 1 therefore also closes a picker that OpenPicker laid over the
// information page.
void CanvasUser::ShowPage(int page) {
    SetActive(info_, page == 0);
    SetActive(edit_, page == 1);
    SetActive(avatar_, page == 2);
}

// Collects only what the edit page can change; e-mail and user name are left at their defaults.
// The birthday and gender go through the shared helpers, which read the current dropdown
// selection.
Items::User CanvasUser::EditRecord() const {
    Items::User u;
    u.password = TextOf(password_);
    u.firstName = TextOf(firstName_);
    u.lastName = TextOf(lastName_);
    u.birthday = SelectedBirthday(birthday_.Get());
    u.gender = SelectedGender(gender_.Get());
    return u;
}

// The screen closes only once the service has accepted the change. After a failure it stays open
// with the fields as typed, ready for another try.
void CanvasUser::Save() {
    auto* facade = VarnuSocial::Find();
    if (!validPassword || !facade) return;
    Engine::Ref<CanvasUser> self(this);
    facade->Edit(EditRecord(), [self](const AuthResponse& r) {
        if (!self) return;
        if (!r.status.isSuccess) return ReportFailure("Profile", r.status);
        Clear(self->password_);  // the new password went with the request and is kept nowhere
        SocialCanvas::CanvasStatus(self->gameObject(), false);
    });
}

// Builds the tiles anew at each opening from the avatars the canvas holds at that moment. The
// picker is shown first, so it appears empty if the canvas, template or prefab is missing.
void CanvasUser::OpenPicker() {
    auto* canvas = SocialCanvas::Current();
    auto* facade = VarnuSocial::Find();
    SetActive(avatar_, true);  // over the information page
    if (!tiles_) return;
    Extensions::DeleteAllChildren(tiles_->transform());
    // Emptied together with the tiles, as its entries refer to the frames of those just deleted.
    avatarCrops.clear();
    auto* tpl = tileTemplate_ ? tileTemplate_->GetComponent<RowTemplate>() : nullptr;
    if (!canvas || !tpl || !tpl->prefab) return;
    for (size_t i = 0; i < canvas->userAvatars.size(); ++i) {
        auto* tile = Engine::Instantiate(tpl->prefab, tiles_->transform(), Engine::InstantiateState::Inactive);
        if (!tile) continue;
        tile->SetActive(true);
        if (auto* img = Extensions::FindObject(tile, "img_User_User"))
            if (auto* picture = img->GetComponent<Engine::UI::Image>()) picture->sprite = canvas->userAvatars[i];
        Engine::Ref<Engine::UI::Image> frame(tile->GetComponent<Engine::UI::Image>());
        if (frame) frame->color = colorDefault;
        // A tile without an Image still adds an empty entry, so the positions of the tiles after
        // it do not shift. That is why the loops over avatarCrops test each entry.
        avatarCrops.push_back(frame);
        if (auto* button = tile->GetComponent<Engine::UI::Button>()) {
            // Copied per tile, so each listener keeps its own number after the loop has moved on.
            int index = int(i);
            button->onClick.AddListener(this, [this, index, frame] {
                // Every frame is reset instead of just the last tapped one, because the highlight
                // set on opening is not recorded in selectedAvatar.
                for (auto& f : avatarCrops)
                    if (f) f->color = colorDefault;
                selectedAvatar = index;
                if (frame) frame->color = colorSelected;
            });
        }
    }
    // Marks the avatar in use, or the first when there is no facade. An index outside the tiles
    // marks none.
    int current = facade ? facade->userAvatarIndex : 0;
    if (current >= 0 && size_t(current) < avatarCrops.size() && avatarCrops[size_t(current)])
        avatarCrops[size_t(current)]->color = colorSelected;
}

// Applies the choice to the facade first and then to the picture on this screen, so both show the
// same sprite. With an index outside the avatars the present photo stays.
void CanvasUser::ConfirmAvatar() {
    auto* canvas = SocialCanvas::Current();
    auto* facade = VarnuSocial::Find();
    if (!canvas || !facade) return;
    // The last tapped tile counts, not the highlighted one; the stored avatar index stays.
    if (selectedAvatar >= 0 && size_t(selectedAvatar) < canvas->userAvatars.size())
        facade->userPhoto = canvas->userAvatars[size_t(selectedAvatar)];
    if (photo_) photo_->sprite = facade->userPhoto;
    Game::PhoneGallery::DeleteAvatar();
    SetActive(avatar_, false);
    // Listeners run last, when the photo is updated and the picker closed. They get selectedAvatar
    // as it stands, without the range test above.
    onAvatarSelected.Invoke(selectedAvatar);
}

} // namespace Varnu::SocialApi::UI
