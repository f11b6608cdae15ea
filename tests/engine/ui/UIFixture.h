#pragma once
// A 1280x720 screen with one canvas that takes hits, and helpers to build widgets on it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

namespace RoadvexTest {

class UITest : public EngineTest {
protected:
    Engine::GameObject* canvasGo = nullptr;
    Engine::UI::Canvas* canvas = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::UI::UISystem::SetScreenSize(1280, 720);
        canvasGo = MakeCanvas("Canvas", 0);
        canvas = canvasGo->GetComponent<Engine::UI::Canvas>();
    }

    static Engine::GameObject* MakeCanvas(const std::string& name, int order) {
        auto* go = Engine::GameObject::Create(name);
        auto* c = go->AddComponent<Engine::UI::Canvas>();
        c->sortingOrder = order;
        go->AddComponent<Engine::UI::GraphicRaycaster>();
        return go;
    }

    // A box with an image at a position (from the parent's centre) and size.
    static Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, Engine::Vector2 pos, Engine::Vector2 size) {
        auto* go = Engine::GameObject::Create(name, parent->transform());
        auto* rt = Engine::UI::RectOf(go);
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        go->AddComponent<Engine::UI::Image>();
        return go;
    }

    // Screen points here are y down, as input gives them.
    static void Tap(Engine::Vector2 p) {
        Engine::UI::EventSystem::PointerDown(p);
        Engine::UI::EventSystem::PointerUp(p);
    }
};

} // namespace RoadvexTest
