#include "social/UI/CanvasBanned.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "social/UI/ScreenControls.h"

namespace Varnu::SocialApi::UI {

void CanvasBanned::Init() {
    if (auto b = FindControl<Engine::UI::Button>(gameObject(), "btn_Banned_Ok")) b->onClick.AddListener(this, [this] { Btn_Banned_Ok(); });
}

void CanvasBanned::Btn_Banned_Ok() {
    Engine::Debug::Log("-----> Application Quit");
    Engine::Application::Quit();
}

} // namespace Varnu::SocialApi::UI
