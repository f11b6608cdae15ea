/*
 * Supplies the service settings, either from an override held in memory or from the JSON asset.
 */
#include "social/Settings.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/serialization/JsonReader.h"

namespace Varnu::SocialApi {
namespace {
std::optional<Settings>& Override() {
    // Both statics are set up on the first call, so the reset handler is registered just once
    // however often this runs; the comma expression merely yields a value to initialise with.
    static std::optional<Settings> value;
    static bool registered = (Engine::Runtime::AddResetHandler([] { value.reset(); }), true);
    (void)registered;
    return value;
}
} // namespace

void Settings::FromJson(const Engine::JsonReader& r) {
    r.Get("serverURL", serverURL);
    r.Get("clientAndroidID", clientAndroidID);
    r.Get("clientIosID", clientIosID);
    r.Get("clientSecretAndroid", clientSecretAndroid);
    r.Get("clientSecretIos", clientSecretIos);
    r.Get("gameCode", gameCode);
    r.Get("scoreBoard", scoreBoard);
    r.Get("testMode", testMode);
    r.Get("testDeviceID", testDeviceID);
    r.Get("testClientID", testClientID);
    r.Get("testClientSecret", testClientSecret);
}

std::optional<Settings> Settings::Load() {
    // An override wins outright and is not merged with the asset; setting it to nullopt brings the
    // asset back.
    if (Override()) return Override();
    auto json = Engine::Resources::LoadJson(ResourcePath);
    if (!json || !json->is_object()) return std::nullopt;
    Settings s;
    s.FromJson(Engine::JsonReader(*json, "SocialSettings"));
    return s;
}

void Settings::SetOverride(std::optional<Settings> settings) { Override() = std::move(settings); }

} // namespace Varnu::SocialApi
