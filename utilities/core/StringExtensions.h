#pragma once
// Text helpers: grouping digits, truncating, the count-up of an amount on a label, and
// formatting with an object's members ("{Member}" and "{Member:format}").
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "utilities/core/Members.h"

namespace Utilities {

class StringExtensions {
public:
    static std::string EmptyString(int count);
    // The first maxLength characters (UTF-8 aware). A negative length on a non-empty text throws
    // std::out_of_range.
    static std::string Truncate(const std::string& value, int maxLength);
    static std::optional<std::string> Truncate(const std::optional<std::string>& value, int maxLength);
    // Separator before every group of three digits from the right; negatives come back plain.
    static std::string AddSeparatorToInt(int number, std::string_view aSeperator);

    // A task, not yet started, that counts the label up over half a second of game time.
    template <class Label>
    static Engine::Routine UpdateTextAmount(Label* text, int amount, std::string header = "", std::string footer = "",
                                            int startAmount = 0) {
        return CountUp(LabelWriter(text), amount, std::move(header), std::move(footer), startAmount, nullptr);
    }

    template <class T>
    static std::string ToString(const T& anObject, std::string_view aFormat) {
        return FormatWithMembers(anObject, aFormat);
    }
    // Fills each placeholder from the public member of that name; unknown names stay as written.
    // Throws when a member's value is absent or takes no format.
    template <class T>
    static std::string FormatWithMembers(const T& anObject, std::string_view aFormat) {
        return FormatWithMembers(Members::Of(anObject), &anObject, aFormat);
    }
    static std::string FormatWithMembers(const MemberTable* table, const void* object, std::string_view aFormat);

    // Pieces between line feeds, every piece kept (a trailing feed gives a last, empty piece).
    static std::vector<std::string> ReadFromText(std::string_view textFile);
    // Folds Turkish letters to plain Latin ones; the upper-casing does not depend on any locale.
    static std::string ConvertTurkishChars(std::string text, bool toUpper = true);
    // Upper case by the invariant rules (Latin, Greek, Cyrillic), never by the process locale.
    static std::string ToUpperInvariant(std::string_view text);

    // Writes a label's text; answers false once the label is gone.
    using Writer = std::function<bool(const std::string&)>;
    static Engine::Routine CountUp(Writer write, int amount, std::string header, std::string footer, int startAmount,
                                   std::function<void()> onEnd);

    template <class Label>
    static Writer LabelWriter(Label* label) {
        if constexpr (std::is_base_of_v<Engine::Object, Label>) {
            Engine::Ref<Label> ref(label);
            return [ref](const std::string& s) {
                if (!ref) return false;
                SetLabel(*ref.Get(), s);
                return true;
            };
        } else {
            return [label](const std::string& s) {
                if (!label) return false;
                SetLabel(*label, s);
                return true;
            };
        }
    }

private:
    template <class Label>
    static void SetLabel(Label& label, const std::string& s) {
        if constexpr (requires { label.SetText(s); }) label.SetText(s);
        else label.text = s;
    }
};

} // namespace Utilities
