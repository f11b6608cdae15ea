/*
 * Builds the encoded body in one pass, with "&" placed only between fields; the log text comes
 * from passing that same body through the Redactor.
 */
#include "engine/net/WebForm.h"

#include "engine/net/Redactor.h"
#include "engine/net/Uri.h"

namespace Engine::Net {

std::string WebForm::Encode() const {
    std::string out;
    for (auto& f : fields_) {
        if (!out.empty()) out += '&';
        out += Uri::Escape(f.name);
        out += '=';
        out += Uri::Escape(f.value);
    }
    return out;
}

std::string WebForm::EncodeForLog() const { return Redactor::FormForLog(Encode()); }

} // namespace Engine::Net
