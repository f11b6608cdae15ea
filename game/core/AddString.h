#pragma once
// Decorates the label on its object: `front` and `end` around its text, then `args` filled into
// its {0}, {1}, ... places. Done shortly after its first frame and again after each change of
// language, once the label has its new text. A malformed format keeps the text and is logged.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextGraphic.h"

namespace Game {

class AddString : public Engine::Component {
    ROADVEX_TYPE(AddString)
public:
    std::string front, end;
    std::vector<std::string> args;
    Engine::Ref<Engine::UI::TextGraphic> label;  // found at its first frame

    void Work();
    void Start() override;

    // Composite formatting: {N}, {N,width} (negative: left-aligned), {N:format} (ignored for
    // texts), {{ and }}. False when the pattern is malformed or names a missing argument.
    static bool Format(const std::string& pattern, const std::vector<std::string>& args, std::string& out);

private:
    void Schedule();
};

} // namespace Game
