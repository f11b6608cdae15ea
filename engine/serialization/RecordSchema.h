#pragma once
// The record classes a reader accepts, with the types of their known members. Anything else in a
// blob (another class, a known member of another type) makes the reader reject the blob.
#include "engine/serialization/RecordObject.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class RecordSchema {
public:
    using Members = std::vector<std::pair<std::string, RecordType>>;

    RecordSchema& Class(const std::string& name, const Members& members);
    // Adds every class of another schema (records that nest others).
    RecordSchema& Include(const RecordSchema& other);

    bool Knows(const std::string& className) const { return classes_.count(className) != 0; }
    std::optional<RecordType> Expected(const std::string& className, const std::string& member) const;

private:
    std::map<std::string, std::map<std::string, RecordType>> classes_;
};

} // namespace Engine
