#pragma once
// The social network's login and analytics SDK. Nothing to talk to on a desktop: Init logs.
namespace Engine::Sdk {

class SocialLogin {
public:
    static void Init();
    static bool IsInitialized();
};

} // namespace Engine::Sdk
