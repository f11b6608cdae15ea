#pragma once
// The device's Android system level, as the engine reports it (-1 on this desktop).
#include "engine/core/AndroidVersion.h"

namespace Game {

class AndroidVersion {
public:
    static int SDK_INT() { return Engine::AndroidVersion::SDK_INT; }
};

} // namespace Game
