/*
 * Turns a share request into one log line, adding the link part when a URL is given.
 */
#include "engine/sdk/ShareSheet.h"

#include "engine/core/Log.h"

namespace Engine::Sdk {

void ShareSheet::Share(const std::string& text, const std::string& subject, const std::string& url) {
    Debug::Log("Share sheet: subject \"" + subject + "\", text \"" + text + "\"" + (url.empty() ? "" : ", link " + url));
}

} // namespace Engine::Sdk
