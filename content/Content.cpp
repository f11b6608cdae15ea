#include "content/Content.h"

#include "content/scenes/ShowroomScene.h"
#include "content/scenes/StartScene.h"

namespace Content {

void RegisterAll() {
    RegisterStartScene();
    RegisterShowroomScene();
}

} // namespace Content
