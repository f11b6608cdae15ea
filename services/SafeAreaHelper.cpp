/*
 * Shifts the object's own panel once when the screen's safe area starts right of the left edge; an
 * object without a RectTransform is logged and destroyed.
 */
#include "services/SafeAreaHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/window/Screen.h"

namespace Services {

void SafeAreaHelper::Awake() {
    Panel = GetComponent<Engine::UI::RectTransform>();
    if (Panel) return;
    Engine::Debug::LogError("Cannot apply safe area - no RectTransform found on " + gameObject()->name());
    Engine::Object::Destroy(gameObject());
}

void SafeAreaHelper::Start() {
    if (Panel && Engine::Screen::safeArea().x > 0) Panel->anchoredPosition.x += XOffset;
}

} // namespace Services
