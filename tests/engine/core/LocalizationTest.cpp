/*
 * Sets the language by full name, by short code, in odd letter case, unknown and empty, and checks
 * that the code is lowercase, with en as the fallback.
 */
#include "engine/core/Localization.h"

#include <gtest/gtest.h>

TEST(Localization, LanguageCodeOfTheCurrentLanguage) {
    struct Case { const char* language; const char* code; } cases[] = {
        {"English", "en"}, {"Turkish", "tr"}, {"german", "de"}, {"Japanese", "ja"},
        {"TR", "tr"}, {"pt", "pt"}, {"Klingon", "en"}, {"", "en"},
    };
    for (auto& c : cases) {
        Engine::Localization::SetLanguage(c.language);
        EXPECT_EQ(Engine::Localization::languageCode(), c.code) << c.language;
    }
    // The chosen language is global, so the empty name of the last case would otherwise stay set
    // for later tests.
    Engine::Localization::SetLanguage("English");
}
