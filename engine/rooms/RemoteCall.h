#pragma once
// One remote call as its handler sees it.
#include "engine/rooms/Messages.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Rooms {

struct RemoteCall {
    int sender = 0;  // actor number of the caller
    int viewId = 0;
    std::string method;
    std::vector<CallArgument> args;

    // The argument at index i when it has type T; empty otherwise (a peer's
    // bytes decide the types, so handlers check).
    template <class T>
    std::optional<T> Arg(size_t i) const {
        if (i >= args.size()) return std::nullopt;
        if (auto* v = std::get_if<T>(&args[i])) return *v;
        return std::nullopt;
    }
};

} // namespace Engine::Rooms
