#include "services/MnHelper.h"

#include "engine/io/PlayerPrefs.h"
#include "game/core/MnDebug.h"

namespace Services {

void MnHelper::OnGameServiceLogin() {
    Game::MnDebug::Log("OnGameServiceLogin");
    (void)Engine::PlayerPrefs::GetInt("FacebookLogin", 0);  // read, not yet used
}

} // namespace Services
