/*
 * Reports failed requests and handles the gender and birth-year lists, where position 0 is the
 * prompt in both, so the filling order and the two Selected functions must stay in step.
 */
#include "social/UI/ScreenControls.h"

#include <ctime>

#include "engine/core/Localization.h"
#include "engine/ui/Dropdown.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {

void ReportFailure(std::string_view screen, const StatusResponse& r) {
    Engine::Debug::Log(std::string(screen) + ": " + r.messageDeveloper);
    if (auto* f = VarnuSocial::Find()) f->ShowMessage(r.messageUI);
}

void FillProfileLists(Engine::UI::Dropdown* gender, Engine::UI::Dropdown* birthday) {
    using Engine::Localization;
    if (gender) {
        gender->ClearOptions();
        gender->AddOptions({Localization::Get("S-Gender"), Localization::Get("S-Male"), Localization::Get("S-Female")});
    }
    if (birthday) {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        birthday->ClearOptions();
        birthday->AddOptions({Localization::Get("S-Birthday")});
        // tm_year counts from 1900, so 125 gives 2025 as the newest year.
        Extensions::SetDropDownValues(birthday, 1930, tm.tm_year + 1900, true);
    }
}

std::string SelectedBirthday(const Engine::UI::Dropdown* birthday) {
    if (!birthday || birthday->value() <= 0) return {};
    return birthday->stringValue();
}

std::string SelectedGender(const Engine::UI::Dropdown* gender) {
    // The positions follow the order in FillProfileLists. The result is a fixed word, not the
    // translated label, so it stays the same in every language.
    switch (gender ? gender->value() : 0) {
    case 1: return "male";
    case 2: return "female";
    default: return {};
    }
}

} // namespace Varnu::SocialApi::UI
