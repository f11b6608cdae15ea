#pragma once
// Public members by name: a type lists the properties and fields that text formatting and
// field copying may read or write. Lookups go by the object's runtime type.
#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "utilities/core/NumberFormat.h"

namespace Utilities {

struct MemberInfo {
    std::string name;
    bool isProperty = false;
    bool isStatic = false;
    std::type_index type = typeid(void);
    std::function<std::any(const void* object)> get;
    std::function<void(void* object, const std::any& value)> set;  // empty: read-only
    // The value as text, with a format when one is given; throws when it cannot be formatted.
    std::function<std::string(const void* object, const std::string* format)> text;
};

struct MemberTable {
    std::vector<MemberInfo> members;
    const MemberInfo* Find(std::string_view name, bool property) const {
        for (auto& m : members)
            if (m.isProperty == property && m.name == name) return &m;
        return nullptr;
    }
};

namespace detail {
template <class V> struct IsOptional : std::false_type {};
template <class V> struct IsOptional<std::optional<V>> : std::true_type {};

template <class V>
std::string MemberText(const V& v, const std::string* format) {
    if constexpr (IsOptional<V>::value) {
        if (!v) throw std::invalid_argument("Value cannot be null.");
        return MemberText(*v, format);
    } else if constexpr (std::is_same_v<V, bool>) {
        if (format) throw std::invalid_argument("A flag takes no format.");
        return v ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        if (format) throw std::invalid_argument("A text takes no format.");
        return std::string(std::string_view(v));
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        auto n = static_cast<long long>(v);
        return format ? NumberFormat::Format(n, *format) : std::to_string(n);
    } else if constexpr (std::is_floating_point_v<V>) {
        return format ? NumberFormat::Format(static_cast<double>(v), *format) : NumberFormat::Shortest(v);
    } else if constexpr (requires { v.ToString(std::string_view{}); v.ToString(); }) {
        return format ? v.ToString(*format) : v.ToString();
    } else {
        if (format) throw std::invalid_argument("This member takes no format.");
        return typeid(V).name();
    }
}
} // namespace detail

class Members {
public:
    template <class T>
    class Builder {
    public:
        explicit Builder(MemberTable& table) : table_(table) {}

        template <class V>
        Builder& Field(std::string name, V T::*field) {
            MemberInfo m;
            m.name = std::move(name);
            m.type = typeid(V);
            m.get = [field](const void* o) { return std::any(static_cast<const T*>(o)->*field); };
            m.set = [field](void* o, const std::any& v) { static_cast<T*>(o)->*field = std::any_cast<const V&>(v); };
            m.text = [field](const void* o, const std::string* f) { return detail::MemberText(static_cast<const T*>(o)->*field, f); };
            table_.members.push_back(std::move(m));
            return *this;
        }

        template <class V>
        Builder& StaticField(std::string name, V* field) {
            MemberInfo m;
            m.name = std::move(name);
            m.isStatic = true;
            m.type = typeid(V);
            m.get = [field](const void*) { return std::any(*field); };
            m.set = [field](void*, const std::any& v) { *field = std::any_cast<const V&>(v); };
            m.text = [field](const void*, const std::string* f) { return detail::MemberText(*field, f); };
            table_.members.push_back(std::move(m));
            return *this;
        }

        template <class Getter>
        Builder& Property(std::string name, Getter getter) {
            using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
            MemberInfo m;
            m.name = std::move(name);
            m.isProperty = true;
            m.type = typeid(V);
            m.get = [getter](const void* o) { return std::any(getter(*static_cast<const T*>(o))); };
            m.text = [getter](const void* o, const std::string* f) { return detail::MemberText(getter(*static_cast<const T*>(o)), f); };
            table_.members.push_back(std::move(m));
            return *this;
        }

    private:
        MemberTable& table_;
    };

    // Starts (or restarts) the member list of T.
    template <class T>
    static Builder<T> Register() {
        MemberTable& table = TableFor(typeid(T));
        table.members.clear();
        return Builder<T>(table);
    }

    // Nothing when the type listed no members.
    static const MemberTable* Find(std::type_index type);
    template <class T>
    static const MemberTable* Of(const T& object) {
        return Find(typeid(object));
    }

    // Copies each public field of the target's type that the source's type also has, by name.
    // A value of another type throws std::invalid_argument and stops the copy at that field.
    template <class From, class To>
    static void CopyFields(const From& from, To& to) {
        CopyFields(Of(from), &from, Of(to), &to);
    }
    static void CopyFields(const MemberTable* fromTable, const void* from, const MemberTable* toTable, void* to);

private:
    static MemberTable& TableFor(std::type_index type);
};

} // namespace Utilities
