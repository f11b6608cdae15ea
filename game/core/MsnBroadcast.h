#pragma once
// Sends `eventName` with one value of the chosen type (or none); scenes bind Broadcast to buttons.
// These messages carry no sub-type: a String one reaches the one-text listeners, its text acting
// as their sub-type.
#include <string>

#include "engine/core/Component.h"

namespace Game {

enum class ParameterType { None = 0, Bool = 1, Int = 2, Float = 3, String = 4 };

class MsnBroadcast : public Engine::Component {
    ROADVEX_TYPE(MsnBroadcast)
public:
    std::string eventName = "Event";
    ParameterType type = ParameterType::None;
    bool _bool = false;
    int _int = 0;
    float _float = 0;
    std::string _string;

    void Broadcast();
};

} // namespace Game
