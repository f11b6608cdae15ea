#pragma once
namespace Content {
// Build scene 2, the main menu: its per-scene managers and what the core managers place in it.
void RegisterMainMenuScene();
}
