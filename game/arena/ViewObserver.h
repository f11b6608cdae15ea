#pragma once
// A component that streams through its object's PhotonView. The owner writes its live values;
// a copy stages what arrived and applies it only once the whole update has read well, so a bad
// update from a peer changes nothing.
#include "engine/rooms/ViewStream.h"

#include <cstddef>

namespace Game {

class ViewObserver {
public:
    virtual ~ViewObserver() = default;
    virtual void WriteStream(Engine::Rooms::ViewStream& stream) = 0;
    // False when a value is missing, of another kind or out of range.
    virtual bool ReadStream(Engine::Rooms::ViewStream& stream) = 0;
    virtual void ApplyStream() = 0;
    // What this observer's values take on the stream, so an update of another size is refused.
    virtual size_t StreamBytes() const = 0;
};

// Stream bytes of one value of type T, as the engine encodes it.
template <class T>
size_t StreamBytesOf() {
    static const size_t bytes = [] {
        auto s = Engine::Rooms::ViewStream::ForWriting();
        s.Write(T{});
        return s.Data().size();
    }();
    return bytes;
}

} // namespace Game
