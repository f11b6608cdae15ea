/*
 * Keeps a map from class name to member types that a reader looks up by class and member. Class
 * and Include merge into what is there, and for a repeated member the last type given wins.
 */
#include "engine/serialization/RecordSchema.h"

namespace Engine {

RecordSchema& RecordSchema::Class(const std::string& name, const Members& members) {
    auto& c = classes_[name];
    for (auto& [m, t] : members) c[m] = t;
    return *this;
}

RecordSchema& RecordSchema::Include(const RecordSchema& other) {
    for (auto& [name, members] : other.classes_)
        for (auto& [m, t] : members) classes_[name][m] = t;
    return *this;
}

std::optional<RecordType> RecordSchema::Expected(const std::string& className, const std::string& member) const {
    auto c = classes_.find(className);
    if (c == classes_.end()) return std::nullopt;
    auto m = c->second.find(member);
    if (m == c->second.end()) return std::nullopt;
    return m->second;
}

} // namespace Engine
