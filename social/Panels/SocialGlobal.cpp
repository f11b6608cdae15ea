/*
 * Wires a bar of buttons to VarnuSocial, doing nothing when there is no instance, and shows the
 * device id in a field at start. The screens opened here do the rest of the work themselves.
 */
#include "social/Panels/SocialGlobal.h"

#include "engine/ui/InputField.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi {

void SocialGlobal::Start() {
    if (deviceId) deviceId->SetText(SocialBase::DeviceId());
}

void SocialGlobal::Login() {
    // The empty callback means this bar does not react to the login's outcome.
    if (auto* s = VarnuSocial::ins()) s->Login(Auth::Callback{});
}

void SocialGlobal::LogOut() {
    if (auto* s = VarnuSocial::ins())
        s->LogOut([](const StatusResponse& r) {
            // Success alone is announced; a failed logout shows nothing from here.
            if (r.isSuccess)
                if (auto* f = VarnuSocial::Find()) f->ShowMessage("İşlem Başarılı");
        });
}

void SocialGlobal::BtnRegisterLogin() {
    if (auto* s = VarnuSocial::ins()) s->ShowRegisterLogin();
}
void SocialGlobal::BtnFriends() {
    if (auto* s = VarnuSocial::ins()) s->ShowFriends(0);
}
void SocialGlobal::BtnNotifications() {
    if (auto* s = VarnuSocial::ins()) s->ShowNotifications();
}
void SocialGlobal::BtnScoreBoard() {
    if (auto* s = VarnuSocial::ins()) s->ShowScoreBoard("");
}

} // namespace Varnu::SocialApi
