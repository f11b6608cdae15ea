#pragma once
// The pieces every game scene carries: the debug panel, the popup, the loader with its screen
// and the scene's clock and audio managers. Each returns what it made.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"

namespace Game {
class MnDebug;
class MnLoader;
class MnPopup;
}

namespace Content {

// Log and frame-rate counter in the top-left corner, drawn over everything.
Game::MnDebug* BuildDebugPanel(bool debugMode);
// The one- and two-button popup: a shared box with header, message and accept button; the
// decline button belongs to the two-button panel. Its buttons close it before their callbacks.
Game::MnPopup* BuildPopup();
// The loader with its screen up and the load done, so the bar fills over the arriving scene.
Game::MnLoader* BuildLoader();
// The game clock, the mixer and the scene's audio levels.
void BuildSceneManagers();
// A label that shows a localisation key's text and follows the language.
Engine::UI::RichText* LocalizedLabel(const std::string& name, Engine::GameObject* parent, const std::string& key, float size,
                                     Engine::Vector2 pos, Engine::Vector2 box);

} // namespace Content
