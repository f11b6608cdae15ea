#pragma once
// RFC 3986 percent-encoding for query components and form bodies.
#include <string>
#include <string_view>

namespace Engine::Net {

class Uri {
public:
    // Letters, digits and "-._~" stay; every other byte becomes %XX (upper-case hex).
    static std::string Escape(std::string_view text);
    // Decodes %XX; "+" reads as a blank (form bodies). A broken escape is kept as it stands.
    static std::string Unescape(std::string_view text);
    // The scheme in lower case ("https"), or empty when the text has none.
    static std::string Scheme(std::string_view url);
};

} // namespace Engine::Net
