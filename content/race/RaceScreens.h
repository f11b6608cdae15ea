#pragma once
// The race scene's screens: the controls screen's displays, the speed gauge panel and the
// result screen with its continue window. Names follow kind_screen_role ("btn_Score_Watch").
namespace Content {

void BuildRaceScreens();

} // namespace Content
