/*
 * Text helpers for UTF-8 held in std::string, plus a counting animation and a placeholder
 * formatter. Upper-casing walks the text by sequence length, decodes each multi-byte character,
 * maps it and encodes it again. Truncate uses the same lengths, so its limit counts code points,
 * not bytes. CountUp builds its text with AddSeparatorToInt, and ConvertTurkishChars can finish
 * with ToUpperInvariant.
 */
#include "utilities/core/StringExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Utilities {

namespace {
// Byte length of the UTF-8 sequence starting with `lead` (1 for stray bytes).
size_t SeqLen(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The leading one bits give the length: 0xC3 >> 5 is 0x6, so two bytes.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The caller must make sure that i + len stays within s. The bytes C3 A9 decode to (0x3 << 6) |
// 0x29, which is 0xE9.
char32_t Decode(std::string_view s, size_t i, size_t len) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    switch (len) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

void Encode(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t UpperInvariant(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // Lower case lies 0x20 above upper case here, except 0xF7, the division sign, which would turn
    // into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // In these blocks capitals are even and the small letter follows: 0x101 becomes 0x100.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    // Here the parity is reversed, with capitals odd: 0x13A becomes 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // Final sigma shares its capital with the ordinary one; subtracting 0x20 would give 0x3A2,
    // which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself replaced. from
    // must not be empty, since an empty string matches at every position.
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
}
} // namespace

std::string StringExtensions::EmptyString(int count) { return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string(); }

std::string StringExtensions::Truncate(const std::string& value, int maxLength) {
    // Comes before the range check, so an empty text is returned even for a negative limit.
    if (value.empty()) return value;
    if (maxLength < 0) throw std::out_of_range("maxLength must not be negative");
    size_t i = 0;
    // Steps over whole sequences so no character is split: "şeker" cut to 2 gives "şe", three
    // bytes.
    for (int n = 0; n < maxLength && i < value.size(); ++n) i += SeqLen(static_cast<unsigned char>(value[i]));
    return i >= value.size() ? value : value.substr(0, i);
}

std::optional<std::string> StringExtensions::Truncate(const std::optional<std::string>& value, int maxLength) {
    if (!value) return value;
    return Truncate(*value, maxLength);
}

std::string StringExtensions::AddSeparatorToInt(int number, std::string_view aSeperator) {
    std::string digits = std::to_string(number);
    // Negative numbers are returned without separators.
    if (number < 0) return digits;
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
        // with six left and one with three left, giving 1.234.567 for ".".
        if (i > 0 && (n - i) % 3 == 0) out += aSeperator;
        out += digits[i];
    }
    return out;
}

// The strings are taken by value so that they live in the routine across its waits. A write that
// returns false ends the count at once, without onEnd.
Engine::Routine StringExtensions::CountUp(Writer write, int amount, std::string header, std::string footer, int startAmount,
                                          std::function<void()> onEnd) {
    float elapsed = 0.0f;
    while (elapsed < 0.5f) {
        float progress = std::clamp(elapsed / 0.5f, 0.0f, 1.0f);
        // Subtracting in double avoids int overflow for distant amounts. From 0 to 1000, 0.25
        // seconds in shows 500.
        double shown = std::floor(startAmount + (static_cast<double>(amount) - startAmount) * progress);
        if (!write(header + AddSeparatorToInt(static_cast<int>(shown), ".") + footer)) co_return;
        elapsed += Engine::Time::deltaTime();
        co_await Engine::WaitForEndOfFrame();
    }
    // The loop ends before progress reaches 1, so the exact amount is written here.
    if (!write(header + AddSeparatorToInt(amount, ".") + footer)) co_return;
    if (onEnd) onEnd();
}

std::string StringExtensions::FormatWithMembers(const MemberTable* table, const void* object, std::string_view aFormat) {
    std::string out;
    // copied marks the end of the text already in out, while i scans ahead; the text between them
    // is appended when a placeholder is handled.
    size_t copied = 0, i = 0;
    while (i < aFormat.size()) {
        if (aFormat[i] != '{') {
            ++i;
            continue;
        }
        size_t close = aFormat.find('}', i + 1);
        if (close == std::string_view::npos) break;  // no later placeholder can close either
        if (close == i + 1) {  // "{}" holds nothing
            ++i;
            continue;
        }
        std::string_view inner = aFormat.substr(i + 1, close - i - 1);
        size_t colon = inner.find(':');
        std::string name(inner.substr(0, colon));
        std::optional<std::string> format;
        // "{points:N0}" gives the name points and the format N0. Without a colon the member gets a
        // null format, while "{points:}" passes an empty one.
        if (colon != std::string_view::npos) format = std::string(inner.substr(colon + 1));
        const MemberInfo* member = nullptr;
        if (table) {
            member = table->Find(name, true);
            if (!member) member = table->Find(name, false);
        }
        out += aFormat.substr(copied, i - copied);
        // A name without a member stays in the output, braces included.
        if (member) out += member->text(object, format ? &*format : nullptr);
        else out += aFormat.substr(i, close - i + 1);
        copied = i = close + 1;
    }
    // Adds the rest, including an opening brace that is not closed.
    out += aFormat.substr(copied);
    return out;
}

std::vector<std::string> StringExtensions::ReadFromText(std::string_view textFile) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = textFile.find('\n', start)) != std::string_view::npos; start = at + 1)
        pieces.emplace_back(textFile.substr(start, at - start));
    // The text after the last newline is a piece too, even when empty: "a\nb\n" gives "a", "b" and
    // "", and an empty text gives one empty piece.
    pieces.emplace_back(textFile.substr(start));
    return pieces;
}

std::string StringExtensions::ConvertTurkishChars(std::string text, bool toUpper) {
    static const std::pair<std::string_view, std::string_view> table[] = {
        {"Ğ", "G"}, {"ğ", "g"}, {"Ü", "U"}, {"ü", "u"}, {"Ş", "S"}, {"ş", "s"},
        {"İ", "I"}, {"Ö", "O"}, {"ö", "o"}, {"Ç", "C"}, {"ç", "c"},
    };
    // Matching bytes is enough: a complete UTF-8 sequence cannot match inside another character.
    for (auto& [from, to] : table) ReplaceAll(text, from, to);
    return toUpper ? ToUpperInvariant(text) : text;
}

std::string StringExtensions::ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = SeqLen(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is copied byte by byte, which keeps Decode
        // within bounds.
        if (i + len > text.size()) len = 1;
        // Single bytes skip Encode because it would turn a stray byte of 0x80 or above into two
        // bytes.
        if (len == 1) {
            char c = text[i];
            out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        } else {
            Encode(out, UpperInvariant(Decode(text, i, len)));
        }
        i += len;
    }
    return out;
}

} // namespace Utilities
