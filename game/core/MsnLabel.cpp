/*
 * Changes the label on an exact sub-type match and ignores the message when no label is set.
 */
#include "game/core/MsnLabel.h"

#include "engine/core/GameObject.h"

namespace Game {

void MsnLabel::Register(bool value) { Listen(value, &MsnLabel::Receive); }

void MsnLabel::Receive(const std::string& sub, const std::string& text) {
    if (sub == subType && label) label->SetText(text);
}

} // namespace Game
