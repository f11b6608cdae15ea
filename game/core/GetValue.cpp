/*
 * Reads members out of a record whose values are variants. Each reader looks the key up through
 * Stored, then tests which alternative the value holds and writes the member only on a match, so
 * defaults set beforehand survive a record that lacks the key. Whole numbers share AsInteger and
 * arrays share GetArray.
 */
#include "game/core/GetValue.h"

#include <cmath>
#include <limits>

namespace Game {
namespace {
using Engine::RecordValue;

// Whole numbers of any stored width, when they fit.
template <class I>
bool AsInteger(const RecordValue& v, I& out) {
    int64_t x;
    if (auto* b = std::get_if<uint8_t>(&v)) x = *b;
    else if (auto* i = std::get_if<int32_t>(&v)) x = *i;
    else if (auto* l = std::get_if<int64_t>(&v)) x = *l;
    else return false;
    // Checked before narrowing, so nothing wraps: a stored 255 fits a uint8_t, while 300 or -1 is
    // refused and `out` keeps its value.
    if (x < int64_t(std::numeric_limits<I>::min()) || x > int64_t(std::numeric_limits<I>::max())) return false;
    out = I(x);
    return true;
}

// Null when the key is absent. Otherwise it points at the found member's value without copying it.
const RecordValue* Stored(const GetValue::Info& info, std::string_view key) {
    auto* m = info.Find(key);
    return m ? &m->value : nullptr;
}

// A stored empty value clears the member, unlike an absent key, which leaves it. The element type
// has to match exactly: a stored int32_t array does not fill a float one.
template <class A>
void GetArray(const GetValue::Info& info, std::optional<A>& member, std::string_view key) {
    auto* v = Stored(info, key);
    if (!v) return;
    if (std::holds_alternative<std::monostate>(*v)) member.reset();
    else if (auto* a = std::get_if<A>(v)) member = *a;
}
} // namespace

// Only a stored bool counts; an integer 1 leaves the member as it was.
void GetValue::MyGetBool(const Info& info, bool& member, std::string_view key) {
    if (auto* v = Stored(info, key))
        if (auto* b = std::get_if<bool>(v)) member = *b;
}

// `found` tells a value that was read from one that was absent or out of range, which MyGetEnum
// needs before it casts.
void GetValue::MyGetByteIf(const Info& info, uint8_t& member, std::string_view key, bool& found) {
    found = false;
    if (auto* v = Stored(info, key)) found = AsInteger(*v, member);
}

void GetValue::MyGetByte(const Info& info, uint8_t& member, std::string_view key) {
    bool found;
    MyGetByteIf(info, member, key, found);
}

void GetValue::MyGetInt(const Info& info, int32_t& member, std::string_view key) {
    if (auto* v = Stored(info, key)) AsInteger(*v, member);
}

void GetValue::MyGetLong(const Info& info, int64_t& member, std::string_view key) {
    if (auto* v = Stored(info, key)) AsInteger(*v, member);
}

// Accepts both floating types and the three integer widths. Large numbers are rounded to what a
// float can hold: 16777217 becomes 16777216.
void GetValue::MyGetFloat(const Info& info, float& member, std::string_view key) {
    auto* v = Stored(info, key);
    if (!v) return;
    if (auto* f = std::get_if<float>(v)) member = *f;
    else if (auto* d = std::get_if<double>(v)) member = float(*d);
    else if (auto* i = std::get_if<int32_t>(v)) member = float(*i);
    else if (auto* b = std::get_if<uint8_t>(v)) member = float(*b);
    else if (auto* l = std::get_if<int64_t>(v)) member = float(*l);
}

void GetValue::MyGetString(const Info& info, std::string& member, std::string_view key) {
    auto* v = Stored(info, key);
    if (!v) return;
    // A std::string cannot be null, so a stored empty value becomes empty text.
    if (auto* s = std::get_if<std::string>(v)) member = *s;
    else if (std::holds_alternative<std::monostate>(*v)) member.clear();
}

void GetValue::MyGetDateTime(const Info& info, Engine::DateTime& member, std::string_view key) {
    if (auto* v = Stored(info, key))
        if (auto* d = std::get_if<Engine::DateTime>(v)) member = *d;
}

void GetValue::MyGetObject(const Info& info, std::optional<std::vector<bool>>& member, std::string_view key) {
    GetArray(info, member, key);
}
void GetValue::MyGetObject(const Info& info, std::optional<std::vector<uint8_t>>& member, std::string_view key) {
    GetArray(info, member, key);
}
void GetValue::MyGetObject(const Info& info, std::optional<std::vector<int32_t>>& member, std::string_view key) {
    GetArray(info, member, key);
}
void GetValue::MyGetObject(const Info& info, std::optional<std::vector<float>>& member, std::string_view key) {
    GetArray(info, member, key);
}

void GetValue::MyGetObject(const Info& info, std::shared_ptr<const Engine::RecordObject>& member,
                           std::string_view key) {
    auto* v = Stored(info, key);
    if (!v) return;
    // The member shares the nested record with its source; only the pointer is copied.
    if (std::holds_alternative<std::monostate>(*v)) member.reset();
    else if (auto* o = std::get_if<std::shared_ptr<const Engine::RecordObject>>(v)) member = *o;
}

} // namespace Game
