#pragma once
// Registers the scenes of the build list and the prefabs with the engine.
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
    kShowroomPresets = 51,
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

// The scenes and prefabs a player's game is made of: the start, the menu and the races.
void RegisterGame();
// Scenes to look at and test with: the showroom, the kit's demos, the car and cabin test scenes,
// the garage on its own, the account panels and the weather tour. `roadvex --scene` adds them; a
// game started without it has none of them.
void RegisterDevScenes();
// Both, for tests and benchmarks.
void RegisterAll();

} // namespace Content
