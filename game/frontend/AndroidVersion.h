#pragma once
// The device's Android system level. No Android system class answers on this platform.
namespace Game {

class AndroidVersion {
public:
    static int SDK_INT() { return -1; }
};

} // namespace Game
