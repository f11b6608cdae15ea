#pragma once
// The switch that makes a widget take touches: its 3D collider when it has one, else its
// graphic's hit-test flag. A widget with neither counts as switched off.
namespace Engine { class GameObject; }

namespace Game {

class WidgetCollider {
public:
    static bool IsEnabled(const Engine::GameObject* go);
    // Sets whichever of the two the widget has; nothing when it has neither.
    static void SetEnabled(Engine::GameObject* go, bool value);
};

} // namespace Game
