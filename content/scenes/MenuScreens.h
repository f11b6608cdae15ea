#pragma once
// The main menu's screens, built once and kept across scene loads under MnUiMain: the top bar,
// the main screen, the race set-up screens with the career board, the arena screens, the
// settings window and the popups.
namespace Game { class MnUiMain; }

namespace Content {

Game::MnUiMain* BuildMenuScreens();

} // namespace Content
