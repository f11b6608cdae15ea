#pragma once
// Registers every scene of the build list and every prefab with the engine.
namespace Content {

// Build list indices; the main menu is scene 2.
enum BuildIndex { kStart = 0, kLoading = 1, kMainMenu = 2, kShowroom = 50 };

void RegisterAll();

} // namespace Content
