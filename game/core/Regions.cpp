/*
 * Turns a language name into a country code by scanning a fixed table from the top for an exact,
 * case-sensitive match. The table is shared by every call and never changes once built.
 */
#include "game/core/Regions.h"

namespace Game {

const std::vector<std::pair<std::string, std::string>>& Regions::regionCodeISO3() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Codes repeat: "Catalan" and "Spanish" both give "ESP", so a code cannot be turned
    // back into one language.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"Unknown", "000"},   {"Afrikaans", "ZAF"},  {"Arabic", "SAU"},      {"Basque", "USA"},
        {"Belarusian", "BLR"}, {"Bulgarian", "BGR"}, {"Catalan", "ESP"},     {"Chinese", "CHN"},
        {"ChineseSimplified", "CHN"}, {"ChineseTraditional", "CHN"},         {"Czech", "CZE"},
        {"Danish", "DNK"},    {"Dutch", "BEL"},      {"English", "USA"},     {"Estonian", "EST"},
        {"Faroese", "FRO"},   {"Finnish", "FIN"},    {"French", "FRA"},      {"German", "DEU"},
        {"Greek", "GRC"},     {"Hebrew", "ISR"},     {"Hungarian", "HUN"},   {"Icelandic", "ISL"},
        {"Indonesian", "IDN"}, {"Italian", "ITA"},   {"Japanese", "JPN"},    {"Korean", "KOR"},
        {"Latvian", "LVA"},   {"Lithuanian", "LTU"}, {"Norwegian", "NOR"},   {"Polish", "POL"},
        {"Portuguese", "PRT"}, {"Romanian", "ROU"},  {"Russian", "RUS"},     {"SerboCroatian", "SRB"},
        {"Slovak", "SVK"},    {"Slovenian", "SVN"},  {"Spanish", "ESP"},     {"Swedish", "SWE"},
        {"Thai", "THA"},      {"Turkish", "TUR"},    {"Ukrainian", "UKR"},   {"Vietnamese", "VNM"},
    };
    return table;
}

std::string Regions::ToRegionCodeISO3(const std::string& language) {
    for (auto& [name, code] : regionCodeISO3())
        if (name == language) return code;
    // Equal to the code in the "Unknown" row; change both together.
    return "000";
}

} // namespace Game
