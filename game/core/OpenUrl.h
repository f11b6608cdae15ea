#pragma once
// Opens a configured web or store link with the platform's link opener.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class OpenUrl : public Engine::Component {
    ROADVEX_TYPE(OpenUrl)
public:
    std::string Url;

    void Open();
    void SetUrl(const std::string& url) { Url = url; }
};

} // namespace Game
