#include "utilities/core/Members.h"

#include <map>

namespace Utilities {

namespace {
std::map<std::type_index, MemberTable>& Tables() {
    static std::map<std::type_index, MemberTable> tables;
    return tables;
}
} // namespace

MemberTable& Members::TableFor(std::type_index type) { return Tables()[type]; }

const MemberTable* Members::Find(std::type_index type) {
    auto it = Tables().find(type);
    return it == Tables().end() ? nullptr : &it->second;
}

void Members::CopyFields(const MemberTable* fromTable, const void* from, const MemberTable* toTable, void* to) {
    if (!fromTable || !toTable) return;
    for (auto& target : toTable->members) {
        if (target.isProperty || !target.set) continue;
        const MemberInfo* source = fromTable->Find(target.name, false);
        if (!source) continue;
        if (source->type != target.type)
            throw std::invalid_argument("Field '" + target.name + "' holds a value of another type.");
        target.set(to, source->get(from));
    }
}

} // namespace Utilities
