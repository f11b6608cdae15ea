#include "content/Content.h"

#include "content/scenes/LayoutDemoScene.h"
#include "content/cars/CarCatalogue.h"
#include "content/cars/CarFrame.h"
#include "content/scenes/CarTestScene.h"
#include "content/race/RaceScene.h"
#include "content/scenes/CabinTestScene.h"
#include "content/scenes/CoreDemoScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/ShowroomScene.h"
#include "content/scenes/garage/GarageScreen.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/TaskRunnerScene.h"
#include "content/environment/WeatherTourScene.h"
#include "content/scenes/TutorialDemoScene.h"
#include "content/social/SocialOverlays.h"
#include "content/social/SocialScene.h"
#include "content/ui/GeneratedSprites.h"
#include "engine/ui/SpriteBatchPresenter.h"

namespace Content {

void RegisterGame() {
    // Every screen measures text with the font it is drawn in, and finds the house sprites.
    Engine::UI::SpriteBatchPresenter::InstallFontMetrics();
    GeneratedSprites::RegisterAll();
    Cars::RegisterCatalogue();
    Cars::RegisterCarFrame();
    RegisterStartScene();
    RegisterMainMenuScene();
    RegisterGaragePrefabs();
    RegisterRaceScenes();
    // The account screens and overlays the menu's social bar opens.
    SocialOverlays::Install();
}

// The UI framework's demos (UIDemo, its race and tour, and their loading scene) were replaced by
// the real menu and race; their tests register them on their own.
void RegisterDevScenes() {
    RegisterShowroomScene();
    RegisterTaskRunnerScene();
    RegisterTutorialDemoScene();
    RegisterLayoutDemoScene();
    RegisterCarTestScenes();
    RegisterCabinTestScene();
    RegisterCoreDemoScene();
    RegisterSocialScene();
    RegisterGarageScene();
    RegisterWeatherTourScene();
}

void RegisterAll() {
    RegisterGame();
    RegisterDevScenes();
}

} // namespace Content
