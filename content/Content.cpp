#include "content/Content.h"

#include "content/scenes/StartScene.h"

namespace Content {

void RegisterAll() {
    RegisterStartScene();
}

} // namespace Content
