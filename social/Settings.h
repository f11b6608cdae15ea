#pragma once
// The account service's client settings: a data asset delivered with the build ("Settings/
// SocialSettings"), never constants of the code.
#include <optional>
#include <string>

namespace Engine { class JsonReader; }

namespace Varnu::SocialApi {

struct Settings {
    std::string serverURL;
    std::string clientAndroidID;
    std::string clientIosID;
    std::string clientSecretAndroid;
    std::string clientSecretIos;
    std::string gameCode;
    std::string scoreBoard;
    bool testMode = false;
    std::string testDeviceID;
    std::string testClientID;
    std::string testClientSecret;

    const std::string& ServerURL() const { return serverURL; }
    const std::string& ClientAndroidID() const { return clientAndroidID; }
    const std::string& ClientIosID() const { return clientIosID; }
    const std::string& ClientSecretAndroid() const { return clientSecretAndroid; }
    const std::string& ClientSecretIos() const { return clientSecretIos; }
    const std::string& GameCode() const { return gameCode; }
    const std::string& ScoreBoard() const { return scoreBoard; }
    bool TestMode() const { return testMode; }
    const std::string& TestDeviceID() const { return testDeviceID; }
    const std::string& TestClientID() const { return testClientID; }
    const std::string& TestClientSecret() const { return testClientSecret; }

    void FromJson(const Engine::JsonReader& r);

    static constexpr const char* ResourcePath = "Settings/SocialSettings";
    // Read from the asset on every call; nothing when the asset is missing or unreadable.
    static std::optional<Settings> Load();
    // Tests and tools point the client at their own server; a reset clears it.
    static void SetOverride(std::optional<Settings> settings);
};

} // namespace Varnu::SocialApi
