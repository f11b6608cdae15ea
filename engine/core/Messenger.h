#pragma once
// The typed message broadcaster: listeners register a method of an object under an event name,
// and a broadcast of that name calls them all at once, inside the sender's call.
//
// Each name carries one argument list (0 to 3 values), fixed by the registration that opened it
// and kept while the name has listeners. Registering, removing or broadcasting with another list
// is logged as an error and changes or delivers nothing. A name without listeners is silent.
// Texts travel as std::string and objects as std::any.
//
// A broadcast calls the listeners registered when it began, in order of registration, skipping
// any removed meanwhile or whose object is gone: liveness, not unregistering, keeps a destroyed
// listener from being called.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

namespace detail {
// Argument types as the bus carries them: decayed, with C strings as std::string.
template <class T> struct BusArg { using type = T; };
template <> struct BusArg<const char*> { using type = std::string; };
template <> struct BusArg<char*> { using type = std::string; };
template <class T> using BusArgT = typename BusArg<std::decay_t<T>>::type;

template <class T> std::string_view BusTypeName() {
    if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (std::is_same_v<T, bool>) return "flag";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, std::any>) return "object";
    else return typeid(T).name();
}
template <class... A> std::string BusSignature() {
    std::string s = "(";
    ((s += (s.size() > 1 ? ", " : ""), s += BusTypeName<A>()), ...);
    return s + ")";
}
} // namespace detail

class Messenger {
public:
    // Adds target->method under `name`. Adding the same (target, method) twice adds it once.
    template <class T, class... P>
    static void AddListener(std::string_view name, T* target, void (T::*method)(P...)) {
        static_assert(sizeof...(P) <= 3, "a message carries at most three values");
        static_assert(std::is_base_of_v<Object, T>, "listeners are engine objects");
        using Sig = std::tuple<detail::BusArgT<P>...>;
        auto entry = std::make_unique<Typed<detail::BusArgT<P>...>>();
        entry->target = target;
        entry->token = target->Token();
        entry->key = KeyOf(method);
        entry->fn = [target, method](const detail::BusArgT<P>&... a) { (target->*method)(a...); };
        Add(name, typeid(Sig), detail::BusSignature<detail::BusArgT<P>...>(), std::move(entry));
    }

    template <class T, class... P>
    static void RemoveListener(std::string_view name, T* target, void (T::*method)(P...)) {
        using Sig = std::tuple<detail::BusArgT<P>...>;
        Remove(name, typeid(Sig), detail::BusSignature<detail::BusArgT<P>...>(), target, KeyOf(method));
    }

    template <class... A>
    static void Broadcast(std::string_view name, A&&... args) {
        static_assert(sizeof...(A) <= 3, "a message carries at most three values");
        using Sig = std::tuple<detail::BusArgT<A>...>;
        Channel* ch = Find(name);
        if (!ch || !Heard(*ch)) return;
        if (ch->signature != std::type_index(typeid(Sig))) {
            Mismatch("broadcast", name, *ch, detail::BusSignature<detail::BusArgT<A>...>());
            return;
        }
        // Converted once, so every listener sees the same values.
        std::tuple<detail::BusArgT<A>...> values(std::forward<A>(args)...);
        Raise(*ch, [&](Entry& e) {
            std::apply([&](const auto&... v) { static_cast<Typed<detail::BusArgT<A>...>&>(e).fn(v...); }, values);
        });
    }

    // Live listeners under `name`.
    static int ListenerCount(std::string_view name);
    static void Clear();

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        virtual ~Entry() = default;
        const void* target = nullptr;
        std::shared_ptr<LifeToken> token;
        MethodKey key{};
        bool removed = false;
        bool Live() const { return !removed && token && token->target; }
    };
    template <class... A> struct Typed : Entry {
        std::function<void(const A&...)> fn;
    };
    struct Channel {
        std::type_index signature = typeid(void);
        std::string signatureText;
        std::vector<std::unique_ptr<Entry>> entries;
        int raising = 0;
    };

    template <class M> static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    static Channel* Find(std::string_view name);
    static bool Heard(const Channel& ch);
    static void Add(std::string_view name, std::type_index sig, std::string sigText, std::unique_ptr<Entry> entry);
    static void Remove(std::string_view name, std::type_index sig, const std::string& sigText, const void* target, const MethodKey& key);
    static void Mismatch(const char* what, std::string_view name, const Channel& ch, const std::string& given);
    static void Raise(Channel& ch, const std::function<void(Entry&)>& call);
    static void Compact(std::string_view name, Channel& ch);
};

} // namespace Engine
