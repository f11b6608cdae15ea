/*
 * Stores a channel of listeners per event name and runs broadcasts over them. Listeners are marked
 * as removed or found dead first and erased later, because a callback may add, remove or broadcast
 * on the channel being walked. The raising counter on a channel tells how many broadcasts are
 * inside it, and erasing waits until the outermost has finished its calls.
 */
#include "engine/core/Messenger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
struct NameHash {
    using is_transparent = void;
    // With is_transparent here and equal_to<> in the map, find takes a string_view without
    // building a std::string.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
} // namespace

namespace {
// A template because Channel is private to Messenger: the members pass the type in, and this
// function need not name it.
template <class Channel>
auto& Channels() {
    static std::unordered_map<std::string, std::unique_ptr<Channel>, NameHash, std::equal_to<>> map;
    static const bool hooked = [] {
        // The registry outlives scenes, but not a runtime reset: every listener is gone then.
        Runtime::AddResetHandler([] { map.clear(); });
        return true;
    }();
    (void)hooked;
    return map;
}
} // namespace

Messenger::Channel* Messenger::Find(std::string_view name) {
    auto& map = Channels<Channel>();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

void Messenger::Mismatch(const char* what, std::string_view name, const Channel& ch, const std::string& given) {
    Debug::LogError("Messenger: " + std::string(what) + " of '" + std::string(name) + "' with " + given + ", but its listeners take " +
                    ch.signatureText + "; nothing done.");
}

void Messenger::Add(std::string_view name, std::type_index sig, std::string sigText, std::unique_ptr<Entry> entry) {
    auto& map = Channels<Channel>();
    auto it = map.find(name);
    if (it == map.end()) it = map.emplace(std::string(name), std::make_unique<Channel>()).first;
    Channel& ch = *it->second;
    // Sweeping first lets a name whose listeners have all died reopen with a different argument
    // list. During a broadcast nothing is swept, so the old signature holds.
    Compact(name, ch);
    if (ch.entries.empty()) {
        ch.signature = sig;
        ch.signatureText = std::move(sigText);
    } else if (ch.signature != sig) {
        Mismatch("a listener", name, ch, sigText);
        return;
    }
    for (auto& e : ch.entries)
        if (e->Live() && e->target == entry->target && e->key == entry->key) return;
    ch.entries.push_back(std::move(entry));
}

void Messenger::Remove(std::string_view name, std::type_index sig, const std::string& sigText, const void* target, const MethodKey& key) {
    Channel* ch = Find(name);
    if (!ch) return;
    if (ch->signature != sig) {
        Mismatch("removal", name, *ch, sigText);
        return;
    }
    // Marking is enough to silence the entry at once, even for a broadcast under way; Compact
    // frees it if none is.
    for (auto& e : ch->entries)
        if (!e->removed && e->target == target && e->key == key) e->removed = true;
    Compact(name, *ch);
}

void Messenger::Raise(Channel& ch, const std::function<void(Entry&)>& call) {
    struct Guard {
        Channel& ch;
        // Runs on an exception too, so a throwing listener cannot leave the channel locked against
        // compaction.
        ~Guard() { --ch.raising; }
    } guard{ch};
    ++ch.raising;
    // Only those registered when the broadcast began; entries are never freed while it runs.
    const size_t n = ch.entries.size();
    // Goes by index because a callback may register a listener and make the vector reallocate; the
    // entry itself stays put behind its unique_ptr.
    for (size_t i = 0; i < n; ++i) {
        Entry* e = ch.entries[i].get();
        if (e->Live()) call(*e);
    }
    // Nested broadcasts see 2 or more and leave the sweep to the outer one, which may still hold a
    // pointer to an entry.
    if (ch.raising == 1) {
        ch.raising = 0;
        std::erase_if(ch.entries, [](const std::unique_ptr<Entry>& e) { return !e->Live(); });
        ch.raising = 1;
    }
}

// Keeps a broadcast to dead listeners silent instead of reporting a mismatch with their signature.
bool Messenger::Heard(const Channel& ch) {
    for (auto& e : ch.entries)
        if (e->Live()) return true;
    return false;
}

void Messenger::Compact(std::string_view name, Channel& ch) {
    if (ch.raising) return;
    std::erase_if(ch.entries, [](const std::unique_ptr<Entry>& e) { return !e->Live(); });
}

int Messenger::ListenerCount(std::string_view name) {
    Channel* ch = Find(name);
    if (!ch) return 0;
    return static_cast<int>(std::count_if(ch->entries.begin(), ch->entries.end(), [](auto& e) { return e->Live(); }));
}

void Messenger::Clear() { Channels<Channel>().clear(); }

} // namespace Engine
