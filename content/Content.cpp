#include "content/Content.h"

#include "content/scenes/ShowroomScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/TaskRunnerScene.h"
#include "content/scenes/UIDemoScene.h"

namespace Content {

void RegisterAll() {
    RegisterStartScene();
    RegisterShowroomScene();
    RegisterTaskRunnerScene();
    RegisterUIDemoScene();
    RegisterLoadingScene();
}

} // namespace Content
