#pragma once
// Something a view streams: the owner's copy writes its values, the others read
// them back in the same order.
#include "engine/rooms/ViewStream.h"

namespace Engine::Rooms {

class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    virtual void OnSerializeView(ViewStream& stream) = 0;
};

} // namespace Engine::Rooms
