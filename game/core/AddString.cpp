/*
 * Wraps a label's text in front and end and fills numbered places from args. Start finds the
 * label, listens for language changes and schedules the first run; each run goes through Schedule,
 * which calls Work 0.1 seconds later. Work builds on whatever text the label holds at that moment,
 * so it relies on the label having its plain text back before another run.
 */
#include "game/core/AddString.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"

namespace Game {

void AddString::Start() {
    label = Engine::Ref<Engine::UI::TextGraphic>(GetComponent<Engine::UI::TextGraphic>());
    Engine::Localization::onLanguageChanged.AddListener(this, [this] { Schedule(); });
    Schedule();
}

void AddString::Schedule() { Invoke("Work", [this] { Work(); }, 0.1f); }

void AddString::Work() {
    if (!label) return;
    std::string text = label->text();
    // Both spaces are added even when one side is empty: front "A", text "5" and no end give "A 5
    // ".
    if (!front.empty() || !end.empty()) text = front + " " + text + " " + end;
    if (!args.empty()) {
        std::string formatted;
        // A failed Format may leave partial output in formatted, so it replaces the text only on
        // success.
        if (Format(text, args, formatted)) text = std::move(formatted);
        else Engine::Debug::LogWarning("AddString: '" + text + "' on " + gameObject()->name() + " is not a valid format; the text is kept");
    }
    label->SetText(text);
}

bool AddString::Format(const std::string& p, const std::vector<std::string>& args, std::string& out) {
    out.clear();
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = p.find('}', i);
        if (close == std::string::npos) return false;
        std::string item = p.substr(i + 1, close - i - 1);
        std::string format;
        // The colon is cut before the comma is looked for, so a comma inside the format part is
        // not read as a width.
        if (size_t colon = item.find(':'); colon != std::string::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        long width = 0;
        if (size_t comma = item.find(','); comma != std::string::npos) {
            std::string w = item.substr(comma + 1);
            item = item.substr(0, comma);
            size_t start = !w.empty() && w[0] == '-' ? 1 : 0;
            // The cap of six characters keeps std::stol in range; an empty width or a lone minus
            // is refused.
            if (w.size() == start || w.size() > 6 || w.find_first_not_of("0123456789", start) != std::string::npos) return false;
            width = std::stol(w);
        }
        if (item.empty() || item.size() > 6 || item.find_first_not_of("0123456789") != std::string::npos) return false;
        size_t index = std::stoul(item);
        if (index >= args.size()) return false;
        std::string value = args[index];
        size_t pad = static_cast<size_t>(width < 0 ? -width : width);
        // "abc" becomes "  abc" for width 5 and "abc  " for -5; a longer value is never cut.
        if (value.size() < pad) value = width < 0 ? value + std::string(pad - value.size(), ' ') : std::string(pad - value.size(), ' ') + value;
        out += value;
        i = close;
    }
    return true;
}

} // namespace Game
