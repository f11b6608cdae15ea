#pragma once
// Registers every scene of the build list and every prefab with the engine.
namespace Content {

// The build list, in one place so no two scenes share an index. The main menu is scene 2; the
// showroom and the demos sit outside the range the game's own scenes use.
enum BuildIndex {
    kStart = 0,
    kLoading = 1,
    kMainMenu = 2,
    kHighwayDay = 10,
    kHighwayNight = 11,
    kMenuExtras = 3,  // loaded beside the menu by its SceneLoader; empty for now
    kShowroom = 50,
    kTaskRunnerScene = 55,
    kWeatherTour = 56,
    kUIDemo = 60,
    kUIDemoRace = 61,
    kUIDemoTour = 62,
    kTutorialDemo = 63,
    kLayoutDemo = 64,
    kCoreDemo = 65,
    kSocial = 66,
    kCarTest = 70,
    kCarDrive = 71,
    kRaceBoot = 80,
    kCabinTest = 72,
    kGarage = 73,
};

void RegisterAll();

} // namespace Content
