/*
 * Connects the three buttons of the chooser, each of which closes it. Login and Register hide it
 * first and then let the facade open the next screen, so the two are not shown together; without a
 * facade the chooser just closes.
 */
#include "social/UI/CanvasRegisterLogin.h"

#include "engine/ui/Button.h"
#include "social/UI/ScreenControls.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {

void CanvasRegisterLogin::Init() {
    auto hide = [this] { SocialCanvas::CanvasStatus(gameObject(), false); };
    if (auto b = FindControl<Engine::UI::Button>(gameObject(), "btn_RegisterLogin_Close")) b->onClick.AddListener(this, hide);
    if (auto b = FindControl<Engine::UI::Button>(gameObject(), "btn_RegisterLogin_Login"))
        b->onClick.AddListener(this, [hide] {
            hide();
            if (auto* f = VarnuSocial::Find()) f->ShowLogin();
        });
    if (auto b = FindControl<Engine::UI::Button>(gameObject(), "btn_RegisterLogin_Register"))
        b->onClick.AddListener(this, [hide] {
            hide();
            if (auto* f = VarnuSocial::Find()) f->ShowRegister();
        });
}

} // namespace Varnu::SocialApi::UI
