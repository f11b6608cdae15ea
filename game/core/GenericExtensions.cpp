/*
 * Holds the helpers that need no template: a platform test, child removal, a clock check and an
 * ASCII name filter.
 */
#include "game/core/GenericExtensions.h"

#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "utilities/core/MonoExtensions.h"

namespace Game {

Build GenericExtensions::RunTimePlatform(const Engine::Component*) {
    auto p = Engine::Application::platform();
    return p == Engine::RuntimePlatform::Android || p == Engine::RuntimePlatform::IPhonePlayer ? Build::Mobile : Build::PC;
}

void GenericExtensions::DestroyChilds(Engine::Transform* transform) {
    for (auto* child : Utilities::MonoExtensions::GetChilds(transform)) Engine::Object::Destroy(child->gameObject());
}

bool GenericExtensions::IsDay(int hour, int minute, int second) {
    // Seconds since midnight, tested against 21601 and 72000: 06:00:01 is still night, 06:00:02 is
    // day, and 19:59:59 is the last second of day.
    int t = hour * 3600 + minute * 60 + second;
    return t > 6 * 3600 + 1 && t < 20 * 3600;
}

bool GenericExtensions::IsDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return IsDay(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string GenericExtensions::RemoveSpecialCharacters(std::string_view str) {
    std::string out;
    // Works on bytes, so a multi-byte UTF-8 character vanishes whole: "Zoë_1.x!" becomes "Zo_1.x".
    for (char c : str)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_') out += c;
    return out;
}

} // namespace Game
