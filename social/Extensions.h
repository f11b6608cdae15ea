#pragma once
// Small helpers the social screens share.
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace Engine { class GameObject; class Transform; }
namespace Engine::UI { class Dropdown; }

namespace Varnu::SocialApi {

class Extensions {
public:
    static const char* const MatchEmailPattern;

    static bool ValidateEmail(const std::optional<std::string>& email);
    // First object named `name`, `parent` itself first, then depth first in child order,
    // inactive ones included.
    static Engine::GameObject* FindObject(Engine::GameObject* parent, std::string_view name);
    static void DeleteAllChildren(Engine::Transform* parent);
    static void SetDropDownValues(Engine::UI::Dropdown* drop, int from, int to, bool reverseItems);
    static int GetIndexByName(const Engine::UI::Dropdown* dropDown, const std::string& name);
    static std::string AddSeparator(int number, const std::string& aSeperator);
    static int ToInt(const std::string& value);
    // A typed whole number, all of the text; none for anything else.
    static std::optional<int> TryParseInt(const std::string& value);
    static bool ToBool(const std::string& value);
    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[size_t(Engine::Random::Range(0, int(list.size())))];
    }
};

} // namespace Varnu::SocialApi
