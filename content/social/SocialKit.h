#pragma once
// The building blocks the social screens share: a dimmed screen with its card, pages, inputs with
// check markers, plain buttons, scrolling lists and row templates.
#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; class InputField; }

namespace Content::SocialKit {

constexpr float kFade = 0.25f;

// A full-screen dimmer (inactive, faded by the canvas) with a centred card; returns the card.
Engine::GameObject* Screen(const std::string& name, Engine::GameObject* canvas, Engine::Vector2 card);
Engine::GameObject* Page(const std::string& name, Engine::GameObject* card);
Engine::UI::InputField* Field(const std::string& name, Engine::GameObject* parent, const std::string& placeholder, Engine::Vector2 pos,
                              bool password = false, int limit = 64, float width = 420);
// An input with "Pass" and "Fail" markers at its right end, both hidden until the first check.
Engine::UI::InputField* CheckedField(const std::string& name, Engine::GameObject* parent, const std::string& placeholder,
                                     Engine::Vector2 pos, bool password = false, float width = 420);
Engine::UI::Button* Button(const std::string& name, Engine::GameObject* parent, const std::string& caption, Engine::Vector2 pos,
                           Engine::Vector2 size = {200, 52});
// A tab button with its "Active" bar underneath, hidden until the tab is chosen.
Engine::UI::Button* TabButton(const std::string& name, Engine::GameObject* parent, const std::string& caption, Engine::Vector2 pos,
                              Engine::Vector2 size);

// A masked vertical scroll view whose "content" child stacks rows from the top and grows with
// them. Returns the content object.
Engine::GameObject* ScrollList(const std::string& viewName, const std::string& contentName, Engine::GameObject* parent,
                               Engine::Vector2 pos, Engine::Vector2 size, float spacing = 6);
// The list's template row, built like every copy the screen makes of it, and kept hidden.
Engine::GameObject* RowTemplate(const std::string& name, Engine::GameObject* parent, std::function<void(Engine::GameObject&)> build);
// A centred muted line: loading signs and empty-list labels.
Engine::GameObject* Notice(const std::string& name, Engine::GameObject* parent, const std::string& text, Engine::Vector2 pos,
                           bool shown);

} // namespace Content::SocialKit
