#pragma once
// Small builders for the game's screens: panels, labels, buttons and widgets in the house style
// (dark panels, one accent colour, rounded generated sprites).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "utilities/ui/AnimationBase.h"
#include "utilities/ui/UIBase.h"

namespace Engine::UI {
class Image;
class Slider;
class Toggle;
class InputField;
class Dropdown;
class Text;
class RichText;
}

namespace Content::UIKit {

namespace Colors {
constexpr Engine::Color background{0.090f, 0.102f, 0.125f, 1};
constexpr Engine::Color panel{0.153f, 0.173f, 0.212f, 1};
constexpr Engine::Color panelLight{0.204f, 0.227f, 0.275f, 1};
constexpr Engine::Color accent{0.976f, 0.486f, 0.133f, 1};
constexpr Engine::Color accentDark{0.780f, 0.337f, 0.063f, 1};
constexpr Engine::Color text{0.937f, 0.945f, 0.957f, 1};
constexpr Engine::Color muted{0.635f, 0.667f, 0.718f, 1};
constexpr Engine::Color warning{0.898f, 0.243f, 0.243f, 1};
constexpr Engine::Color ok{0.220f, 0.741f, 0.443f, 1};
}

// A canvas with a scaler for 1280x720 and a raycaster.
Engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent, Engine::Vector2 pos, Engine::Vector2 size);
Engine::UI::Image* Panel(Engine::GameObject* go, Engine::Color color, const std::string& sprite = "Rounded");
Engine::UI::RichText* Label(const std::string& name, Engine::GameObject* parent, const std::string& text, float size,
                            Engine::Vector2 pos, Engine::Vector2 box, Engine::UI::TextAnchor align = Engine::UI::TextAnchor::MiddleCenter,
                            Engine::Color color = Colors::text);
// Plain text for words that come from outside (names, server messages): no markup.
Engine::UI::Text* PlainLabel(const std::string& name, Engine::GameObject* parent, const std::string& text, float size,
                             Engine::Vector2 pos, Engine::Vector2 box, Engine::UI::TextAnchor align = Engine::UI::TextAnchor::MiddleCenter);

// A button of the framework: a UIElement whose click plays a short punch and then fires.
Utilities::UI::UIElement* Button(const std::string& name, Engine::GameObject* parent, const std::string& caption, Engine::Vector2 pos,
                                 Engine::Vector2 size, Engine::Color color = Colors::accent);

Engine::UI::Toggle* Toggle(const std::string& name, Engine::GameObject* parent, const std::string& caption, Engine::Vector2 pos, bool on);
Engine::UI::Slider* Slider(const std::string& name, Engine::GameObject* parent, Engine::Vector2 pos, float width, float value,
                           bool interactive = true, Engine::Color fill = Colors::accent);
Engine::UI::InputField* Input(const std::string& name, Engine::GameObject* parent, const std::string& placeholder, Engine::Vector2 pos,
                              float width, bool password = false);
Engine::UI::Dropdown* Dropdown(const std::string& name, Engine::GameObject* parent, const std::vector<std::string>& options,
                               Engine::Vector2 pos, float width);

// The house motions.
std::shared_ptr<Utilities::UI::Animation> ShowMotion();
std::shared_ptr<Utilities::UI::Animation> HideMotion();
std::shared_ptr<Utilities::UI::Animation> ClickMotion();
Utilities::UI::AnimationSequence Play(std::shared_ptr<Utilities::UI::Animation> a, float delay = 0);

} // namespace Content::UIKit
