#pragma once
// Shows the text of a message (sub-type, text) of its own sub-type on `label`.
#include "engine/ui/TextGraphic.h"
#include "game/core/MsnBase.h"

namespace Game {

class MsnLabel : public MsnBase {
    ROADVEX_TYPE(MsnLabel)
public:
    Engine::Ref<Engine::UI::TextGraphic> label;

    void Register(bool value) override;
    void Receive(const std::string& sub, const std::string& text);
};

} // namespace Game
