#pragma once
// The phone system's API level. This desktop has none (-1), so nothing asks for system
// permissions; tests set a level to play a phone.
namespace Engine {

struct AndroidVersion {
    static inline int SDK_INT = -1;
};

} // namespace Engine
