#pragma once
// Achievement hooks the races may call; this build reports none.
#include <cstdint>

#include "utilities/core/Singleton.h"

namespace Services {

class MnAchs : public Utilities::Singleton<MnAchs> {
    ROADVEX_TYPE(MnAchs)
public:
    void UnlockLevel(int32_t value) {}
    void Overtakes(int32_t value) {}
    void TopSpeed(float value) {}
};

} // namespace Services
