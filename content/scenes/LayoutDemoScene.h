#pragma once
// The control layout demo: the race HUD's Wheel, Gas, Brake, Nitro and Pause controls with
// Edit, Done and Reset buttons. After the layout is applied and after each button, the scene
// logs every control's place as "Layout <name>: x, y" (anchored, one decimal).
namespace Content {

void RegisterLayoutDemoScene();

} // namespace Content
