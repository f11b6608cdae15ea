#pragma once
// Hides `checkMark` on a message (sub-type) of its own, non-empty sub-type; SelectThis() hides the
// marks of its group and shows its own, so a group behaves as a set of radio buttons.
#include "game/core/MsnBase.h"

namespace Game {

class MsnTickBox : public MsnBase {
    ROADVEX_TYPE(MsnTickBox)
public:
    Engine::Ref<Engine::GameObject> checkMark;

    void Register(bool value) override;
    void Receive(const std::string& sub);
    void SelectThis();
};

} // namespace Game
