#pragma once
// Opens one link per device region (exact region code), the default link otherwise.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Game {

class OpenUrlByCountry : public Engine::Component {
    ROADVEX_TYPE(OpenUrlByCountry)
public:
    struct URL {
        std::string country;  // a region code ("TR")
        std::string url;
    };
    std::string defaultUrl;
    std::vector<URL> urls;

    // The address Open would hand over.
    std::string Address() const;
    void Open();
};

} // namespace Game
