#pragma once
// Key -> text per language, the current language, "{0}" formatting and a change notice.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Engine {

class Localization {
public:
    // Loads assets/Localization/Localization.json: { "English": { "Key": "Text", ... }, ... }.
    static bool LoadDefault();
    static void LoadTable(const Json& table);
    static void Clear();

    static const std::string& language();
    // The current language as a two-letter code in lower case ("English" -> "en"); a language
    // named by its code already gives that code, an unknown name gives "en".
    static std::string languageCode();
    // Unknown languages are accepted; lookups then fall back to English, then to the key.
    static void SetLanguage(const std::string& language);
    static std::vector<std::string> languages();
    static bool Has(const std::string& key);
    static std::string Get(const std::string& key);
    // With `fixRightToLeft`, the text as FixRightToLeft gives it for display.
    static std::string Get(const std::string& key, bool fixRightToLeft);
    // Runs of Hebrew or Arabic letters (with the blanks and punctuation between them) reversed,
    // brackets mirrored, so a left-to-right text renderer shows them in reading order. No letter
    // shaping: Arabic shows in its isolated forms.
    static std::string FixRightToLeft(const std::string& text);
    // Replaces {0}, {1}, ... with the arguments.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& args);
    template <class... A>
    static std::string GetFormat(const std::string& key, const A&... args) {
        return Format(Get(key), {ToText(args)...});
    }

    static inline Event<> onLanguageChanged;

private:
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(const char* s) { return s; }
    template <class T> static std::string ToText(const T& v) { return std::to_string(v); }
};

} // namespace Engine
