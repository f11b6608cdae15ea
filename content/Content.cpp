#include "content/Content.h"

#include "content/scenes/ShowroomScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/TaskRunnerScene.h"

namespace Content {

void RegisterAll() {
    RegisterStartScene();
    RegisterShowroomScene();
    RegisterTaskRunnerScene();
}

} // namespace Content
